// Writing the chart when things go wrong: a disk that fails part way, targets that are no
// regular files, pictures too big for the memory, and the German reasons of every failure.
// Both ways into a file are tried: the window's "Speichern" and the render without a window.
#include "app/chart_export.h"
#include "app/file_writer.h"
#include "app/headless_render.h"
#include "tests/support/window_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {
const QByteArray kOldFile = "die alte Karte, die erhalten bleiben muss\n";

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(nicht lesbar)");
}

void writeOld(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(kOldFile), kOldFile.size());
}

mode_t entryMode(const QString& path)
{
    struct stat entry {};
    return ::lstat(QFile::encodeName(path).constData(), &entry) == 0 ? entry.st_mode : 0;
}

// The English words Qt, libpng and the C library use for the failures met here.
bool soundsEnglish(const QString& text)
{
    for (const char* word : {"error", "Error", "denied", "too long", "canceled", "No such", "No space", "Not a ",
                             "libpng", "QImage", "Input/output", "quota", "Read-only"})
        if (text.contains(QLatin1String(word)))
            return true;
    return false;
}

struct Outcome {
    int status = 0;       // the render's exit status; the window: 1 when it showed a message
    QString message;      // the window's message, or the render's stderr
};

enum class Entry { Window, Render };
const char* nameOf(Entry entry) { return entry == Entry::Window ? "Fenster" : "--render"; }
} // namespace

class FileWritingTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        form->setMessageShower([this](const QString& text) { shown = text; });
    }
    void TearDown() override
    {
        SetWriteFault(std::nullopt);
        WindowTest::TearDown();
    }
    QString file(const QString& name) const { return folder.filePath(name); }

    // Saves into `path` through the window's "Speichern" or renders into it without a window.
    Outcome save(Entry entry, const QString& path, double scale = 1.0)
    {
        Outcome outcome;
        if (entry == Entry::Window) {
            shown.clear();
            form->setSaveAsker([&](QString& asked, double& askedScale) {
                asked = path;
                askedScale = scale;
                return true;
            });
            testing::internal::CaptureStderr();
            action("saveChart")->trigger();
            const std::string stderrText = testing::internal::GetCapturedStderr();
            EXPECT_EQ(stderrText, "") << "the window says nothing on stderr";
            outcome.status = shown.isEmpty() ? 0 : 1;
            outcome.message = shown;
        } else {
            StartOptions options;
            options.renderFile = path;
            options.width = 300;
            options.height = 200;
            options.scale = scale;
            options.show = QStringList{"netz", "linien"};
            testing::internal::CaptureStderr();
            outcome.status = RenderChartFile(options);
            outcome.message = QString::fromStdString(testing::internal::GetCapturedStderr());
        }
        return outcome;
    }

    QTemporaryDir folder;
    QString shown;
};

TEST_F(FileWritingTest, ADiskThatFailsPartWayLeavesTheOldFileAndSaysWhyInGerman)
{
    for (const char* format : {"png", "svg", "pdf"}) {
        for (const Entry entry : {Entry::Window, Entry::Render}) {
            SCOPED_TRACE(std::string(format) + " über " + nameOf(entry));
            const QString path = file(QString("karte.%1").arg(format));
            writeOld(path);
            SetWriteFault(WriteFault{WriteFault::Stage::Write, 300, ENOSPC});
            const Outcome outcome = save(entry, path);
            SetWriteFault(std::nullopt);

            EXPECT_EQ(outcome.status, 1);
            const QString expected =
                QString("Die Datei „%1“ konnte nicht gespeichert werden. Der Datenträger ist voll.").arg(path);
            EXPECT_EQ(outcome.message, entry == Entry::Render ? "sternkarte: " + expected + "\n" : expected);
            EXPECT_EQ(contentOf(path), kOldFile);
            EXPECT_EQ(filesIn(folder.path()), QStringList{QString("karte.%1").arg(format)}) << "no new file left";

            // The same write on a sound disk replaces the old file.
            EXPECT_EQ(save(entry, path).status, 0);
            EXPECT_NE(contentOf(path), kOldFile);
            EXPECT_EQ(filesIn(folder.path()), QStringList{QString("karte.%1").arg(format)});
            QFile::remove(path);
        }
    }
}

