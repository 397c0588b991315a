#pragma once
// An INDI server with the telescope simulator of Debian's indi-bin, started for one test on a
// free port and stopped when the test ends, passed or failed. Its clients use 127.0.0.1 only.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

class IndiServer {
public:
    static constexpr const char* kServer = "/usr/bin/indiserver";
    static constexpr const char* kSimulator = "/usr/bin/indi_simulator_telescope";

    static bool available() { return QFileInfo(kServer).isExecutable() && QFileInfo(kSimulator).isExecutable(); }

    // A port on the loopback address that nothing listens on now.
    static int freePort()
    {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t size = sizeof address;
        int port = 0;
        if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
            && ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            port = ntohs(address.sin_port);
        ::close(s);
        return port;
    }

    // Whether something accepts connections on 127.0.0.1:port.
    static bool listening(int port)
    {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        const bool up = ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(s);
        return up;
    }

    // Starts the server and waits (at most 5 s) until it listens; started() tells.
    IndiServer() : port_(freePort())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home_.path()); // no saved configuration of the simulator is read or written
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // A local socket of its own (-u), so that servers of tests running side by side never meet;
        // no restarts of a driver that ends (-r 0).
        process_.start(kServer, {"-p", QString::number(port_), "-r", "0", "-u",
                                 home_.path() + "/indiserver", kSimulator});
        if (!process_.waitForStarted(5000))
            return;
        QElapsedTimer clock;
        clock.start();
        while (!listening(port_) && clock.elapsed() < 5000 && process_.state() == QProcess::Running)
            QThread::msleep(50);
        started_ = listening(port_);
    }

    ~IndiServer() { stop(); }
    IndiServer(const IndiServer&) = delete;
    IndiServer& operator=(const IndiServer&) = delete;

    // Ends the server (its driver ends with it, its input closed).
    void stop()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.terminate();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }

    bool started() const { return started_; }
    int port() const { return port_; }

private:
    QTemporaryDir home_;
    QProcess process_;
    int port_ = 0;
    bool started_ = false;
};
