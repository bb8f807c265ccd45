#include "platform/QtFiles.h"
#include "platform/QtPrinting.h"
#include "print/PrintFont.h"
#include "print/QtPrinter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cups/cups.h>

#include <functional>
#include <memory>

namespace {

// A print system of the test's own: cupsd on a socket in a folder of its
// own, with no queue of the machine's, and the tools that change it.
class PrivateCups {
public:
    PrivateCups() : dir_(QDir::tempPath() + QStringLiteral("/cups-XXXXXX")) {}
    ~PrivateCups() { stop(); }

    QString socket() const { return dir_.filePath(QStringLiteral("cups.sock")); }

    // Empty when cupsd is up and answering, otherwise why not.
    QString start()
    {
        const QString cupsd = Tool(QStringLiteral("cupsd"));
        if (cupsd.isEmpty())
            return QStringLiteral("cupsd is not installed (tools/install-deps.sh installs cups-daemon)");
        if (!dir_.isValid())
            return QStringLiteral("no temporary folder");
        for (const char *sub : {"spool", "cache", "state", "log", "tmp"})
            QDir(dir_.path()).mkpath(QLatin1String(sub));
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                               QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        write(QStringLiteral("cupsd.conf"), QStringLiteral("Listen %1\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                                                           "DefaultAuthType None\n<Location />\n  Order allow,deny\n"
                                                           "  Allow all\n</Location>\n<Policy default>\n  <Limit All>\n"
                                                           "    Order deny,allow\n  </Limit>\n</Policy>\n")
                                                .arg(socket()));
        write(QStringLiteral("cups-files.conf"),
              QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                             "TempDir %1/tmp\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                             "PageLog %1/log/page_log\nFileDevice Yes\n")
                  .arg(dir_.path()));
        cupsd_ = std::make_unique<QProcess>();
        cupsd_->setProcessChannelMode(QProcess::MergedChannels);
        cupsd_->start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), dir_.filePath(QStringLiteral("cupsd.conf")),
                              QStringLiteral("-s"), dir_.filePath(QStringLiteral("cups-files.conf"))});
        if (!cupsd_->waitForStarted(10000))
            return QStringLiteral("cupsd did not start");
        // The book's calls and Qt's printer both ask the default print system.
        qputenv("CUPS_SERVER", QFile::encodeName(socket()));
        cupsSetServer(QFile::encodeName(socket()).constData());
        // A loaded machine may take a while to bring cupsd up.
        QElapsedTimer waited;
        waited.start();
        while (!answering()) {
            if (cupsd_->state() != QProcess::Running || waited.elapsed() > 30000)
                return QStringLiteral("cupsd did not answer: %1 %2")
                    .arg(QString::fromLocal8Bit(cupsd_->readAll()), log());
            QThread::msleep(50);
        }
        return QString();
    }

    // Stops cupsd and waits until it is gone.
    void stop()
    {
        if (!cupsd_ || cupsd_->state() == QProcess::NotRunning)
            return;
        cupsd_->terminate();
        if (!cupsd_->waitForFinished(30000)) {
            cupsd_->kill();
            cupsd_->waitForFinished(10000);
        }
    }

    // Runs one of the print system's tools against it: empty when it
    // worked, otherwise what it said.
    QString run(const QString &tool, QStringList arguments) const
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        arguments.prepend(socket());
        arguments.prepend(QStringLiteral("-h"));
        process.start(Tool(tool), arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return tool + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAll());
        return QString();
    }

    // A queue that sends what it prints nowhere.
    QString addQueue(const QString &name) const
    {
        return run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-v"),
                                               QStringLiteral("file:///dev/null"), QStringLiteral("-E"),
                                               QStringLiteral("-m"), QStringLiteral("raw")});
    }

    // The titles of the jobs `queue` lists, done or not.
    QStringList jobs(const QString &queue) const
    {
        cups_job_t *jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toLocal8Bit().constData(), 0, CUPS_WHICHJOBS_ALL);
        QStringList titles;
        for (int i = 0; i < count; ++i)
            titles << QString::fromLocal8Bit(jobs[i].title);
        cupsFreeJobs(count, jobs);
        return titles;
    }

    QString log() const
    {
        QFile file(dir_.filePath(QStringLiteral("log/error_log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

private:
    static QString Tool(const QString &name)
    {
        const QString onPath = QStandardPaths::findExecutable(name);
        return onPath.isEmpty()
                   ? QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
                   : onPath;
    }
    bool answering() const
    {
        // cupsd listens once it is ready for requests.
        http_t *http = httpConnect2(QFile::encodeName(socket()).constData(), ippPort(), nullptr, AF_UNSPEC,
                                    HTTP_ENCRYPTION_NEVER, 1, 1000, nullptr);
        if (http)
            httpClose(http);
        return http != nullptr;
    }
    void write(const QString &name, const QString &text) const
    {
        QFile file(dir_.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }

    QTemporaryDir dir_;
    std::unique_ptr<QProcess> cupsd_;
};

// Stops the print system as a page starts.
class StopAtPage final : public PrintProgress {
public:
    StopAtPage(PrivateCups &cups, int page) : cups_(cups), page_(page) {}
    bool pageStarting(int page, int) override
    {
        if (page == page_)
            cups_.stop();
        return true;
    }

private:
    PrivateCups &cups_;
    int page_;
};

// The printer as the print dialog leaves it with `queue` chosen.
std::unique_ptr<QPrinter> ChosenPrinter(const QString &queue)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::NativeFormat);
    printer->setPrinterName(queue);
    printer->setDocName(QStringLiteral("Quillamy - Order Form"));
    return printer;
}

// A document of three pages printed on `printer` as "order form".
PrintOutcome PrintOn(QPrinter &printer, PrintProgress *progress = nullptr)
{
    QtFiles files;
    QtPrinting printing;
    QtPrinter out(printer, files, printing, QStringLiteral("order form"));
    return RunPrintJob(out, progress, [](PrintJob &job) {
        job.begin();
        for (int page = 1; page <= 3 && job.nextPage(3); ++page) {
            job.surface().setFont(PrintFont{"Arial", 12, false, false, false});
            job.surface().drawText(100, 100, "Order form page");
        }
    });
}

PrintOutcome PrintOn(const QString &queue, PrintProgress *progress = nullptr)
{
    return PrintOn(*ChosenPrinter(queue), progress);
}

} // namespace

class TestCupsQueues : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aQueueThatTakesTheJobListsIt();
    void aQueueThatRejectsJobsIsNamedAndGetsNothing();
    void aPausedQueueIsNamedAsHoldingTheJob();
    void aQueueThatIsGoneIsNeverSwappedForTheDefault();
    void aPrintSystemThatCannotBeAskedIsSaidSo();
    void aPrintSystemThatStopsDuringTheJobMayNotHavePrinted();

private:
    std::unique_ptr<PrivateCups> cups_;
};

