#pragma once
// The connection to a telescope mount through an INDI server: the one place of the program that
// speaks INDI (through the client library of the INDI project). The rest of the program knows
// only a mount at a right ascension and declination of date.
//
// Nothing here blocks the window's thread: connecting, sending and disconnecting run one after
// the other on the link's own thread, the library listens on a thread of its own, and every
// answer comes back as a signal on the thread the link lives in (queued).
//
// The server is not trusted: the library reads it through a relay that lets through only whole
// elements of the kinds read here, of bounded size and depth (IndiStreamFilter); a flood of
// reports reaches the window as the newest place, one call at a time; impossible places are
// refused; binary attachments are never asked for.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class IndiRelay;

class TelescopeLink : public QObject {
    Q_OBJECT
public:
    explicit TelescopeLink(QObject* parent = nullptr);
    ~TelescopeLink() override; // disconnects and waits for its threads

    // Connects to the INDI server at host:port (ends a connection there is first). Answers with
    // serverConnected, then telescopesOffered as the server names its mounts; or with failed
    // within about 3 s when no server answers or it refuses.
    void connectToServer(const QString& host, int port);
    // Ends the connection; answers with disconnected.
    void disconnectFromServer();
    // Connects the server's mount of that name and follows its place (positionReported).
    void chooseTelescope(const QString& device);

    // The chosen mount's commands; the place is of date (hours, degrees). Nothing happens
    // without a chosen mount.
    void slewTo(double raHours, double decDegrees); // goto, tracking there
    void syncTo(double raHours, double decDegrees); // the mount takes this as where it points
    void halt();                                    // stops every motion at once

    bool serverUp() const { return serverUp_; }
    bool parked() const { return parked_; } // the chosen mount reports itself parked (a goto unparks it)
    const QString& telescope() const { return telescope_; }
    const QStringList& telescopes() const { return telescopes_; }
    QString serverName() const { return host_ + ":" + QString::number(port_); }

signals:
    void serverConnected();
    void telescopesOffered(const QStringList& names);
    // The chosen mount's newest place of date as it reports it (reports that come faster than
    // they are taken are merged into the newest); never a place that is not finite or outside
    // 0-24 h, -90 to +90 degrees.
    void positionReported(double raHours, double decDegrees);
    // The mount's reply in German words ("schwenkt", "folgt dem Himmel", a message of its own).
    void replyReported(const QString& reply);
    // A German message: no server, refused, the connection dropped, the mount reports an alert.
    void failed(const QString& message);
    void disconnected();
    // The server took back the chosen mount or its place: there is no mount any more.
    void mountGone(const QString& device);

private:
    struct Client;
    struct Worker;
    void post(std::function<void()> job);
    void takeDevice(const QString& device, bool telescope);
    void takeServerLoss(int exitCode);

    std::unique_ptr<Client> client_;
    std::unique_ptr<IndiRelay> relay_;
    std::unique_ptr<Worker> worker_;
    bool serverUp_ = false;
    bool parked_ = false;
    bool lostWhileConnecting_ = false; // the server hung up before the connection was taken
    QString host_;
    int port_ = 0;
    QString telescope_;
    QStringList telescopes_;
    int coordState_ = -1; // the last state of the mount's place, to report changes only
    bool oversizeSaid_ = false; // an oversized element was reported in this connection
    friend struct Client;
};
