#pragma once

#include <optional>
#include <string>
#include <string_view>

// The book's own zoom, for readers who need larger type: the whole book is
// drawn larger, in steps from 100 % to 200 %, on top of whatever scale the
// desktop already sets. Qt takes a scale factor only as a window system is
// opened, so a change is kept in the book's data folder and the book reopens
// itself at the reader's place (a chapter and its page) to take it.
namespace BookZoom {

inline constexpr int Steps[] = {100, 125, 150, 175, 200};
inline constexpr int Normal = 100;
// The file in the book's data folder that keeps it, written only when the
// reader changes it.
inline constexpr char FileName[] = "zoom";

// The next step up or down; the largest and the smallest stay as they are.
int Larger(int percent);
int Smaller(int percent);

// The kept setting, as written and read back: "150". Anything that is not
// one of the steps (a damaged or foreign file) reads as Normal.
std::string Text(int percent);
int FromText(std::string_view text);

// Where the book reopens: a chapter (1 to 9) and its page, or the contents
// (chapter 0). On the command line as "--open-at=3:2".
struct Place {
    int chapter = 0;
    int page = 0;
    bool operator==(const Place &) const = default;
};
std::string PlaceArgument(Place place);
// The place an argument names, or none for anything else.
std::optional<Place> PlaceFromArgument(std::string_view argument);

} // namespace BookZoom
