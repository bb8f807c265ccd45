#include "platform/OrdinaryFile.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

// A folder holding a decoy the test must not see changed, and the places
// that lead to it or are not files at all.
struct Folder {
    QTemporaryDir dir;
    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }

    // What `kind` names, at `name`: a link to the decoy, a FIFO, a folder,
    // /dev/zero reached through a link.
    QString make(const QString &kind, const QString &name)
    {
        const QString at = path(name);
        if (kind == "link to a file")
            QFile::link(path("decoy"), at);
        else if (kind == "dangling link")
            QFile::link(path("nowhere"), at);
        else if (kind == "FIFO")
            ::mkfifo(QFile::encodeName(at).constData(), 0600);
        else if (kind == "folder")
            QDir().mkpath(at);
        else if (kind == "link to /dev/zero")
            QFile::link("/dev/zero", at);
        return at;
    }
};

} // namespace

class TestOrdinaryFile : public QObject {
    Q_OBJECT
private slots:
    void readsAnOrdinaryFileWhole();
    void refusesWhatIsNotAnOrdinaryFileAtOnce_data();
    void refusesWhatIsNotAnOrdinaryFileAtOnce();
    void aReaderNamedFileMayBeReachedThroughALink();
    void aFileBeyondTheLimitIsRefusedUnread();
    void aMissingFileIsSaidToBeMissing();
    void replacingWritesBesideAndRenames();
    void replacingNeverWritesThroughALinkOrOverASpecialFile_data();
    void replacingNeverWritesThroughALinkOrOverASpecialFile();
    void replacingIntoAMissingFolderSaysWhere();
    void movingNeverReplacesAFile();
};

void TestOrdinaryFile::readsAnOrdinaryFileWhole()
{
    Folder f;
    const QByteArray bytes = QByteArray(70000, 'x') + "end";
    Write(f.path("cards.json"), bytes);
    for (const LinkRule rule : {LinkRule::Follow, LinkRule::Refuse}) {
        const FileRead read = ReadOrdinaryFile(f.path("cards.json"), bytes.size(), rule);
        QVERIFY2(read.Error.isEmpty(), qPrintable(read.Error));
        QCOMPARE(read.Bytes, bytes); // exactly at the limit is read
    }
}

void TestOrdinaryFile::refusesWhatIsNotAnOrdinaryFileAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("why");
    QTest::newRow("FIFO") << "FIFO" << int(LinkRule::Follow) << "is a named pipe (FIFO), not an ordinary file";
    QTest::newRow("folder") << "folder" << int(LinkRule::Follow) << "is a folder, not an ordinary file";
    QTest::newRow("/dev/zero through a link")
        << "link to /dev/zero" << int(LinkRule::Follow) << "is a device, not an ordinary file";
    QTest::newRow("the book's own file, a link") << "link to a file" << int(LinkRule::Refuse)
                                                  << "is a symbolic link, and the book does not follow links";
    QTest::newRow("the book's own file, a dangling link")
        << "dangling link" << int(LinkRule::Refuse) << "is a symbolic link";
    QTest::newRow("the book's own file, a FIFO") << "FIFO" << int(LinkRule::Refuse) << "is a named pipe (FIFO)";
}

void TestOrdinaryFile::refusesWhatIsNotAnOrdinaryFileAtOnce()
{
    QFETCH(QString, kind);
    QFETCH(int, rule);
    QFETCH(QString, why);
    Folder f;
    Write(f.path("decoy"), "root:x:0:0:root:/root:/bin/bash\n");
    const QString at = f.make(kind, "cards.json");
    QElapsedTimer clock;
    clock.start();
    const FileRead read = ReadOrdinaryFile(at, 1 << 20, LinkRule(rule));
    QVERIFY(clock.elapsed() < 1000); // a FIFO with no writer would wait for ever
    QVERIFY(read.Bytes.isEmpty());
    QVERIFY(read.NotAFile);
    QVERIFY(!read.Missing);
    QVERIFY2(read.Error.startsWith(QDir::toNativeSeparators(at) + " " + why), qPrintable(read.Error));
    QVERIFY(read.Error.endsWith("it is left as it is."));
}

void TestOrdinaryFile::aReaderNamedFileMayBeReachedThroughALink()
{
    Folder f;
    Write(f.path("decoy"), "cards");
    const QString link = f.make("link to a file", "mine.json");
    QCOMPARE(ReadOrdinaryFile(link, 100, LinkRule::Follow).Bytes, QByteArray("cards"));
}