TEST_F(FileWritingTest, EveryStepOfTheWriteIsCheckedAndEveryReasonIsGerman)
{
    const QString path = file("karte.svg");
    const QString longName = file(QString(300, 'k') + ".svg");
    const QString underAFile = file("alt.txt/karte.svg");
    writeOld(file("alt.txt"));
    struct Case {
        std::optional<WriteFault> fault;
        QString path;
        QString reason;
    };
    using S = WriteFault::Stage;
    const Case cases[] = {
        {WriteFault{S::Open, 0, EACCES}, path, "fehlt die Schreibberechtigung"},
        {WriteFault{S::Open, 0, EROFS}, path, "nur zum Lesen eingebunden"},
        {WriteFault{S::Write, 0, EDQUOT}, path, "Speicherkontingent"},
        {WriteFault{S::Write, 5000, EFBIG}, path, "zu groß für den Datenträger"},
        {WriteFault{S::Sync, 0, EIO}, path, "Ein-/Ausgabefehler"},
        {WriteFault{S::Close, 0, ENOSPC}, path, "Datenträger ist voll"}, // a network disk reports at close
        {WriteFault{S::Rename, 0, EBUSY}, path, "in Benutzung"},
        {std::nullopt, longName, "Dateiname ist zu lang"},
        {std::nullopt, underAFile, "kein Ordner"},
        {std::nullopt, file("fehlt/karte.svg"), QString("Ordner „%1“ gibt es nicht").arg(file("fehlt"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason.toStdString());
        writeOld(path);
        SetWriteFault(c.fault);
        const Outcome outcome = save(Entry::Window, c.path);
        SetWriteFault(std::nullopt);
        EXPECT_TRUE(outcome.message.contains(c.reason)) << outcome.message.toStdString();
        EXPECT_FALSE(soundsEnglish(outcome.message)) << outcome.message.toStdString();
        EXPECT_EQ(contentOf(path), kOldFile);
        EXPECT_EQ(filesIn(folder.path()), (QStringList{"alt.txt", "karte.svg"}));
    }
    EXPECT_EQ(FileErrorText(12345), "Das System meldet den Fehler Nummer 12345.");
}

TEST_F(FileWritingTest, ATargetThatIsNoRegularFileIsRefusedAndLeftAlone)
{
    const QByteArray fifo = QFile::encodeName(file("pipe.png"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    QDir(folder.path()).mkdir("Ordner");
    // A device node of our own (the null device's numbers) in the temporary folder: whatever
    // went wrong, no device of the system is touched. Only root may make one; elsewhere the two
    // device rows are left out.
    const bool device = ::mknod(QFile::encodeName(file("geraet.png")).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    struct Target {
        QString name;
        QString linkTo; // empty: the target itself
        const char* reason;
    };
    const QList<Target> targets = [&] {
        QList<Target> list{
            {"pipe.png", "", "Das ist eine benannte Pipe (FIFO), keine gewöhnliche Datei."},
            {"zur-pipe.svg", file("pipe.png"), "Der symbolische Verweis zeigt auf eine benannte Pipe (FIFO), nicht auf eine gewöhnliche Datei."},
            {"Ordner.pdf", "", nullptr},
            {"zum-ordner.pdf", file("Ordner"), "Der symbolische Verweis zeigt auf einen Ordner, nicht auf eine gewöhnliche Datei."},
            {"ins-leere.png", file("nichts.png"), "Der symbolische Verweis zeigt auf keine vorhandene Datei."},
        };
        if (device) {
            list.append({"geraet.png", "", "Das ist ein Gerät, keine gewöhnliche Datei."});
            list.append({"zum-geraet.pdf", file("geraet.png"), "Der symbolische Verweis zeigt auf ein Gerät, nicht auf eine gewöhnliche Datei."});
        }
        return list;
    }();
    for (const Target& target : targets) {
        if (!target.linkTo.isEmpty()) {
            ASSERT_TRUE(QFile::link(target.linkTo, file(target.name)));
        }
    }
    QDir(folder.path()).mkdir("Ordner.pdf");
    const QStringList before = filesIn(folder.path());

    for (const Target& target : targets) {
        for (const Entry entry : {Entry::Window, Entry::Render}) {
            SCOPED_TRACE(target.name.toStdString() + " über " + nameOf(entry));
            const QString path = file(target.name);
            const mode_t mode = entryMode(path);
            const Outcome outcome = save(entry, path);
            const QString reason = target.reason ? QString::fromUtf8(target.reason) : "Das ist ein Ordner.";
            const QString expected = QString("Die Datei „%1“ konnte nicht gespeichert werden. %2").arg(path, reason);
            EXPECT_EQ(outcome.status, entry == Entry::Render ? 2 : 1);
            EXPECT_EQ(outcome.message, entry == Entry::Render ? "sternkarte: " + expected + "\n" : expected);
            EXPECT_EQ(entryMode(path), mode) << "the target is what it was";
            if (!target.linkTo.isEmpty()) {
                EXPECT_EQ(QFile::symLinkTarget(path), target.linkTo);
            }
        }
    }
    EXPECT_EQ(filesIn(folder.path()), before);
}

TEST_F(FileWritingTest, ALinkToARegularFileStaysALinkAndItsFileIsReplacedWithItsPermissions)
{
    QDir(folder.path()).mkdir("echt");
    const QString real = file("echt/karte.png");
    writeOld(real);
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(real, file("verweis.png")));
    for (const Entry entry : {Entry::Window, Entry::Render}) {
        SCOPED_TRACE(nameOf(entry));
        writeOld(real);
        const Outcome outcome = save(entry, file("verweis.png"));
        EXPECT_EQ(outcome.status, 0) << outcome.message.toStdString();
        EXPECT_TRUE(S_ISLNK(entryMode(file("verweis.png"))));
        EXPECT_EQ(QFile::symLinkTarget(file("verweis.png")), real);
        EXPECT_TRUE(contentOf(real).startsWith("\x89PNG"));
        EXPECT_EQ(entryMode(real) & 07777, 0640u);
        EXPECT_EQ(filesIn(folder.path()), (QStringList{"echt", "verweis.png"}));
        EXPECT_EQ(filesIn(file("echt")), QStringList{"karte.png"});
    }
}

// A shared folder (sticky and writable by all, as /tmp) holding a link to a root-owned file: the
// link is followed only when it belongs to the caller or to the folder's owner, as the kernel's
// protection of such links would have it, whether that protection is on or not. Needs two
// other user ids, so runs as root only.
TEST_F(FileWritingTest, ALinkPlantedByAnotherUserInASharedFolderIsNotFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give the folder and the link other owners";
    constexpr uid_t kFolderOwner = 4711, kOtherUser = 4712;
    const QString victim = file("opfer.png");
    struct Case {
        const char* what;
        mode_t folderMode;
        uid_t linkOwner;
        bool followed;
    };
    const Case cases[] = {
        {"another user's link in a shared folder", 01777, kOtherUser, false},
        {"the caller's own link there", 01777, 0, true},
        {"the folder owner's link there", 01777, kFolderOwner, true},
        {"another user's link in a folder without the sticky bit", 00777, kOtherUser, true},
        {"another user's link in a sticky folder only its owner writes", 01755, kOtherUser, true},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString shared = file(QString("geteilt%1").arg(index++));
        ASSERT_TRUE(QDir().mkdir(shared));
        const QByteArray sharedName = QFile::encodeName(shared);
        ASSERT_EQ(::chown(sharedName.constData(), kFolderOwner, kFolderOwner), 0);
        ASSERT_EQ(::chmod(sharedName.constData(), c.folderMode), 0);
        writeOld(victim);
        ASSERT_EQ(::chmod(QFile::encodeName(victim).constData(), 0600), 0);
        const QString link = shared + "/karte.png";
        ASSERT_TRUE(QFile::link(victim, link));
        ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), c.linkOwner, c.linkOwner), 0);
        const QString problem = WriteTargetProblem(link);
        if (c.followed) {
            EXPECT_EQ(problem, "");
            continue;
        }
        EXPECT_EQ(problem, QString::fromUtf8("Der symbolische Verweis gehört einem anderen Benutzer und liegt in einem "
                                             "Ordner, in den alle schreiben dürfen; ihm wird nicht gefolgt."));
        // --render refuses it with exit status 2 and leaves the file behind the link alone.
        const Outcome outcome = save(Entry::Render, link);
        EXPECT_EQ(outcome.status, 2) << outcome.message.toStdString();
        EXPECT_TRUE(outcome.message.contains(problem)) << outcome.message.toStdString();
        EXPECT_EQ(contentOf(victim), kOldFile);
        EXPECT_EQ(WriteFileAtomically(link, "neu"), problem);
        EXPECT_EQ(contentOf(victim), kOldFile);
        EXPECT_TRUE(S_ISLNK(entryMode(link)));
    }
}

// Ctrl+C, SIGTERM or SIGHUP in the middle of a write: the process ends by the signal, the hidden
// new file is gone and the old file is as it was. The signal comes at each step after the new
// file exists (a child process takes it, the test watches).
TEST_F(FileWritingTest, AnInterruptedWriteLeavesNoHiddenFileBehind)
{
    const QString path = file("karte.png");
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        for (const WriteFault::Stage stage : {WriteFault::Stage::Write, WriteFault::Stage::Sync, WriteFault::Stage::Close,
                                              WriteFault::Stage::Rename}) {
            SCOPED_TRACE(testing::Message() << "signal " << signal << ", step " << static_cast<int>(stage));
            writeOld(path);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                RemoveTemporaryOnSignals();
                WriteFault fault;
                fault.stage = stage;
                fault.signal = signal;
                SetWriteFault(fault);
                WriteFileAtomically(path, QByteArray(100000, 'n'));
                ::_exit(0); // not reached when the signal ends the child
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
            EXPECT_EQ(filesIn(folder.path()), QStringList{"karte.png"});
            EXPECT_EQ(contentOf(path), kOldFile);
        }
    }
}

