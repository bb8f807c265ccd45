#include "chapters/calculator/CalculatorFields.h"

#include "platform/Platform.h"
#include "content/MakerSettings.h"
#include "platform/ToQt.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {


// Mirrors apply, which puts up a box for a failure as well as for a ShowMessage action; the two
// must stay in step.
bool showsBox(const InputVerdict &v)
{
    if (v.failure)
        return true;
    for (const InputAction &a : v.actions)
        if (a.kind == InputAction::Kind::ShowMessage)
            return true;
    return false;
}

// Swallows the mouse press that is being delivered to a widget, then goes.
// A box that came up while the press moved the focus took the reader's click.
class PressSwallower : public QObject {
public:
    explicit PressSwallower(QWidget *target) : QObject(target)
    {
        target->installEventFilter(this);
        // The zero timer fires once control is back in the event loop, after the press in delivery
        // has been eaten, so later clicks get through. Being a child of the target, the filter
        // also goes if the target is destroyed first.
        QTimer::singleShot(0, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    }
};

} // namespace

CalculatorFields::CalculatorFields(Platform &platform, CalculatorKind kind, QWidget *parent)
    : QWidget(parent), platform_(platform), kind_(kind)
{
    // Set before the children exist so that they inherit it; the edits then turn the bold off
    // again for themselves.
    QFont f = font();
    f.setPixelSize(12);
    f.setBold(true);
    setFont(f);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(6);
    const auto row = [&](int r, QLabel *&label, const QString &text, QLineEdit *&edit, const QString &name) {
        label = new QLabel(text, this);
        label->setObjectName(name == QLatin1String("EditName") ? QStringLiteral("LabelName")
                             : name == QLatin1String("EditApr") ? QStringLiteral("LabelAPR")
                             : name == QLatin1String("EditBal") ? QStringLiteral("LabelBal")
                                                                 : QStringLiteral("LabelPmt"));
        edit = new QLineEdit(this);
        edit->setObjectName(name);
        QFont ef = edit->font();
        ef.setBold(false);
        edit->setFont(ef);
        edit->setAccessibleName(text);
        label->setBuddy(edit);
        grid->addWidget(label, r, 0);
        grid->addWidget(edit, r, 1);
        edit->installEventFilter(this);
        if (kind_ == CalculatorKind::Card)
            label->installEventFilter(this); // a click on the label moves the focus
        connect(edit, &QLineEdit::textChanged, this, &CalculatorFields::inputChanged);
    };
    row(0, LabelName, QStringLiteral("Creditor Name"), EditName, QStringLiteral("EditName"));
    row(1, LabelAPR, QStringLiteral("Annual Percentage Rate"), EditApr, QStringLiteral("EditApr"));
    row(2, LabelBal, QStringLiteral("Current Balance"), EditBal, QStringLiteral("EditBal"));
    row(3, LabelPmt, QStringLiteral("Monthly Payment"), EditPmt, QStringLiteral("EditPmt"));
    for (QLineEdit *e : {EditApr, EditBal, EditPmt})
        e->setMaximumWidth(110);
    setTabOrder(EditName, EditApr);
    setTabOrder(EditApr, EditBal);
    setTabOrder(EditBal, EditPmt);
}

QString CalculatorFields::creditorName() const { return EditName->text(); }

void CalculatorFields::focusName() { EditName->setFocus(Qt::OtherFocusReason); }

// Payment leaves the switch for the final return, so every path yields a field and the result is
// never null.
QLineEdit *CalculatorFields::edit(InputField field) const
{
    switch (field) {
    case InputField::Apr: return EditApr;
    case InputField::Balance: return EditBal;
    case InputField::Payment: break;
    }
    return EditPmt;
}

bool CalculatorFields::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit *>(watched)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Taken here, so that no default button of the window takes it too.
            emit calculateRequested();
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut && !applying_) {
        // Focus lost to another window (a message box) is not leaving the field.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        const bool leaves = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        const std::optional<InputField> field = watched == EditApr   ? std::optional(InputField::Apr)
                                                : watched == EditBal ? std::optional(InputField::Balance)
                                                : watched == EditPmt ? std::optional(InputField::Payment)
                                                                     : std::nullopt;
        // A name longer than its field shows its start once left, not
        // the end the typing scrolled to.
        if (leaves && watched == EditName)
            EditName->setCursorPosition(0);
        if (leaves && field) {
            // Let the field finish losing the focus first, so that the
            // conversion can put the focus back with the text selected.
            watched->event(event);
            fieldExit(*field, reason);
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        if (auto *label = qobject_cast<QLabel *>(watched); label && label->buddy()) {
            label->buddy()->setFocus(Qt::MouseFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CalculatorFields::fieldExit(InputField field, Qt::FocusReason reason)
{
    const InputVerdict v = FieldExit(field, edit(field)->text().toStdString(), entered_);
    // Read before apply, which may move the focus back. If the rate is left by clicking the
    // balance, this is EditBal; the guarded pointer turns null should the widget be destroyed
    // while the box is open.
    const QPointer<QWidget> target = QApplication::focusWidget(); // a box comes up in between
    apply(v);
    // Created only after apply returns, since a box's own event loop would otherwise run the timer
    // and remove the swallower before the press arrives.
    if (reason == Qt::MouseFocusReason && showsBox(v) && target && target != edit(field))
        new PressSwallower(target);
}

bool CalculatorFields::CheckForCalculate()
{
    const InputVerdict v = CalculateChecks(
        {EditApr->text().toStdString(), EditBal->text().toStdString(), EditPmt->text().toStdString()}, entered_, kind_);
    // apply comes first so that corrections and messages reach the reader even when the verdict
    // refuses the run.
    return apply(v) && v.run;
}

bool CalculatorFields::apply(const InputVerdict &verdict)
{
    // Moving the focus back into a field must not count as leaving another.
    const bool wasApplying = applying_;
    applying_ = true;
    for (const InputAction &a : verdict.actions) {
        switch (a.kind) {
        case InputAction::Kind::SetFieldText:
            edit(a.field)->setText(ToQt(a.text));
            break;
        case InputAction::Kind::ShowMessage:
            platform_.beep();
            if (a.message.kind == InputMessage::Kind::Information)
                platform_.informationBox(window(), ToQt(a.message.title), ToQt(a.message.text));
            else
                platform_.errorBox(window(), ToQt(a.message.text));
            break;
        case InputAction::Kind::FocusAndSelect:
            edit(a.field)->setFocus(Qt::OtherFocusReason);
            edit(a.field)->selectAll();
            break;
        }
    }
    entered_ = verdict.entered;
    if (verdict.failure)
        platform_.errorBox(window(), QString::fromUtf8(verdict.failure->what()));
    applying_ = wasApplying;
    return !verdict.failure;
}
