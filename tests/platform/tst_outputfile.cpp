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
    void aTargetThatCannotBeAFileSaysWhatToChoose_data();
    void aTargetThatCannotBeAFileSaysWhatToChoose();
};

void TestOutputFile::aFailureIsToldInTheBooksWords_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("reason");
    // Each ends with what the reader can do about that problem, not with a
    // file name when the name is not what is wrong.
    QTest::newRow("full disk") << System(ENOSPC)
                               << "The disk is full. Make room on it, or choose a folder on another disk.";
    QTest::newRow("read-only disk") << System(EROFS)
                                    << "The disk cannot be written to. Choose a folder on another disk.";
    QTest::newRow("no permission") << "Cannot open: " + System(EACCES)
                                   << "You do not have permission to write there. Choose a folder you may write to.";
    QTest::newRow("name too long") << System(ENAMETOOLONG) << "The file name is too long. Choose a shorter name.";
    QTest::newRow("input/output error") << System(EIO)
                                        << "The disk could not be written (an input/output error). Try again, or "
                                           "choose a folder on another disk.";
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

void TestOutputFile::aTargetThatCannotBeAFileSaysWhatToChoose_data()
{
    QTest::addColumn<QString>("target"); // in a fresh folder holding "earlier.pdf" and "folder/"
    QTest::addColumn<QString>("problem"); // %1: the fresh folder
    QTest::newRow("a new file") << "new.pdf" << "";
    QTest::newRow("an earlier file") << "earlier.pdf" << "";
    QTest::newRow("a folder that does not exist") << "gone/new.pdf"
                                                  << "The folder %1/gone does not exist. Choose a folder that does.";
    QTest::newRow("a folder") << "folder"
                              << "%1/folder is not an ordinary file (it is a device or a folder), and it is left as "
                                 "it is. Choose a file name.";
    if (QFileInfo::exists("/dev/full"))
        QTest::newRow("a device") << "/dev/full"
                                  << "/dev/full is not an ordinary file (it is a device or a folder), and it is left "
                                     "as it is. Choose a file name.";
}

void TestOutputFile::aTargetThatCannotBeAFileSaysWhatToChoose()
{
    QFETCH(QString, target);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    QFile earlier(dir.filePath("earlier.pdf"));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.close();
    const QString path = QDir::isAbsolutePath(target) ? target : dir.filePath(target);
    QCOMPARE(OutputTargetProblem(path), problem.isEmpty() ? problem : problem.arg(dir.path()));
}

QTEST_GUILESS_MAIN(TestOutputFile)
#include "tst_outputfile.moc"
