#include "app/telescope_link.h"

#include <libindi/baseclient.h>
#include <libindi/basedevice.h>
#include <libindi/indiproperty.h>
#include <libindi/indipropertynumber.h>
#include <libindi/indipropertyswitch.h>
#include <libindi/indipropertytext.h>

#include "app/indi_relay.h"
#include "app/indi_stream_filter.h"
#include "core/mount_place.h"

#include <QMetaObject>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <charconv>
#include <csignal>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace {
constexpr const char* kCoordinates = "EQUATORIAL_EOD_COORD"; // the place of date, hours and degrees
constexpr int kTelescopeInterface = 1;                       // the bit of DRIVER_INTERFACE for mounts
constexpr unsigned kConnectSeconds = 2;                       // the wait for a server that does not answer
constexpr std::size_t kLongestReply = 300;                    // bytes of a driver's message shown

// A new value of one switch of a device's property, the one element alone (a driver sets a
// one-of-many switch by it and turns the others off); built here, so the library's copy of the
// property, which its listening thread updates, is never touched.
void SendSwitch(INDI::BaseClient& client, const std::string& device, const char* property, const char* element)
{
    INDI::PropertySwitch vector(1);
    vector.setName(property);
    (&vector)->setDeviceName(device.c_str());
    vector[0].setName(element);
    vector[0].setState(ISS_ON);
    client.sendNewSwitch(vector);
}

// A new place of date for a mount's EQUATORIAL_EOD_COORD, built the same way.
void SendPlace(INDI::BaseClient& client, const std::string& device, double raHours, double decDegrees)
{
    INDI::PropertyNumber place(2);
    place.setName(kCoordinates);
    (&place)->setDeviceName(device.c_str());
    place[0].setName("RA");
    place[0].setValue(raHours);
    place[1].setName("DEC");
    place[1].setValue(decDegrees);
    client.sendNewNumber(place);
}

// Sends all of `bytes`; false when the other side is gone. Never raises SIGPIPE.
} // namespace

// read to the link's thread, as copies.
struct TelescopeLink::Client : INDI::BaseClient {
    explicit Client(TelescopeLink* link) : link(link) {}

    TelescopeLink* const link;
    std::mutex mutex;
    std::string chosen; // the mount the link follows
    struct Place {
        double raHours = 0, decDegrees = 0;
        int state = -1;
    };
    Place newest;              // the newest possible place reported
    bool placePending = false; // a call to take `newest` is on its way to the link's thread
    bool impossibleSaid = false;

