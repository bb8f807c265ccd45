#include "shell/BookZoom.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace BookZoom {

namespace {

bool isStep(int percent) { return std::find(std::begin(Steps), std::end(Steps), percent) != std::end(Steps); }

// A whole number that takes all of `text`.
std::optional<int> number(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

constexpr std::string_view PlacePrefix = "--open-at=";

} // namespace

int Larger(int percent)
{
    const auto next = std::upper_bound(std::begin(Steps), std::end(Steps), percent);
    return next == std::end(Steps) ? Steps[std::size(Steps) - 1] : *next;
}

int Smaller(int percent)
{
    const auto at = std::lower_bound(std::begin(Steps), std::end(Steps), percent);
    return at == std::begin(Steps) ? Steps[0] : *(at - 1);
}

std::string Text(int percent) { return std::to_string(isStep(percent) ? percent : Normal); }

int FromText(std::string_view text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.remove_suffix(1);
    const std::optional<int> percent = number(text);
    return percent && isStep(*percent) ? *percent : Normal;
}

std::string PlaceArgument(Place place)
{
    return std::string(PlacePrefix) + std::to_string(place.chapter) + ":" + std::to_string(place.page);
}

std::optional<Place> PlaceFromArgument(std::string_view argument)
{
    if (!argument.starts_with(PlacePrefix))
        return std::nullopt;
    argument.remove_prefix(PlacePrefix.size());
    const std::size_t colon = argument.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> chapter = number(argument.substr(0, colon));
    const std::optional<int> page = number(argument.substr(colon + 1));
    if (!chapter || !page || *chapter < 0 || *chapter > 9 || *page < 0 || *page > 99)
        return std::nullopt;
    return Place{*chapter, *page};
}

} // namespace BookZoom