void TestCupsQueues::init()
{
    cups_ = std::make_unique<PrivateCups>();
    const QString problem = cups_->start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(cups_->addQueue("Office"), QString());
}

void TestCupsQueues::cleanup() { cups_.reset(); }

void TestCupsQueues::aQueueThatTakesTheJobListsIt()
{
    const PrintOutcome outcome = PrintOn("Office");
    QVERIFY2(outcome.printed(), outcome.reason.c_str());
    QVERIFY(outcome.notice.empty());
    QCOMPARE(cups_->jobs("Office"), QStringList{"Quillamy - Order Form"});
}

void TestCupsQueues::aQueueThatRejectsJobsIsNamedAndGetsNothing()
{
    QCOMPARE(cups_->run("cupsreject", {"Office"}), QString());
    const PrintOutcome outcome = PrintOn("Office");
    QVERIFY(outcome.failed());
    QCOMPARE(QString::fromStdString(outcome.reason),
             QString("The order form was not printed on Office.\nThe queue is not accepting jobs, so nothing was sent "
                     "to it."));
    QVERIFY(cups_->jobs("Office").isEmpty());
}

void TestCupsQueues::aPausedQueueIsNamedAsHoldingTheJob()
{
    QCOMPARE(cups_->run("cupsdisable", {"Office"}), QString());
    const PrintOutcome outcome = PrintOn("Office");
    QVERIFY2(outcome.printed(), outcome.reason.c_str());
    QCOMPARE(QString::fromStdString(outcome.notice),
             QString("The order form is waiting on Office: the queue is paused, so it holds the job and prints it "
                     "when the queue is resumed."));
    QCOMPARE(cups_->jobs("Office"), QStringList{"Quillamy - Order Form"});
}

void TestCupsQueues::aQueueThatIsGoneIsNeverSwappedForTheDefault()
{
    QCOMPARE(cups_->addQueue("Hall"), QString());
    QCOMPARE(cups_->run("lpadmin", {"-d", "Hall"}), QString());
    const std::unique_ptr<QPrinter> chosen = ChosenPrinter("Office");
    QCOMPARE(chosen->printerName(), QString("Office"));
    QCOMPARE(cups_->run("lpadmin", {"-x", "Office"}), QString());
    const PrintOutcome outcome = PrintOn(*chosen);
    QVERIFY(outcome.failed());
    QCOMPARE(QString::fromStdString(outcome.reason),
             QString("The order form was not printed on Office.\nThe print system has no queue of that name any "
                     "more, so nothing was sent to it, nor to any other printer. Choose a printer in the print "
                     "dialog."));
    QVERIFY(cups_->jobs("Hall").isEmpty());
}

void TestCupsQueues::aPrintSystemThatCannotBeAskedIsSaidSo()
{
    const std::unique_ptr<QPrinter> chosen = ChosenPrinter("Office");
    cups_->stop();
    const PrintOutcome outcome = PrintOn(*chosen);
    QVERIFY(outcome.failed());
    QCOMPARE(QString::fromStdString(outcome.reason),
             QString("The order form was not printed on Office.\nThe print system (CUPS) cannot be reached, so "
                     "nothing was sent to the printer."));
}

void TestCupsQueues::aPrintSystemThatStopsDuringTheJobMayNotHavePrinted()
{
    StopAtPage stop(*cups_, 2);
    const PrintOutcome outcome = PrintOn("Office", &stop);
    QVERIFY(outcome.failed());
    QCOMPARE(QString::fromStdString(outcome.reason),
             QString("The order form may not have been printed on Office.\nThe print system (CUPS) stopped answering "
                     "during the job, so it cannot say whether it took the job. When it is back, look in the queue "
                     "before printing again."));
}

QTEST_MAIN(TestCupsQueues)
#include "tst_cupsqueues.moc"
