// Replaced by the order form sources.
