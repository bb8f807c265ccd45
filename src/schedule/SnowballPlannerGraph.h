#pragma once

#include "payoff/SnowballPlanModel.h"

class HoverGraph;
class QWidget;

// The graph of months for a laid-out plan, in chapter 8's colours, as a
// HoverGraph in `parent`: a row per card in line, its bars read out by the
// pointer and the keys. A name too long for the room beside the axis is cut
// at its end with an ellipsis, the whole name in its tooltip and accessible
// name.
HoverGraph *BuildPlanGraph(QWidget *parent, const PlanGraphLayout &layout);
