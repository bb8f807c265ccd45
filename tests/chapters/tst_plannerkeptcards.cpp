#include "schedule/SnowballPlannerFile.h"
#include "schedule/SnowballPlannerKeptCards.h"
#include "support/FakePlatform.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

PlannerEntries Visa()
{
    PlannerEntries e;
    e.Rows[0].Texts = {"Visa", "22.9", "3200", "96"};
    e.Pledge = 25;
    return e;
}

QByteArray CardsFile(int cards, const QByteArray &name = "Visa")
{
    QByteArray list;
    for (int i = 0; i < cards; ++i)
        list += QByteArray(i ? "," : "") + R"({"name": ")" + name + R"(", "rate": "1", "balance": "2", "payment": "3"})";
    return R"({"planner": "snowball cards", "version": 1, "cards": [)" + list +
           R"(], "pledge": 0, "order": "my order", "start": {"year": 2027, "month": 1}})";
}

QString Shown(const QString &path) { return QDir::toNativeSeparators(path); }

// The book's data folder and the desktop around it, on 3 January 2027.
struct Kept {
    QTemporaryDir dir;
    FakePlatform platform;
    Kept()
    {
        platform.dataFolder = dir.path();
        platform.date = QDate(2027, 1, 3);
    }
    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }
    QString kept() const { return path("snowball-cards.json"); }
    QStringList names() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                          QDir::Name);
    }
};

} // namespace

class TestPlannerKeptCards : public QObject {
    Q_OBJECT
private slots:
    void cardsKeptAreRestored();
    void aRefusedFileIsMovedAsideBeforeAnythingIsWritten_data();
    void aRefusedFileIsMovedAsideBeforeAnythingIsWritten();
    void aSecondRefusedFileOnTheSameDayTakesTheNextName();
    void aLinkOrSpecialFileAtTheKeptPlaceIsLeftAlone_data();
    void aLinkOrSpecialFileAtTheKeptPlaceIsLeftAlone();
    void aNewerVersionsFileIsNeverWrittenOver();
    void withoutTheLockARefusedFileStaysWhereItIs();
    void withoutAFolderNothingIsKept();
};

void TestPlannerKeptCards::cardsKeptAreRestored()
{
    Kept k;
    {
        PlannerKeptCards first(k.platform, k.platform);
        QVERIFY(first.lock());
        QVERIFY(!first.restore().Entries); // nothing kept yet, and nothing said
        QCOMPARE(first.keep(Visa()), QString());
        PlannerKeptCards second(k.platform, k.platform);
        QVERIFY(!second.lock()); // one window at a time
        QCOMPARE(second.keep(PlannerEntries()), QString("They are open in another planner window or copy of the book."));
    }
    PlannerKeptCards next(k.platform, k.platform);
    QVERIFY(next.lock());
    const PlannerKeptCards::Restored restored = next.restore();
    QVERIFY(restored.Message.isEmpty());
    QVERIFY(restored.Entries && *restored.Entries == Visa());
}

void TestPlannerKeptCards::aRefusedFileIsMovedAsideBeforeAnythingIsWritten_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    const QByteArray whole = CardsFile(1);
    QTest::newRow("truncated") << whole.left(whole.size() / 2) << "The file is damaged (its text breaks off";
    QTest::newRow("damaged") << QByteArray(whole).replace("\"cards\"", "\"cards\" =") << "The file is damaged";
    QTest::newRow("invalid UTF-8") << QByteArray(whole).replace("Visa", "V\xff\xfe") << "The file is damaged";
    QTest::newRow("NaN") << QByteArray(whole).replace("\"pledge\": 0", "\"pledge\": NaN") << "The file is damaged";
    QTest::newRow("numbers as strings") << QByteArray(whole).replace("\"pledge\": 0", "\"pledge\": \"0\"")
                                        << "The file is damaged (the pledge)";
    QTest::newRow("13 cards") << CardsFile(13) << "The file holds 13 cards";
    QTest::newRow("10,000 cards") << CardsFile(10000) << "The file holds 10000 cards";
    QTest::newRow("not the planner's") << QByteArray("{\"planner\": \"other\"}") << "The file does not hold cards";
    QTest::newRow("a name of 201 characters")
        << CardsFile(1, QByteArray(201, 'n')) << "Card 1's name in the file is longer than the 200 characters";
    QTest::newRow("larger than 1 MiB") << CardsFile(1) + QByteArray(1 << 20, ' ')
                                       << "is larger than any file the book reads";
}