TEST_F(FileWritingTest, APictureAboveTheirPixelLimitIsRefusedBeforeAnyMemoryIsTaken)
{
    const QString path = file("gross.png");
    writeOld(path);
    // --size 20000x20000 --scale 3 asked for 14 GB; refused at once, exit 2: the arguments ask
    // for what cannot be had, as with any other argument out of range.
    StartOptions options;
    options.renderFile = path;
    options.width = options.height = 20000;
    options.scale = 3;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RenderChartFile(options), 2);
    const QString said = QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_TRUE(said.contains(QString::fromUtf8("Bild zu groß: 60000×60000 Bildpunkte; ein PNG darf höchstens 100 "
                                                "Millionen Bildpunkte haben")))
        << said.toStdString();

    // The window's "Speichern" at a high scale.
    const Outcome outcome = save(Entry::Window, path, 40);
    const QSize big = form->chartSize() * 40;
    EXPECT_TRUE(outcome.message.contains(QString::fromUtf8("Bild zu groß: %1×%2").arg(big.width()).arg(big.height())))
        << outcome.message.toStdString();
    EXPECT_EQ(contentOf(path), kOldFile);

    // The limit itself, and vectors, which have no pixels to limit.
    ExportOptions limit;
    limit.width = limit.height = 10000;
    EXPECT_EQ(ExportProblem(path, limit), "");
    limit.width = 10001;
    EXPECT_NE(ExportProblem(path, limit), "");
    limit.width = limit.height = 20000;
    limit.scale = 8;
    EXPECT_EQ(ExportProblem(file("gross.svg"), limit), "");
    EXPECT_EQ(ExportProblem(file("gross.pdf"), limit), "");

    EXPECT_TRUE(StartOptionsHelp().contains(QString("%1 Millionen Bildpunkte").arg(kMaxPicturePixels / 1'000'000)));
    EXPECT_TRUE(StartOptionsHelp().contains("0.25 bis 8")) << "the number as the parser reads it";
    EXPECT_EQ(filesIn(folder.path()), QStringList{"gross.png"});
}

