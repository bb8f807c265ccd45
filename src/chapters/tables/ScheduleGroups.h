#pragma once

#include "payoff/ScheduleTables.h"

#include <QColor>

#include <cstdint>

class CellTable;

// The colours the widget-free tables store as 0xRRGGBB.
inline QColor FromRgb(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// Adds a stored highlight group to a cell table: each member cell lit on
// the highlight ground with its lit ink, plain on white with its plain ink.
void AddHighlightGroup(CellTable &table, const Schedules::HighlightGroup &group);
