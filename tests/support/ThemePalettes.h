#pragma once

#include <QPalette>
#include <QString>

// Desktop themes readers choose, for the tests and the screenshots: a dark
// one (light grey ink on near-black, a blue selection) and a high-contrast
// one (white on black, a cyan selection read in black).
QPalette DarkPalette();
QPalette HighContrastPalette();
// "dark" or "high contrast" (also "high-contrast"); the dark one otherwise.
QPalette ThemePalette(const QString &name);
