#include "platform/OutputFile.h"

#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

namespace {

// A save file that failed with the text `error`, as Qt's files report it.
class FailedFile final : public QSaveFile {
public:
    FailedFile(const QString &path, const QString &error) : QSaveFile(path) { setErrorString(error); }
};

QString System(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

} // namespace

class TestOutputFile : public QObject {
    Q_OBJECT
private slots:
    void aFailureIsToldInTheBooksWords_data();
    void aFailureIsToldInTheBooksWords();
};

void TestOutputFile::aFailureIsToldInTheBooksWords_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full disk") << System(ENOSPC) << "The disk is full.";
    QTest::newRow("read-only disk") << System(EROFS) << "The disk cannot be written to.";
    QTest::newRow("no permission") << "Cannot open: " + System(EACCES) << "You do not have permission to write there.";
    QTest::newRow("name too long") << System(ENAMETOOLONG) << "The file name is too long.";
    // Qt's own words, with the path as it was typed, are never shown.
    QTest::newRow("Qt's text for an existing file") << "Existing file mnt/ro/earlier.csv is not writable."
                                                    << "The file could not be written.";
    QTest::newRow("a text of no known kind") << "Unknown error" << "The file could not be written.";
}

void TestOutputFile::aFailureIsToldInTheBooksWords()
{
    QFETCH(QString, error);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const FailedFile file(dir.filePath("earlier.csv"), error);
    QCOMPARE(FileFailureReason(file, 0), reason);
}

QTEST_GUILESS_MAIN(TestOutputFile)
#include "tst_outputfile.moc"
