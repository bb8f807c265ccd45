#pragma once

#include "shell/BookZoom.h"
#include "shell/ChapterRunner.h"

#include <functional>
#include <memory>
#include <optional>

class Files;
class Platform;
class QWidget;
class TChapter_000;
class TSplashScreen;
class TStaleDate;
class Tgoodbye;

// The splash stays up until this long after the book's first clock reading
// (ms), however fast the start-up windows are built.
inline constexpr int SplashMinimum = 3000;

// How the start-up sequence builds its windows. Tests wrap these to time the
// build and to record its order.
struct BookFactories {
    std::function<TSplashScreen *()> createSplash;
    std::function<TChapter_000 *()> createContents;
    std::function<Tgoodbye *(QWidget *contents)> createFarewell;
    std::function<TStaleDate *(QWidget *contents)> createReminder;
};

// The book's own windows; chapter windows come from createChapter.
BookFactories StandardBookFactories(Platform &platform, ChapterWindowFactory createChapter);
// The book's own windows with the real chapter windows.
BookFactories StandardBookFactories(Platform &platform);

// Everything before the message loop: shows the splash, names the
// application, builds the contents window (the main window) and the
// reminder, holds the splash for SplashMinimum and removes it. Returns the
// contents window, not yet shown; it owns the other windows, and builds the
// order form and the farewell window itself once it has been painted.
// A book reopened at a new zoom (`reopened`) shows no splash: the reader
// has just seen it.
std::unique_ptr<TChapter_000> StartBook(Platform &platform, const BookFactories &factories, bool reopened = false);

// Before the application object: names the application and applies the
// zoom the reader kept in the book's data folder, on top of the desktop's
// scale (QT_SCALE_FACTOR). Returns the zoom in per cent.
int ApplyKeptZoom(Files &files);

// The whole run: StartBook, then the message loop, which shows the contents
// window and ends once it has closed. `zoom` is the book's zoom in effect;
// `reopenedAt` the place a book reopened after a change of zoom opens at
// (a chapter page, or the contents), without the splash and without the
// out-of-date reminder the reader has already answered. Returns the loop's
// exit code.
int RunBook(Platform &platform, const BookFactories &factories, int zoom = BookZoom::Normal,
            std::optional<BookZoom::Place> reopenedAt = std::nullopt);
