// Any text in the order form's State field, normalised as the field is left.
//
// Properties: no exception gets out; the result is the empty entry or an
// entry of the State list; a text that is an entry in any mix of cases
// becomes that entry in capitals, every other text is cleared; normalising
// again changes nothing. The list itself: the empty entry first, then
// two-letter capitals in alphabetical order.

#include "FuzzSupport.h"

#include "order/OrderPricing.h"

#include <algorithm>

namespace {

std::string Capitals(std::string_view text)
{
    std::string s(text);
    for (char &c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool ListIsSound()
{
    const auto &entries = StateEntries();
    if (!entries[0].empty() || !std::is_sorted(entries.begin(), entries.end())
        || std::adjacent_find(entries.begin(), entries.end()) != entries.end())
        return false;
    return std::all_of(entries.begin() + 1, entries.end(), [](std::string_view e) {
        return e.size() == 2 && e == Capitals(e) && e[0] >= 'A' && e[0] <= 'Z' && e[1] >= 'A' && e[1] <= 'Z';
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input = fuzz::AsText(data, size);
    static const bool listIsSound = ListIsSound();
    FUZZ_CHECK(listIsSound, input);

    std::string state;
    try {
        state = NormaliseState(input);
    } catch (...) {
        FUZZ_FAIL("NormaliseState lets no exception out", input);
    }
    const auto &entries = StateEntries();
    const bool listed = std::find(entries.begin(), entries.end(), Capitals(input)) != entries.end();
    FUZZ_CHECK(state == (listed ? Capitals(input) : std::string()), input);
    FUZZ_CHECK(NormaliseState(state) == state, input);
    return 0;
}