void TestPlannerKeptCards::aRefusedFileIsMovedAsideBeforeAnythingIsWritten()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    Kept k;
    Write(k.kept(), bytes);
    const QByteArray md5 = Md5(k.kept());
    PlannerKeptCards kept(k.platform, k.platform);
    QVERIFY(kept.lock());
    const PlannerKeptCards::Restored restored = kept.restore();
    QVERIFY(!restored.Entries);
    const QString aside = k.path("snowball-cards.refused-2027-01-03.json");
    QVERIFY2(restored.Message.startsWith("Your cards kept from last time could not be restored.\n\n"),
             qPrintable(restored.Message));
    QVERIFY2(restored.Message.contains(why), qPrintable(restored.Message));
    QVERIFY2(restored.Message.endsWith("\n\nThe file has been moved aside to " + Shown(aside) +
                                       ", so nothing of it is lost, and the planner starts afresh."),
             qPrintable(restored.Message));
    QCOMPARE(Md5(aside), md5);
    QCOMPARE(kept.keep(Visa()), QString());
    QCOMPARE(Md5(aside), md5);
    QCOMPARE(k.names(), (QStringList{"snowball-cards.json", "snowball-cards.json.lock",
                                      "snowball-cards.refused-2027-01-03.json"}));
}

void TestPlannerKeptCards::aSecondRefusedFileOnTheSameDayTakesTheNextName()
{
    Kept k;
    Write(k.path("snowball-cards.refused-2027-01-03.json"), "first");
    Write(k.kept(), "second");
    PlannerKeptCards kept(k.platform, k.platform);
    QVERIFY(kept.lock());
    QVERIFY(kept.restore().Message.contains(Shown(k.path("snowball-cards.refused-2027-01-03-2.json"))));
    QCOMPARE(QFile(k.path("snowball-cards.refused-2027-01-03.json")).size(), 5);
    QCOMPARE(QFile(k.path("snowball-cards.refused-2027-01-03-2.json")).size(), 6);
}

void TestPlannerKeptCards::aLinkOrSpecialFileAtTheKeptPlaceIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    QTest::newRow("link to a copy of /etc/passwd") << "link" << "is a symbolic link";
    QTest::newRow("FIFO") << "FIFO" << "is a named pipe (FIFO)";
    QTest::newRow("folder") << "folder" << "is a folder";
}

void TestPlannerKeptCards::aLinkOrSpecialFileAtTheKeptPlaceIsLeftAlone()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    Kept k;
    const QString decoy = k.path("passwd");
    Write(decoy, "root:x:0:0:root:/root:/bin/bash\n");
    const QByteArray md5 = Md5(decoy);
    if (kind == "link")
        QFile::link(decoy, k.kept());
    else if (kind == "FIFO")
        ::mkfifo(QFile::encodeName(k.kept()).constData(), 0600);
    else
        QDir().mkpath(k.kept());
    PlannerKeptCards kept(k.platform, k.platform);
    QVERIFY(kept.lock());
    const PlannerKeptCards::Restored restored = kept.restore();
    QVERIFY(!restored.Entries);
    QCOMPARE(restored.Message, "Your cards kept from last time could not be restored.\n\n" + Shown(k.kept()) + " " +
                                   why + (kind == "link" ? ", and the book does not follow links to its own files, so "
                                                           "it is not read; it is left as it is."
                                                         : ", not an ordinary file, so it is not read; it is left as "
                                                           "it is."));
    const QString refusal = kept.keep(Visa());
    QVERIFY2(refusal.startsWith(Shown(k.kept()) + " " + why), qPrintable(refusal));
    QVERIFY(!refusal.contains("Choose a file name"));
    QCOMPARE(Md5(decoy), md5);
    QCOMPARE(QFileInfo(k.kept()).isSymLink(), kind == "link");
    // Nothing moved aside or left beside.
    QCOMPARE(k.names(), (QStringList{"passwd", "snowball-cards.json", "snowball-cards.json.lock"}));
}

