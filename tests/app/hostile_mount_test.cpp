// The telescope against a hostile INDI server (tests/support/hostile_indi_server.py): markup in
// its words, a flood of reports, impossible places, oversized and deeply nested elements, a
// mount taken back, and a server that hangs up in the middle of a send. Each wait ends after at
// most 20 s all told per test.
#include "app/telescope_dialog.h"
#include "app/telescope_link.h"
#include "tests/app/hostile_server.h"
#include "tests/support/window_fixture.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

class HostileMountTest : public WindowTest {
protected:
    void SetUp() override
    {
        if (!HostileServer::available())
            GTEST_SKIP() << "python3 is not installed";
        WindowTest::SetUp();
        budget.start();
        form->setMessageShower([this](const QString& text) { messages << text; });
        form->setTelescopeChooser([this](const QStringList& telescopes) {
            offered = telescopes;
            return telescopes.value(0);
        });
        form->setQuestionAsker([](const QString&) { return true; });
    }

    bool waitFor(const std::function<bool()>& done)
    {
        const int left = 20000 - static_cast<int>(budget.elapsed());
        return left > 0 && QTest::qWaitFor(done, left);
    }

    // Connects the window to the server's mount and waits for its first place.
    bool connectTo(const HostileServer& server)
    {
        const int port = server.port();
        form->setTelescopeServerAsker([port](QString& host, int& p) {
            host = "127.0.0.1";
            p = port;
            return true;
        });
        form->connectTelescope();
        if (!waitFor([this] { return form->telescopeReady() && state().mount.on; }))
            return false;
        replies = std::make_unique<QSignalSpy>(form->telescopeLink(), &TelescopeLink::replyReported);
        return true;
    }

    QStringList replyTexts() const
    {
        QStringList texts;
        for (const QList<QVariant>& reply : *replies)
            texts << reply[0].toString();
        return texts;
    }

    QElapsedTimer budget;
    QStringList messages, offered;
    std::unique_ptr<QSignalSpy> replies;
};

// The resident memory of this process, bytes.
long ResidentBytes()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// Watches a named pipe: whoever opens it for reading is seen (and let go at once, so a reader
// that would block forever reads an empty file instead).
class PipeWatch {
public:
    explicit PipeWatch(const QString& path) : path_(path.toStdString())
    {
        made_ = ::mkfifo(path_.c_str(), 0600) == 0;
        thread_ = std::thread([this] {
            for (int i = 0; i < 5000 && !stop_; ++i) {
                const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    opened_ = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(4));
            }
        });
    }
    ~PipeWatch()
    {
        stop_ = true;
        thread_.join();
    }
    bool made() const { return made_; }
    bool opened() const { return opened_; }

private:
    std::string path_;
    bool made_ = false;
    std::atomic<bool> stop_{false}, opened_{false};
    std::thread thread_;
};

