#pragma once

class ChapterFrame;
class Platform;
class QWidget;

// Builds the window of chapter `number` (1..9), captioned "Chapter N", with
// all its pages. Returns null for any other number; the caller owns the window
// (or its parent does).
ChapterFrame *CreateChapterWindow(int number, Platform &platform, QWidget *parent);