void TestPlannerKeptCards::aNewerVersionsFileIsNeverWrittenOver()
{
    Kept k;
    Write(k.kept(), QByteArray(CardsFile(1)).replace("\"version\": 1", "\"version\": 99"));
    const QByteArray md5 = Md5(k.kept());
    const QString copy = k.path(QStringLiteral("snowball-cards.version-%1.json").arg(PlannerFileVersion));
    {
        PlannerKeptCards kept(k.platform, k.platform);
        QVERIFY(kept.lock());
        const PlannerKeptCards::Restored first = kept.restore();
        QVERIFY(!first.Entries);
        QVERIFY2(first.Message.startsWith("The file was written by a newer version of the planner (file version 99;"),
                 qPrintable(first.Message));
        QVERIFY(first.Message.endsWith("That file, " + Shown(k.kept()) +
                                       ", is left as it is for the newer version. This planner keeps its cards in " +
                                       Shown(copy) + "."));
        QCOMPARE(kept.keep(Visa()), QString());
        QCOMPARE(Md5(k.kept()), md5);
    }
    // The next visit works on the copy again, and so does a card added.
    PlannerKeptCards next(k.platform, k.platform);
    QVERIFY(next.lock());
    const PlannerKeptCards::Restored again = next.restore();
    QVERIFY(again.Entries && *again.Entries == Visa());
    QVERIFY(again.Message.contains(Shown(copy)));
    QCOMPARE(next.addCard(Visa().Rows[0], PlannerMonth{2027, 1}), QString());
    QCOMPARE(Md5(k.kept()), md5);
    QCOMPARE(ReadPlannerFileAt(k.platform, copy).Entries->Rows.size(), std::size_t(2));
}

void TestPlannerKeptCards::withoutTheLockARefusedFileStaysWhereItIs()
{
    Kept k;
    Write(k.kept(), "damaged");
    PlannerKeptCards other(k.platform, k.platform);
    QVERIFY(other.lock());
    PlannerKeptCards kept(k.platform, k.platform);
    QVERIFY(!kept.lock());
    const PlannerKeptCards::Restored restored = kept.restore();
    QVERIFY(restored.Message.startsWith("Your cards kept from last time could not be restored.\n\nThe file is damaged"));
    QVERIFY(!restored.Message.contains("moved aside"));
    QCOMPARE(k.names(), (QStringList{"snowball-cards.json", "snowball-cards.json.lock"}));
    // Nor does adding a card move it or write over it.
    QVERIFY(other.addCard(Visa().Rows[0], PlannerMonth{2027, 1}).startsWith("The file is damaged"));
    QCOMPARE(k.names(), (QStringList{"snowball-cards.json", "snowball-cards.json.lock"}));
}

void TestPlannerKeptCards::withoutAFolderNothingIsKept()
{
    Kept k;
    k.platform.dataFolder.clear();
    PlannerKeptCards kept(k.platform, k.platform);
    QVERIFY(kept.restore().Message.isEmpty());
    QCOMPARE(kept.keep(Visa()), QString("There is no folder to keep them in."));
}

QTEST_MAIN(TestPlannerKeptCards)
#include "tst_plannerkeptcards.moc"
