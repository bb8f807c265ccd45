#pragma once

#include "platform/Platform.h"
#include "support/FakeBoxes.h"
#include "support/FakeClock.h"
#include "support/FakeFiles.h"
#include "support/FakePrinting.h"
#include "support/FakeScreen.h"

// The whole desktop for tests, every part a fake: a test sets the clock and
// the date, reads the beeps and boxes, plays the dialogs and makes files and
// queues fail.
class FakePlatform final : public Platform,
                           public FakeClock,
                           public FakeBoxes,
                           public FakeScreen,
                           public FakeFiles,
                           public FakePrinting {};