void TestOrdinaryFile::aFileBeyondTheLimitIsRefusedUnread()
{
    Folder f;
    // 100 MB holding nothing on the disk: refused by its size alone.
    QFile big(f.path("big.json"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    QVERIFY(big.resize(100 * 1000 * 1000));
    big.close();
    QElapsedTimer clock;
    clock.start();
    const FileRead read = ReadOrdinaryFile(f.path("big.json"), 1 << 20, LinkRule::Refuse);
    QVERIFY(clock.elapsed() < 1000);
    QVERIFY(read.Bytes.isEmpty());
    QVERIFY(!read.NotAFile);
    QCOMPARE(read.Error, QDir::toNativeSeparators(f.path("big.json")) +
                             " is larger than any file the book reads (more than 1,048,576 bytes), so it is not read.");
    Write(f.path("one over.json"), QByteArray(11, 'x'));
    QVERIFY(!ReadOrdinaryFile(f.path("one over.json"), 10, LinkRule::Refuse).Error.isEmpty());
}

void TestOrdinaryFile::aMissingFileIsSaidToBeMissing()
{
    Folder f;
    const FileRead read = ReadOrdinaryFile(f.path("none.json"), 100, LinkRule::Refuse);
    QVERIFY(read.Missing);
    QCOMPARE(read.Error, QDir::toNativeSeparators(f.path("none.json")) + " does not exist.");
}

void TestOrdinaryFile::replacingWritesBesideAndRenames()
{
    Folder f;
    Write(f.path("cards.json"), "earlier");
    QCOMPARE(ReplaceOrdinaryFile(f.path("cards.json"), "later"), QString());
    QCOMPARE(ReadOrdinaryFile(f.path("cards.json"), 100, LinkRule::Refuse).Bytes, QByteArray("later"));
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"cards.json"}); // no temporary left
    // The reader's cards are theirs alone.
    QCOMPARE(QFile(f.path("cards.json")).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    QCOMPARE(ReplaceOrdinaryFile(f.path("new.json"), "first"), QString());
    QCOMPARE(ReadOrdinaryFile(f.path("new.json"), 100, LinkRule::Refuse).Bytes, QByteArray("first"));
}

void TestOrdinaryFile::replacingNeverWritesThroughALinkOrOverASpecialFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    QTest::newRow("link to a copy of /etc/passwd") << "link to a file" << "is a symbolic link";
    QTest::newRow("dangling link") << "dangling link" << "is a symbolic link";
    QTest::newRow("FIFO") << "FIFO" << "is a named pipe (FIFO)";
    QTest::newRow("folder") << "folder" << "is a folder";
    QTest::newRow("link to /dev/zero") << "link to /dev/zero" << "is a symbolic link";
}

void TestOrdinaryFile::replacingNeverWritesThroughALinkOrOverASpecialFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    Folder f;
    Write(f.path("decoy"), "root:x:0:0:root:/root:/bin/bash\n");
    const QByteArray decoy = Md5(f.path("decoy"));
    const QString at = f.make(kind, "cards.json");
    QFileInfo before(at);
    const QString reason = ReplaceOrdinaryFile(at, R"({"planner": "snowball cards"})");
    QVERIFY2(reason.startsWith(QDir::toNativeSeparators(at) + " " + why), qPrintable(reason));
    QVERIFY(reason.endsWith("so it is not written over; it is left as it is."));
    QCOMPARE(Md5(f.path("decoy")), decoy);
    QFileInfo after(at);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.isDir(), before.isDir());
    // The decoy and what is at the path, no temporary file beside them.
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Hidden | QDir::System | QDir::AllEntries | QDir::NoDotAndDotDot).size(),
             2);
}

void TestOrdinaryFile::replacingIntoAMissingFolderSaysWhere()
{
    Folder f;
    const QString reason = ReplaceOrdinaryFile(f.path("gone/cards.json"), "x");
    QCOMPARE(reason, "The folder " + QDir::toNativeSeparators(f.path("gone")) + " does not exist.");
}

void TestOrdinaryFile::movingNeverReplacesAFile()
{
    Folder f;
    Write(f.path("cards.json"), "refused");
    Write(f.path("aside.json"), "earlier aside");
    const FileMove taken = MoveOrdinaryFile(f.path("cards.json"), f.path("aside.json"));
    QVERIFY(taken.Taken && !taken.Moved);
    QCOMPARE(ReadOrdinaryFile(f.path("aside.json"), 100, LinkRule::Refuse).Bytes, QByteArray("earlier aside"));
    const FileMove moved = MoveOrdinaryFile(f.path("cards.json"), f.path("aside-2.json"));
    QVERIFY(moved.Moved);
    QVERIFY(!QFile::exists(f.path("cards.json")));
    QCOMPARE(ReadOrdinaryFile(f.path("aside-2.json"), 100, LinkRule::Refuse).Bytes, QByteArray("refused"));
    // A link is not moved.
    Write(f.path("decoy"), "x");
    f.make("link to a file", "link.json");
    QVERIFY(!MoveOrdinaryFile(f.path("link.json"), f.path("moved.json")).Moved);
    QVERIFY(QFileInfo(f.path("link.json")).isSymLink());
}

QTEST_GUILESS_MAIN(TestOrdinaryFile)
#include "tst_ordinaryfile.moc"