    std::string chosenDevice()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return chosen;
    }

    void hand(std::function<void()> call) { QMetaObject::invokeMethod(link, std::move(call), Qt::QueuedConnection); }

    void newProperty(INDI::Property property) override { read(property); }
    void updateProperty(INDI::Property property) override { read(property); }

    void read(INDI::Property property)
    {
        const QString device = QString::fromUtf8(property.getDeviceName());
        if (property.isNameMatch("DRIVER_INFO")) {
            INDI::PropertyText info(property);
            const auto* interfaces = info.findWidgetByName("DRIVER_INTERFACE");
            int bits = 0;
            if (interfaces != nullptr) {
                const char* text = interfaces->getText();
                std::from_chars(text, text + std::strlen(text), bits);
            }
            hand([link = link, device, bits] { link->takeDevice(device, (bits & kTelescopeInterface) != 0); });
            return;
        }
        if (chosenDevice() != property.getDeviceName())
            return;
        if (property.isNameMatch(kCoordinates)) {
            INDI::PropertyNumber place(property);
            const auto* ra = place.findWidgetByName("RA");
            const auto* dec = place.findWidgetByName("DEC");
            if (ra == nullptr || dec == nullptr)
                return;
            takePlace(device, ra->getValue(), dec->getValue(), place.getState());
        } else if (property.isNameMatch("CONNECTION") && property.getState() == IPS_ALERT) {
            hand([link = link, device] {
                emit link->failed(TelescopeLink::tr("Das Teleskop „%1“ lässt sich nicht verbinden.").arg(device));
            });
        } else if (property.isNameMatch("TELESCOPE_PARK")) {
            INDI::PropertySwitch park(property);
            const auto* parked = park.findWidgetByName("PARK");
            const bool isParked = parked != nullptr && parked->getState() == ISS_ON;
            hand([link = link, isParked] { link->parked_ = isParked; });
        } else if (property.isNameMatch("TELESCOPE_ABORT_MOTION") && property.getState() == IPS_OK) {
            hand([link = link] { emit link->replyReported(TelescopeLink::tr("angehalten")); });
        }
    }

    // A place as the mount reports it: an impossible one is refused (said once), a possible one
    // waits as the newest; the link's thread takes only the newest, so a flood of reports makes
    // one call at a time, never a queue.
    void takePlace(const QString& device, double raHours, double decDegrees, int state)
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            if (!PossibleMountPlace(raHours, decDegrees)) {
                if (impossibleSaid)
                    return;
                impossibleSaid = true;
            } else {
                newest = {raHours, decDegrees, state};
                if (placePending)
                    return;
                placePending = true;
            }
        }
        if (!PossibleMountPlace(raHours, decDegrees)) {
            hand([link = link, device] {
                if (device == link->telescope_)
                    emit link->replyReported(TelescopeLink::tr("meldet einen unmöglichen Ort; der letzte gültige bleibt"));
            });
            return;
        }
        hand([this, device] {
            Place place;
            {
                const std::lock_guard<std::mutex> lock(mutex);
                place = newest;
                placePending = false;
            }
            if (device != link->telescope_)
                return;
            emit link->positionReported(place.raHours, place.decDegrees);
            if (place.state == link->coordState_)
                return;
            link->coordState_ = place.state;
            switch (place.state) {
            case IPS_BUSY: emit link->replyReported(TelescopeLink::tr("schwenkt")); break;
            case IPS_OK: emit link->replyReported(TelescopeLink::tr("folgt dem Himmel")); break;
            case IPS_IDLE: emit link->replyReported(TelescopeLink::tr("steht")); break;
            default:
                emit link->replyReported(TelescopeLink::tr("Fehler"));
                emit link->failed(TelescopeLink::tr("Das Teleskop „%1“ meldet einen Fehler bei der Bewegung.").arg(device));
            }
        });
    }

    // The server takes back the mount's place or the whole mount.
    void removeProperty(INDI::Property property) override
    {
        if (chosenDevice() == property.getDeviceName() && property.isNameMatch(kCoordinates))
            handMountGone(QString::fromUtf8(property.getDeviceName()));
    }
    void removeDevice(INDI::BaseDevice device) override
    {
        if (chosenDevice() == device.getDeviceName())
            handMountGone(QString::fromUtf8(device.getDeviceName()));
    }
    void handMountGone(const QString& device)
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            chosen.clear();
        }
        hand([link = link, device] {
            if (device != link->telescope_)
                return;
            link->telescope_.clear();
            link->telescopes_.removeAll(device);
            link->coordState_ = -1;
            emit link->mountGone(device);
        });
    }

    void newMessage(INDI::BaseDevice device, int messageId) override
    {
        if (chosenDevice() != device.getDeviceName())
            return;
        // "timestamp: text": the driver's own words after the time it gives.
        std::string text = device.messageQueue(static_cast<std::size_t>(messageId));
        const std::size_t colon = text.find(": ");
        if (colon != std::string::npos)
            text.erase(0, colon + 2);
        if (text.rfind("[INFO] ", 0) == 0) // a plain report; warnings and errors keep their mark
            text.erase(0, 7);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0)
            text.pop_back(); // the library ends a message with a blank
        if (text.size() > kLongestReply) // the status line shows a line, never a page
            text.resize(kLongestReply);
        hand([link = link, reply = QString::fromUtf8(text.data(), static_cast<int>(text.size()))] {
            emit link->replyReported(reply);
        });
    }

    void serverDisconnected(int exitCode) override
    {
        hand([link = link, exitCode] { link->takeServerLoss(exitCode); });
    }
};

// The link's own thread: runs the jobs that touch the network one after the other.
struct TelescopeLink::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    std::thread thread{[this] { run(); }};

    void run()
    {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                if (jobs.empty())
                    return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            job();
        }
    }
    void add(std::function<void()> job)
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            jobs.push_back(std::move(job));
        }
        wake.notify_one();
    }
    void stop()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        thread.join();
    }
};

TelescopeLink::TelescopeLink(QObject* parent)
    : QObject(parent), client_(std::make_unique<Client>(this)), relay_(std::make_unique<IndiRelay>()),
      worker_(std::make_unique<Worker>())
{
    // A server that hangs up while something is sent to it must not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    client_->setConnectionTimeout(kConnectSeconds, 0);
    relay_->dropped = [this](unsigned drops) {
        if ((drops & (IndiStreamFilter::TooLarge | IndiStreamFilter::TooDeep)) == 0)
            return;
        QMetaObject::invokeMethod(this, [this] {
            if (oversizeSaid_)
                return;
            oversizeSaid_ = true;
            emit replyReported(tr("Der INDI-Server hat eine übergroße Meldung geschickt; sie wurde verworfen."));
        }, Qt::QueuedConnection);
    };
}

TelescopeLink::~TelescopeLink()
{
    Client* client = client_.get();
    IndiRelay* relay = relay_.get();
    worker_->add([client, relay] {
        if (client->isServerConnected())
            client->disconnectServer();
        relay->stop();
    });
    worker_->stop(); // the jobs waiting run first, the disconnection last
}

