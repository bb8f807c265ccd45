#include "support/AccessibilityWalk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace {

bool insideCompound(const QWidget *w, const QWidget *window)
{
    // The line edit of a spin box or an editable list, an item view's own
    // parts: the compound control is the one a reader works.
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QComboBox *>(p)
            || qobject_cast<const QAbstractItemView *>(p) || qobject_cast<const QGraphicsView *>(p))
            return true;
    return false;
}

bool hasChildWidgets(const QWidget *w)
{
    for (const QObject *o : w->children())
        if (o->isWidgetType())
            return true;
    return false;
}

bool hasLinks(const QLabel *label)
{
    return label->openExternalLinks()
           || (label->textInteractionFlags() & Qt::LinksAccessibleByMouse
               && label->text().contains(QLatin1String("<a "), Qt::CaseInsensitive));
}

// A mouse can work it.
bool isInteractive(const QWidget *w)
{
    if (!w->isEnabled())
        return false;
    if (qobject_cast<const QScrollBar *>(w))
        return false; // scrolling comes with the view it belongs to
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return !edit->isReadOnly();
    if (auto *text = qobject_cast<const QTextEdit *>(w))
        return !text->isReadOnly();
    if (auto *label = qobject_cast<const QLabel *>(w))
        return hasLinks(label);
    if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QAbstractSlider *>(w)
        || qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QGraphicsView *>(w))
        return true;
    // A bar, a pie stage or a hot spot: a leaf that answers the pointer. The
    // reset zones around pictures only listen for the background.
    return w->hasMouseTracking() && !hasChildWidgets(w) && !w->inherits("HoverGraphZone");
}

// It shows a figure the book computed.
bool isResult(const QWidget *w, const WalkOptions &options)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->isReadOnly();
    return qobject_cast<const QProgressBar *>(w) || w->inherits("PercentGauge")
           || (!options.results.isEmpty()
               && QRegularExpression(QRegularExpression::anchoredPattern(options.results)).match(w->objectName()).hasMatch());
}

// A figure whose text a mouse can select and copy.
bool canSelect(const QWidget *w)
{
    if (qobject_cast<const QLineEdit *>(w))
        return true;
    auto *label = qobject_cast<const QLabel *>(w);
    return label && label->textInteractionFlags() & Qt::TextSelectableByMouse;
}

// A control whose arrow keys change what it holds, not where the focus is.
bool arrowsChangeValue(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w)
           || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QAbstractItemView *>(w)
           || qobject_cast<const QGraphicsView *>(w);
}

