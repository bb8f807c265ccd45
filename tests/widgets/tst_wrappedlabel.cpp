#include "widgets/WrappedLabel.h"

#include <QLabel>
#include <QtTest>

#include <functional>

namespace {

using Change = std::function<void(QLabel &)>;

const QString Paragraph = QStringLiteral(
    "Enter each card and its own monthly payment, choose your pledge money and the month of the first payment, "
    "then press Calculate to see how soon every card is paid off.");

// The heights a plain word-wrapped label gives, for the label's settings.
QList<int> PlainHeights(const QLabel &like, const QList<int> &widths)
{
    QLabel plain;
    plain.setWordWrap(true);
    plain.setText(like.text());
    plain.setTextFormat(like.textFormat());
    plain.setFont(like.font());
    plain.setContentsMargins(like.contentsMargins());
    plain.setMargin(like.margin());
    plain.setIndent(like.indent());
    plain.setAlignment(like.alignment());
    QList<int> heights;
    for (int w : widths)
        heights << plain.heightForWidth(w);
    return heights;
}

} // namespace

class TestWrappedLabel : public QObject {
    Q_OBJECT
private slots:
    void aChangeGivesTheHeightsOfAPlainLabel_data();
    void aChangeGivesTheHeightsOfAPlainLabel();
};

void TestWrappedLabel::aChangeGivesTheHeightsOfAPlainLabel_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("nothing") << Change([](QLabel &) {});
    QTest::newRow("shorter text") << Change([](QLabel &l) { l.setText(QStringLiteral("Paid off.")); });
    QTest::newRow("longer text") << Change([](QLabel &l) { l.setText(Paragraph + QLatin1Char(' ') + Paragraph); });
    QTest::newRow("larger font") << Change([](QLabel &l) {
        QFont f = l.font();
        f.setPointSizeF(f.pointSizeF() * 2);
        l.setFont(f);
    });
    QTest::newRow("bold font") << Change([](QLabel &l) {
        QFont f = l.font();
        f.setBold(true);
        l.setFont(f);
    });
    QTest::newRow("contents margins") << Change([](QLabel &l) { l.setContentsMargins(40, 0, 40, 0); });
    QTest::newRow("margin") << Change([](QLabel &l) { l.setMargin(30); });
    QTest::newRow("indent") << Change([](QLabel &l) { l.setIndent(120); });
    QTest::newRow("rich text") << Change([](QLabel &l) {
        l.setTextFormat(Qt::RichText);
        l.setText(QStringLiteral("<p>%1</p><p>%1</p>").arg(Paragraph));
    });
}

void TestWrappedLabel::aChangeGivesTheHeightsOfAPlainLabel()
{
    QFETCH(Change, change);
    const QList<int> widths{90, 240, 600, 240, 90};
    WrappedLabel label(Paragraph);
    // Remembered before the change, as a window's layouts would have them.
    QCOMPARE(QList<int>({label.heightForWidth(90), label.heightForWidth(240), label.heightForWidth(600)}),
             PlainHeights(label, {90, 240, 600}));
    change(label);
    QList<int> heights;
    for (int w : widths)
        heights << label.heightForWidth(w);
    QCOMPARE(heights, PlainHeights(label, widths));
}

QTEST_MAIN(TestWrappedLabel)
#include "tst_wrappedlabel.moc"
