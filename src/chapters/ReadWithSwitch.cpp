#include "chapters/ReadWithSwitch.h"

#include "chapters/MyCardsStore.h"
#include "platform/Platform.h"
#include "widgets/Look.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

ReadWithSwitch::ReadWithSwitch(MyCardsStore &store, QWidget *parent) : QWidget(parent), store_(store)
{
    setObjectName(QStringLiteral("ReadWith"));
    setAccessibleName(QStringLiteral("Read with"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto *label = new QLabel(QStringLiteral("Read with:"), this);
    label->setFont(PixelFont(11, true));
    row->addWidget(label);
    group_ = new QButtonGroup(this);
    const auto radio = [&](const QString &name, const QString &caption, ReadWith choice) {
        auto *b = new QRadioButton(caption, this);
        b->setObjectName(name);
        b->setAccessibleName(caption);
        b->setFont(PixelFont(11));
        group_->addButton(b, int(choice));
        row->addWidget(b);
        return b;
    };
    book_ = radio(QStringLiteral("ReadWithBook"), QStringLiteral("the book's examples"), ReadWith::BooksExamples);
    mine_ = radio(QStringLiteral("ReadWithMyCards"), QStringLiteral("my cards"), ReadWith::MyCards);
    row->addStretch();
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (!on || ReadWith(id) == store_.Choice())
            return;
        // A choice that cannot be kept still holds for this run; the reader
        // is told why it will not come back.
        const QString error = store_.SetChoice(ReadWith(id));
        if (!error.isEmpty())
            store_.platform().errorBox(window(), QStringLiteral("The choice holds until you close the book, but it "
                                                                "could not be kept for next time.\n\n%1")
                                                     .arg(error));
    });
    connect(&store_, &MyCardsStore::changed, this, &ReadWithSwitch::follow);
    follow();
}

void ReadWithSwitch::follow()
{
    setVisible(store_.HasCards());
    QRadioButton *shown = store_.Choice() == ReadWith::MyCards ? mine_ : book_;
    if (!shown->isChecked()) {
        const QSignalBlocker block(group_);
        shown->setChecked(true);
    }
    // One Tab stop, on the choice made, whichever way the reader tabs in.
    for (QRadioButton *b : {book_, mine_})
        b->setFocusPolicy(b == shown ? Qt::StrongFocus : Qt::ClickFocus);
}

void ReadWithSwitch::setShowingLine(const QString &line)
{
    for (QRadioButton *b : {book_, mine_})
        b->setAccessibleDescription(line);
}