QString plain(const QString &text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

QString shownValue(QWidget *w, QAccessibleInterface *iface)
{
    if (qobject_cast<QAbstractItemView *>(w))
        return QString(); // a table holds many values, none of them its own
    if (iface) {
        if (QAccessibleValueInterface *v = iface->valueInterface())
            return v->currentValue().toString();
        const QString value = iface->text(QAccessible::Value);
        if (!value.isEmpty())
            return value;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *list = qobject_cast<QComboBox *>(w))
        return list->currentText();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
        return spin->text();
    if (auto *label = qobject_cast<QLabel *>(w))
        return plain(label->text());
    if (auto *bar = qobject_cast<QProgressBar *>(w))
        return bar->text();
    return QString();
}

// The widgets that the accessible tree of `window` exposes.
void collectTree(QAccessibleInterface *iface, QSet<QObject *> &seen, int depth = 0)
{
    if (!iface || depth > 64)
        return;
    const int n = iface->childCount();
    for (int i = 0; i < n; ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (!child || !child->isValid())
            continue;
        QObject *o = child->object();
        if (o && o->isWidgetType() && !seen.contains(o)) {
            seen.insert(o);
            collectTree(child, seen, depth + 1);
        } else if (!o || !o->isWidgetType()) {
            collectTree(child, seen, depth + 1); // an item, or a part that groups widgets
        }
    }
}

QWidget *focused(QWidget *window)
{
    QWidget *f = QApplication::focusWidget();
    return f && f->window() == window ? f : nullptr;
}

void press(QWidget *window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = focused(window);
    QTest::keyClick(target ? target : window, Qt::Key(key), modifiers);
}

using Widgets = QList<QPointer<QWidget>>;

// Tab stops in the order Tab meets them, from wherever the focus is. A key
// may rebuild part of the window (a plan emptied by a change), so every
// widget is held by a guarded pointer.
Widgets tabStops(QWidget *window)
{
    Widgets order;
    QWidget *previous = focused(window);
    int unchanged = 0;
    for (int i = 0; i < 400; ++i) {
        press(window, Qt::Key_Tab);
        QWidget *f = focused(window);
        if (!f) {
            if (++unchanged > 3)
                break;
            continue;
        }
        if (f == previous) {
            if (order.isEmpty())
                order.append(f); // a lone Tab stop keeps the focus
            if (++unchanged >= 3)
                break; // a trap: Tab stays inside one control
            continue;
        }
        unchanged = 0;
        previous = f;
        if (order.contains(QPointer<QWidget>(f)))
            break; // once round
        order.append(f);
    }
    return order;
}

// What the arrow keys reach from each Tab stop that is not a field or a list.
Widgets arrowReach(QWidget *window, const Widgets &stops)
{
    Widgets reached;
    for (const QPointer<QWidget> &stop : stops) {
        for (int key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
            if (!stop || arrowsChangeValue(stop) || !stop->isVisible())
                break;
            stop->setFocus(Qt::TabFocusReason);
            QWidget *previous = stop;
            Widgets run;
            for (int i = 0; i < 40; ++i) {
                press(window, key);
                QWidget *f = focused(window);
                if (!f || f == previous || run.contains(f))
                    break;
                run.append(f);
                previous = f;
                if (arrowsChangeValue(f))
                    break; // the next arrow would change what it holds
            }
            reached.append(run);
        }
    }
    return reached;
}

QString describe(const WalkOptions &options, QWidget *w, const QString &name, const QString &value)
{
    QString id = options.where + QStringLiteral(": ")
                 + (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    id += QStringLiteral(" [%1").arg(QString::fromLatin1(w->metaObject()->className()));
    if (!name.isEmpty())
        id += QStringLiteral(", named \"%1\"").arg(name.simplified().left(60));
    if (!value.isEmpty())
        id += QStringLiteral(", showing \"%1\"").arg(value.simplified().left(60));
    return id + QLatin1Char(']');
}

} // namespace

QList<WalkedControl> WalkWindow(QWidget *window, const WalkOptions &options)
{
    QSet<QObject *> inTree;
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    collectTree(root, inTree);

    // Names and values first: the key presses below move readouts and focus.
    QList<WalkedControl> controls;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisible() || insideCompound(w, window))
            continue;
        const bool result = isResult(w, options);
        if (!result && !isInteractive(w))
            continue;
        QAccessibleInterface *iface = inTree.contains(w) ? QAccessible::queryAccessibleInterface(w) : nullptr;
        WalkedControl c;
        c.widget = w;
        c.facts.mouseWorks = !result || canSelect(w);
        c.facts.name = iface ? iface->text(QAccessible::Name) : QString();
        c.facts.value = shownValue(w, iface);
        c.facts.id = describe(options, w, c.facts.name, c.facts.value);
        controls.append(c);
    }

    const Widgets stops = tabStops(window);
    const Widgets byArrows = arrowReach(window, stops);
    for (WalkedControl &c : controls) {
        // A compound control (a list, a spin box) hands its focus to its parts.
        const auto reaches = [&c](const QPointer<QWidget> &f) {
            return c.widget && f && (f == c.widget || c.widget->isAncestorOf(f));
        };
        c.facts.tabStop = std::any_of(stops.begin(), stops.end(), reaches);
        c.facts.keyReached = c.facts.tabStop || std::any_of(byArrows.begin(), byArrows.end(), reaches);
    }
    return controls;
}

QList<ControlFacts> Facts(const QList<WalkedControl> &controls)
{
    QList<ControlFacts> facts;
    for (const WalkedControl &c : controls)
        facts.append(c.facts);
    return facts;
}

void WalkCollector::add(const QList<WalkedControl> &controls)
{
    for (const WalkedControl &c : controls) {
        for (const AccessibilityFinding &f : CheckControls({c.facts})) {
            const QPair<QPointer<QWidget>, AccessibilityFault> key(c.widget, f.fault);
            if (!faults_.contains(key)) {
                faults_.append(key);
                findings_.append(f);
            }
        }
        auto known = std::find_if(controls_.begin(), controls_.end(),
                                  [&c](const WalkedControl &k) { return k.widget && k.widget == c.widget; });
        if (known == controls_.end()) {
            controls_.append(c);
            continue;
        }
        const bool tab = known->facts.tabStop && c.facts.tabStop;
        const bool keys = known->facts.keyReached && c.facts.keyReached;
        known->facts = c.facts;
        known->facts.tabStop = tab;
        known->facts.keyReached = keys;
    }
}

AccessibilityCounts WalkCollector::counts() const { return CountControls(Facts(controls_)); }
