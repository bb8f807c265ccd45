/*
 * Judges plain control records by their names and by how the keyboard reaches them, giving
 * findings, report lines or totals. Findings and totals share `NameIsOnlyValue` and the same text
 * normalisation, so both agree on what counts as a proper name.
 */
#include "support/AccessibilityRules.h"

#include <QRegularExpression>

namespace {

// Trims and collapses blanks and folds case, so a name of blanks alone becomes empty.
QString normalised(const QString &text) { return text.simplified().toCaseFolded(); }

bool isOnlyAFigure(const QString &text)
{
    // Needs at least one digit and allows no letters: "$2,487.89" matches, "$" and "15 yr" do not.
    static const QRegularExpression figure(QStringLiteral(R"(^[\s$€£%+\-.,:/()\d]*\d[\s$€£%+\-.,:/()\d]*$)"));
    return figure.match(text).hasMatch();
}

QString faultText(AccessibilityFault fault)
{
    switch (fault) {
    case AccessibilityFault::Unnamed: return QStringLiteral("has no accessible name");
    case AccessibilityFault::NamedByValue: return QStringLiteral("is named only by what it shows");
    case AccessibilityFault::UnreachableByKeys: return QStringLiteral("cannot be reached with Tab and arrow keys");
    }
    return QString();
}

// "Total: $37.00" says what it is before what it shows.
bool carriesCaption(const QString &text)
{
    static const QRegularExpression caption(QStringLiteral(R"(\p{L}{2,}[^:]*:)"));
    return caption.match(text).hasMatch();
}

} // namespace

bool NameIsOnlyValue(const QString &name, const QString &value)
{
    const QString n = normalised(name);
    // An empty name would equal an empty value; it is left to be reported as unnamed.
    if (n.isEmpty())
        return false;
    // A caption excuses a name equal to its value. A bare figure fails whatever the value is.
    return (n == normalised(value) && !carriesCaption(n)) || isOnlyAFigure(n);
}

QList<AccessibilityFinding> CheckControls(const QList<ControlFacts> &controls)
{
    QList<AccessibilityFinding> findings;
    for (const ControlFacts &c : controls) {
        if (normalised(c.name).isEmpty())
            findings.append({c.id, AccessibilityFault::Unnamed});
        else if (NameIsOnlyValue(c.name, c.value))
            findings.append({c.id, AccessibilityFault::NamedByValue});
        // Checked apart from the name, so one control can yield two findings.
        if (c.mouseWorks && !c.tabStop && !c.keyReached)
            findings.append({c.id, AccessibilityFault::UnreachableByKeys});
    }
    return findings;
}

QString DescribeFindings(const QList<AccessibilityFinding> &findings)
{
    QStringList lines;
    for (const AccessibilityFinding &f : findings)
        lines.append(f.id + QStringLiteral(": ") + faultText(f.fault));
    return lines.join(QLatin1Char('\n'));
}

AccessibilityCounts CountControls(const QList<ControlFacts> &controls)
{
    AccessibilityCounts counts;
    for (const ControlFacts &c : controls) {
        ++counts.controls;
        counts.mouse += c.mouseWorks ? 1 : 0;
        counts.byTab += c.tabStop ? 1 : 0;
        // Tab stops count here too, so this total is at least `byTab`.
        counts.byKeys += c.tabStop || c.keyReached ? 1 : 0;
        counts.named += !normalised(c.name).isEmpty() && !NameIsOnlyValue(c.name, c.value) ? 1 : 0;
    }
    return counts;
}
