#pragma once

#include "platform/Platform.h"
#include "platform/QtBoxes.h"
#include "platform/QtClock.h"
#include "platform/QtFiles.h"
#include "platform/QtPrinting.h"
#include "platform/QtScreen.h"

// The real desktop, every part of it Qt's (and CUPS's).
class QtPlatform final : public Platform,
                         public QtClock,
                         public QtBoxes,
                         public QtScreen,
                         public QtFiles,
                         public QtPrinting {};