TEST_F(HostileMountTest, MarkupFromTheServerIsShownAsTheCharactersItIs)
{
    QTemporaryDir folder;
    const QString pipe = folder.filePath("bild");
    PipeWatch watch(pipe);
    ASSERT_TRUE(watch.made());
    HostileServer server("markup", pipe);
    ASSERT_TRUE(server.started());
    ASSERT_TRUE(connectTo(server));
    const QString device = QString("<b>Fett</b><img src=\"%1\">").arg(pipe);
    EXPECT_EQ(offered, QStringList{device}); // the device name as the server spelled it
    ASSERT_TRUE(waitFor([this] { return form->mountReply().contains("fett"); }));
    const QString reply = QString("[WARNING] <img src=\"%1\"> und <b>fett</b>").arg(pipe);
    EXPECT_EQ(form->mountReply(), reply);

    // The telescope's field of the status bar: plain text, the whole reply in its tooltip.
    QLabel* field = form->mountStatusField();
    ASSERT_NE(field, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(field->textFormat(), Qt::PlainText);
    EXPECT_TRUE(field->text().startsWith("Teleskop: ")) << field->text().toStdString();
    EXPECT_TRUE(field->toolTip().contains(reply.toHtmlEscaped())) << field->toolTip().toStdString();
    EXPECT_FALSE(form->findChild<QLabel*>("Statuszeile")->text().contains("Teleskop"));

    // The window's messages and questions are plain text as well.
    for (const QMessageBox::Icon icon : {QMessageBox::Warning, QMessageBox::Critical}) {
        const std::unique_ptr<QMessageBox> box = PlainMessageBox(icon, "Das Teleskop „" + device + "“", form.get());
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        box->show();
        QApplication::processEvents();
        box->hide();
    }
    // A command goes to the device by its name, and the name stays as it is.
    form->haltTelescope();
    QTest::qWait(200);
    EXPECT_FALSE(watch.opened()) << "a file named by the server was opened";
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
}

TEST_F(HostileMountTest, AFloodOfReportsLeavesTheReticleAtTheLastOne)
{
    HostileServer server("flood");
    ASSERT_TRUE(server.started());
    ASSERT_TRUE(connectTo(server));
    const long before = ResidentBytes();
    const int repaints = form->repaintCount();
    QElapsedTimer flood;
    flood.start();
    const double zoom = state().zoom;
    QTest::keyClick(form.get(), Qt::Key_Plus); // the window takes input during the flood
    EXPECT_GT(state().zoom, zoom);
    ASSERT_TRUE(waitFor([this] { return form->mountReply() == "fertig"; })) << form->mountReply().toStdString();
    QTest::qWait(100); // the last frame
    const long grown = ResidentBytes() - before;
    EXPECT_DOUBLE_EQ(state().mount.raDateHours, 3.25);
    EXPECT_DOUBLE_EQ(state().mount.decDateDegrees, 42.5);
    // Reports are painted once a frame at most (16 ms), never once each; the zoom paints once.
    EXPECT_LE(form->repaintCount() - repaints, flood.elapsed() / 16 + 3);
#if !defined(__SANITIZE_ADDRESS__)
    // (AddressSanitizer keeps freed memory in quarantine, so the resident size says nothing there.)
    EXPECT_LT(grown, 10L << 20) << grown / 1024 << " KB";
#else
    (void)grown;
#endif
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
}

TEST_F(HostileMountTest, ImpossiblePlacesAreRefusedAndTheLastGoodOneKept)
{
    // The server reports 5h, +20 deg, then nan, inf, -inf, +-1e308, 25 h, 91 and -100 deg.
    HostileServer server("impossible");
    ASSERT_TRUE(server.started());
    ASSERT_TRUE(connectTo(server));
    ASSERT_TRUE(waitFor([this] { return form->mountReply() == "fertig"; })) << form->mountReply().toStdString();
    QTest::qWait(100);
    EXPECT_TRUE(state().mount.on);
    EXPECT_DOUBLE_EQ(state().mount.raDateHours, 5.0);
    EXPECT_DOUBLE_EQ(state().mount.decDateDegrees, 20.0);
    EXPECT_EQ(replyTexts().count("meldet einen unmöglichen Ort; der letzte gültige bleibt"), 1)
        << replyTexts().join(" | ").toStdString();
    EXPECT_TRUE(form->statusLineText().contains("Teleskop: 5h0'0\", 20°0'0\"")) << form->statusLineText().toStdString();
}

TEST_F(HostileMountTest, OversizedAndNestedElementsAreDroppedWithoutPrinting)
{
    // Standard error goes to a file for the test: the client library prints what it cannot read.
    QTemporaryDir folder;
    const QByteArray errors = folder.filePath("stderr").toLocal8Bit();
    std::fflush(stderr);
    const int saved = ::dup(2);
    const int file = ::open(errors.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    ::dup2(file, 2);
    ::close(file);
    bool done = false;
    {
        HostileServer server("oversize");
        if (server.started() && connectTo(server))
            done = waitFor([this] { return form->mountReply() == "fertig"; });
    }
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    ASSERT_TRUE(done) << form->mountReply().toStdString();
    struct stat written {};
    ASSERT_EQ(::stat(errors.constData(), &written), 0);
    EXPECT_LT(written.st_size, 16 * 1024);
    EXPECT_EQ(replyTexts().count("Der INDI-Server hat eine übergroße Meldung geschickt; sie wurde verworfen."), 1)
        << replyTexts().join(" | ").left(2000).toStdString();
    EXPECT_TRUE(form->telescopeReady());
}

TEST_F(HostileMountTest, AMountTheServerTakesBackIsGone)
{
    for (const char* what : {"property", "device"}) {
        HostileServer server("delete", what);
        ASSERT_TRUE(server.started()) << what;
        ASSERT_TRUE(connectTo(server)) << what;
        form->haltTelescope(); // the server deletes on the next command
        ASSERT_TRUE(waitFor([this] { return !state().mount.on; })) << what;
        EXPECT_TRUE(form->mountReply().endsWith("ist fort: der Server hat das Teleskop abgemeldet"))
            << form->mountReply().toStdString();
        EXPECT_FALSE(form->telescopeReady()) << what;
        EXPECT_FALSE(action("haltTelescope")->isEnabled()) << what;
        form->disconnectTelescope();
        ASSERT_TRUE(waitFor([this] { return !form->telescopeLink()->serverUp(); }));
    }
}

TEST_F(HostileMountTest, AServerThatHangsUpDuringASendCannotEndTheProgram)
{
    HostileServer server("hangup");
    ASSERT_TRUE(server.started());
    ASSERT_TRUE(connectTo(server));
    // Commands sent in bursts: the server resets the connection at the first, the rest are
    // written to a connection that is gone.
    TelescopeLink* link = form->telescopeLink();
    for (int round = 0; round < 40 && link->serverUp(); ++round) {
        for (int i = 0; i < 30; ++i)
            link->slewTo(4.0, 10.0);
        QTest::qWait(25);
    }
    ASSERT_TRUE(waitFor([this] { return !messages.isEmpty(); }));
    EXPECT_EQ(messages.front(), QString("Die Verbindung zum INDI-Server 127.0.0.1:%1 ist abgebrochen. Das Teleskop "
                                        "bewegt sich womöglich noch.").arg(server.port()));
    EXPECT_FALSE(form->telescopeReady());
}

} // namespace
