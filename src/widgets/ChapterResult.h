#pragma once

// How a chapter window ends its modal showing; read by the chapter runner.
enum ChapterResult : int {
    crQuit = 2, // also the window's close box
    crContents = 4,
    crNextChapter = 6,
    crPrevChapter = 7,
};