void TelescopeLink::post(std::function<void()> job) { worker_->add(std::move(job)); }

void TelescopeLink::connectToServer(const QString& host, int port)
{
    host_ = host;
    port_ = port;
    serverUp_ = false;
    lostWhileConnecting_ = false;
    telescope_.clear();
    telescopes_.clear();
    coordState_ = -1;
    parked_ = false;
    {
        const std::lock_guard<std::mutex> lock(client_->mutex);
        client_->chosen.clear();
    }
    Client* client = client_.get();
    const std::string hostName = host.toStdString();
    oversizeSaid_ = false;
    IndiRelay* relay = relay_.get();
    post([this, client, relay, hostName, port, name = serverName()] {
        if (client->isServerConnected())
            client->disconnectServer();
        relay->stop();
        // The library speaks to the relay, the relay to the server.
        bool up = relay->open(hostName, port, kConnectSeconds);
        if (up) {
            client->setServer("127.0.0.1", static_cast<unsigned>(relay->port()));
            up = client->connectServer();
        }
        QMetaObject::invokeMethod(this, [this, up, name] {
            if (name != serverName())
                return; // a later connection was asked for meanwhile
            // A server that takes the connection and hangs up at once refuses it as well.
            serverUp_ = up && !lostWhileConnecting_;
            if (serverUp_)
                emit serverConnected();
            else
                emit failed(tr("Keine Verbindung zum INDI-Server %1: dort läuft kein Server, oder er lehnt die "
                               "Verbindung ab.").arg(name));
        }, Qt::QueuedConnection);
    });
}

void TelescopeLink::disconnectFromServer()
{
    serverUp_ = false;
    telescope_.clear();
    {
        const std::lock_guard<std::mutex> lock(client_->mutex);
        client_->chosen.clear();
    }
    Client* client = client_.get();
    IndiRelay* relay = relay_.get();
    post([this, client, relay] {
        if (client->isServerConnected())
            client->disconnectServer();
        relay->stop();
        QMetaObject::invokeMethod(this, [this] { emit disconnected(); }, Qt::QueuedConnection);
    });
}

void TelescopeLink::takeDevice(const QString& device, bool telescope)
{
    if (!telescope || telescopes_.contains(device))
        return;
    telescopes_ << device;
    emit telescopesOffered(telescopes_);
}

void TelescopeLink::takeServerLoss(int exitCode)
{
    if (exitCode == 0)
        return; // a disconnection asked for here, already answered where it was asked for
    const bool wasUp = serverUp_;
    lostWhileConnecting_ = !wasUp;
    serverUp_ = false;
    telescope_.clear();
    if (wasUp)
        emit failed(tr("Die Verbindung zum INDI-Server %1 ist abgebrochen. Das Teleskop bewegt sich womöglich noch.")
                        .arg(serverName()));
    if (wasUp)
        emit disconnected();
}

void TelescopeLink::chooseTelescope(const QString& device)
{
    telescope_ = device;
    coordState_ = -1;
    const std::string name = device.toStdString();
    {
        const std::lock_guard<std::mutex> lock(client_->mutex);
        client_->chosen = name;
        client_->impossibleSaid = false;
    }
    Client* client = client_.get();
    post([client, name] {
        client->setBLOBMode(B_NEVER, name.c_str()); // images and other attachments are never asked for
        client->connectDevice(name.c_str());
        // A mount connected before reports its place only when it moves: read the last one.
        INDI::BaseDevice device = client->getDevice(name.c_str());
        if (device.isValid()) {
            INDI::Property place = device.getProperty(kCoordinates);
            if (place.isValid())
                client->read(place);
        }
    });
}

void TelescopeLink::slewTo(double raHours, double decDegrees)
{
    if (telescope_.isEmpty())
        return;
    Client* client = client_.get();
    const bool parked = parked_;
    post([client, name = telescope_.toStdString(), raHours, decDegrees, parked] {
        if (parked)
            SendSwitch(*client, name, "TELESCOPE_PARK", "UNPARK");
        SendSwitch(*client, name, "ON_COORD_SET", "TRACK");
        SendPlace(*client, name, raHours, decDegrees);
    });
}

void TelescopeLink::syncTo(double raHours, double decDegrees)
{
    if (telescope_.isEmpty())
        return;
    Client* client = client_.get();
    post([client, name = telescope_.toStdString(), raHours, decDegrees] {
        SendSwitch(*client, name, "ON_COORD_SET", "SYNC");
        SendPlace(*client, name, raHours, decDegrees);
        SendSwitch(*client, name, "ON_COORD_SET", "TRACK");
    });
}

void TelescopeLink::halt()
{
    if (telescope_.isEmpty())
        return;
    Client* client = client_.get();
    post([client, name = telescope_.toStdString()] {
        SendSwitch(*client, name, "TELESCOPE_ABORT_MOTION", "ABORT");
    });
}
