#include "widgets/SpokenNotice.h"

#include "widgets/AccessibleEvents.h"

#include <QAccessible>
#include <QLibraryInfo>
#include <QVersionNumber>

namespace {

std::optional<bool> &assumed()
{
    static std::optional<bool> speaks;
    return speaks;
}

} // namespace

SpokenNotice::SpokenNotice(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("SpokenNotice"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

void SpokenNotice::say(QWidget *inWindow, const QString &text)
{
    QWidget *window = inWindow ? inWindow->window() : nullptr;
    if (!window || !window->isVisible() || text.isEmpty())
        return;
    auto *notice = window->findChild<SpokenNotice *>(QString(), Qt::FindDirectChildrenOnly);
    if (!notice)
        notice = new SpokenNotice(window);
    notice->hide();
    notice->setAccessibleName(text);
    // Showing it raises the event the reader hears.
    notice->show();
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    AccessibleEvents::raisedByQt(shown);
}

bool SpokenNotice::focusSpeaksItsChanges()
{
    if (assumed())
        return *assumed();
    static const bool speaks = QLibraryInfo::version() >= QVersionNumber(6, 8);
    return speaks;
}

void SpokenNotice::assumeFocusSpeaksItsChanges(std::optional<bool> speaks)
{
    assumed() = speaks;
}
