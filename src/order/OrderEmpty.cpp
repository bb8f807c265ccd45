// Filled by the order form.