TEST_F(FileWritingTest, AnImageWithoutMemoryIsANullPictureAndNoCrash)
{
    // Beyond what QImage can address: no memory is taken, the surface stays empty.
    ExportOptions options;
    options.width = 20000;
    options.height = 16;
    options.scale = 8000;
    for (const bool paper : {false, true}) {
        options.paper = paper;
        EXPECT_TRUE(RenderChartImage(form->exportScene(), options).isNull()) << "paper " << paper;
    }
}

TEST_F(FileWritingTest, ANameTheLocaleCouldNotReadIsRefused)
{
    // Bytes invalid in the locale's encoding reach the program as U+FFFD: writing would make a
    // file of another name.
    const QString path = file(QString("karte") + QChar(QChar::ReplacementCharacter) + ".png");
    const Outcome outcome = save(Entry::Render, path);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_TRUE(outcome.message.contains("Zeichenkodierung")) << outcome.message.toStdString();
    EXPECT_EQ(filesIn(folder.path()), QStringList{});
}

// A program whose address space (400 MB) is too small for a picture within the pixel limit
// (10000 x 10000, 400 MB for its pixels alone): it says so in
// German and exits 1, the old file kept; no crash, no word of the disk.
TEST(RenderWithLittleMemory, SaysSoAndKeepsTheOldFile)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer needs an unlimited address space";
#else
    QTemporaryDir folder;
    const QString path = folder.filePath("karte.png");
    writeOld(path);
    QProcess program;
    program.setProgram(STERNKARTE_PROGRAM);
    program.setArguments({"--render", path, "--size", "10000x10000", "--show", "netz"});
    program.setChildProcessModifier([] {
        const rlimit limit{400ull << 20, 400ull << 20}; // the picture alone needs 400 MB
        ::setrlimit(RLIMIT_AS, &limit);
    });
    program.start();
    ASSERT_TRUE(program.waitForFinished(120000));
    const QString error = QString::fromUtf8(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << error.toStdString();
    EXPECT_EQ(program.exitCode(), 1) << error.toStdString();
    EXPECT_TRUE(error.contains("Arbeitsspeicher")) << error.toStdString();
    EXPECT_FALSE(error.contains(QString::fromUtf8("Datenträger"))) << error.toStdString();
    EXPECT_EQ(error.count('\n'), 1) << error.toStdString();
    EXPECT_EQ(contentOf(path), kOldFile);
    EXPECT_EQ(filesIn(folder.path()), QStringList{"karte.png"});
#endif
}
