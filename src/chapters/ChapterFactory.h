#pragma once

#include "widgets/ChapterServices.h"

class ChapterFrame;
class Platform;
class QWidget;

// Builds the window of chapter `number` (1..9), captioned "Chapter N", with
// all its pages. Returns null for any other number; the caller owns the window
// (or its parent does). `services` reach the run's order form and reminder.
ChapterFrame *CreateChapterWindow(int number, Platform &platform, QWidget *parent,
                                  const ChapterServices &services = {});
