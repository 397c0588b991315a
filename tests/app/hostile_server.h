#pragma once
// The hostile INDI server of tests/support/hostile_indi_server.py, started for one test on a
// free port of 127.0.0.1 and ended when the test ends, passed or failed.

#include "tests/app/indi_server.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>

class HostileServer {
public:
    static bool available() { return !QStandardPaths::findExecutable("python3").isEmpty(); }

    // Starts the server playing `scenario` and waits (at most 5 s) until it listens.
    HostileServer(const QString& scenario, const QString& argument = QString()) : port_(IndiServer::freePort())
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStandardPaths::findExecutable("python3"),
                       {STERNKARTE_HOSTILE_SERVER, QString::number(port_), scenario, argument});
        started_ = process_.waitForStarted(5000) && process_.waitForReadyRead(5000)
                   && process_.readAll().startsWith("listening");
    }
    ~HostileServer() { stop(); }
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    void stop()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.kill();
        process_.waitForFinished(3000);
    }

    bool started() const { return started_; }
    int port() const { return port_; }

private:
    QProcess process_;
    int port_ = 0;
    bool started_ = false;
};
