#include "schedule/SnowballPlannerGraph.h"

#include "payoff/GraphFigures.h"
#include "platform/ToQt.h"
#include "widgets/HoverGraph.h"
#include "widgets/HoverGraphItem.h"
#include "widgets/Look.h"

#include <QLabel>

namespace {

const QColor kGraphGround(212, 212, 212);

} // namespace

HoverGraph *BuildPlanGraph(QWidget *parent, const PlanGraphLayout &g)
{
    const QRect box(0, 0, g.Width, g.Height);
    auto *graph = new HoverGraph(parent, QStringLiteral("PlanGraph"), box,
                                 {kGraphGround, HoverGraphLook::Edge::Plain, 3}, ReadoutStyle::GroundAndShow);
    const QFont readoutFont = PixelFont(11, true);
    const QColor snowball = QColor::fromRgb(PledgeSnowballRgb), own = QColor::fromRgb(PledgeOwnRgb);
    const int x0 = g.AxisX;
    const struct {
        const char *name;
        int x, y, width;
        const char *caption;
    } readouts[] = {
        {"PlanNum1", x0, 8, 40, ""},       {"PlanTitle1", x0 + 42, 8, 90, "Payments of"},
        {"PlanPmt1", x0 + 134, 8, 80, ""}, {"PlanNum2", x0, 27, 40, ""},
        {"PlanTitle2", x0 + 42, 27, 90, "Payment  of"}, {"PlanPmt2", x0 + 134, 27, 80, ""},
        {"PlanRuns", 4, 46, g.Width - 8, ""},
    };
    for (const auto &r : readouts)
        graph->addReadout(QString::fromLatin1(r.name), QRect(r.x, r.y, r.width, 17), readoutFont, Qt::white, snowball,
                          QString::fromLatin1(r.caption));
    graph->addSwatch(QRect(560, 11, 16, 10), snowball);
    graph->addLabel(QStringLiteral("= Pmt + Pledge"), QRect(580, 8, 140, 16), readoutFont, Qt::black,
                    Qt::AlignLeft | Qt::AlignVCenter, false);
    graph->addSwatch(QRect(560, 30, 16, 10), own);
    graph->addLabel(QStringLiteral("= Pmt Only"), QRect(580, 27, 140, 16), readoutFont, Qt::black,
                    Qt::AlignLeft | Qt::AlignVCenter, false);
    graph->addLine(QLine(g.AxisX, g.AxisTop, g.AxisX, g.AxisY), Qt::black);
    graph->addLine(QLine(g.AxisX, g.AxisY, g.AxisEnd, g.AxisY), Qt::black);
    for (const PlanGraphTick &t : g.Ticks) {
        graph->addLine(QLine(t.X, g.AxisY, t.X, g.AxisY + 4), Qt::black);
        graph->addLabel(ToQt(t.Label), QRect(t.X - 20, g.AxisY + 5, 40, 13), PixelFont(10), Qt::black,
                        Qt::AlignCenter, false);
    }
    graph->addLabel(QStringLiteral("Months"), QRect(g.AxisX, g.AxisY + 22, g.AxisEnd - g.AxisX, 16),
                    PixelFont(12, true), Qt::black, Qt::AlignCenter, false);
    const QFont nameFont = PixelFont(11, true);
    const QRect nameRoom(4, 0, g.AxisX - 8, 14);
    for (std::size_t r = 0; r < g.RowNames.size(); ++r) {
        const QString name = ToQt(g.RowNames[r]);
        // A right-aligned label too narrow for its text shows the text's end:
        // the start of a name is what tells cards apart.
        const QString shown = QFontMetrics(nameFont).elidedText(name, Qt::ElideRight, nameRoom.width());
        QLabel *label = graph->addLabel(shown, nameRoom.translated(0, g.RowBottoms[r] - 12), nameFont, Qt::black,
                                        Qt::AlignRight | Qt::AlignVCenter, false);
        label->setObjectName(QStringLiteral("PlanGraphName%1").arg(r + 1));
        if (shown != name)
            label->setToolTip(name);
        label->setAccessibleName(name);
    }
    for (const PlanGraphBar &b : g.Bars) {
        HoverBarInfo info;
        info.name = ToQt(b.Name);
        info.rect = QRect(b.X, b.Y, b.Width, b.Height);
        info.colour = b.Snowball ? snowball : own;
        info.group = b.Snowball ? 0 : 1;
        const bool two = !b.Count2.empty();
        info.texts = {ToQt(b.Count1), QString(), ToQt(b.Amount1), two ? ToQt(b.Count2) : QStringLiteral(""),
                      QString(), two ? ToQt(b.Amount2) : QStringLiteral(""), ToQt(b.Runs)};
        info.accessibleName = ToQt(b.AccessibleName);
        graph->addBar(info);
    }
    graph->setAccessibleName(QStringLiteral("Months to pay each card off"));
    graph->HideReadout();
    graph->show();
    return graph;
}
