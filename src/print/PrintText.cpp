#include "print/PrintText.h"

namespace {

constexpr std::string_view kEllipsis = "\u2026";

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The end of the character that starts at `at`.
std::size_t NextCharacter(std::string_view text, std::size_t at)
{
    ++at;
    while (at < text.size() && IsContinuation(text[at]))
        ++at;
    return at;
}

// The longest start of `text` (whole characters) no wider than `width`
// followed by `tail`.
std::size_t FittingPrefix(PrintSurface &surface, std::string_view text, int width, std::string_view tail)
{
    // Widths grow with the prefix: search on character boundaries.
    std::vector<std::size_t> ends;
    for (std::size_t at = 0; at < text.size();) {
        at = NextCharacter(text, at);
        ends.push_back(at);
    }
    std::size_t low = 0, high = ends.size(); // ends[0..low) fit; the answer is in [low, high]
    while (low < high) {
        const std::size_t mid = (low + high + 1) / 2;
        std::string candidate(text.substr(0, ends[mid - 1]));
        candidate += tail;
        if (surface.textWidth(candidate) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    return low == 0 ? 0 : ends[low - 1];
}

std::string_view TrimEnd(std::string_view text)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::string_view TrimStart(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

} // namespace

std::string OneLine(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue; // the "\n" that follows stands for both
        if (c == '\r' || c == '\n' || c == '\t' || c == '\v' || c == '\f') {
            out += ' ';
            continue;
        }
        // U+2028 and U+2029, the line and paragraph separators.
        if (text.substr(i, 3) == "\u2028" || text.substr(i, 3) == "\u2029") {
            out += ' ';
            i += 2;
            continue;
        }
        out += c;
    }
    return out;
}

std::string Elided(PrintSurface &surface, std::string_view text, int width)
{
    if (surface.textWidth(text) <= width)
        return std::string(text);
    std::string out(TrimEnd(text.substr(0, FittingPrefix(surface, text, width, kEllipsis))));
    out += kEllipsis;
    return out;
}

std::vector<std::string> Wrapped(PrintSurface &surface, std::string_view text, int width, int maxLines)
{
    std::vector<std::string> lines;
    std::string_view rest = text;
    while (static_cast<int>(lines.size()) + 1 < maxLines && surface.textWidth(rest) > width) {
        // The longest start that fits, pulled back to the last blank in it
        // when there is one.
        std::size_t cut = FittingPrefix(surface, rest, width, {});
        const std::size_t blank = rest.substr(0, cut + 1).find_last_of(' ');
        if (blank != std::string_view::npos && blank > 0 && TrimEnd(rest.substr(0, blank)).size() > 0)
            cut = blank;
        if (cut == 0)
            cut = NextCharacter(rest, 0); // not one character fits: one a line
        lines.emplace_back(TrimEnd(rest.substr(0, cut)));
        rest = TrimStart(rest.substr(cut));
    }
    lines.push_back(Elided(surface, rest, width));
    return lines;
}
