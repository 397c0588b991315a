#include "app/telescope_link.h"

#include <libindi/baseclient.h>
#include <libindi/basedevice.h>
#include <libindi/indiproperty.h>
#include <libindi/indipropertynumber.h>
#include <libindi/indipropertyswitch.h>
#include <libindi/indipropertytext.h>

#include <QMetaObject>

#include <charconv>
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
} // namespace

// The library's client: its callbacks run on the library's listening thread and hand what they
// read to the link's thread, as copies.
struct TelescopeLink::Client : INDI::BaseClient {
    explicit Client(TelescopeLink* link) : link(link) {}

    TelescopeLink* const link;
    std::mutex mutex;
    std::string chosen; // the mount the link follows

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
            const double raHours = ra->getValue(), decDegrees = dec->getValue();
            const int state = place.getState();
            hand([link = link, device, raHours, decDegrees, state] {
                if (device != link->telescope_)
                    return;
                emit link->positionReported(raHours, decDegrees);
                if (state == link->coordState_)
                    return;
                link->coordState_ = state;
                switch (state) {
                case IPS_BUSY: emit link->replyReported(TelescopeLink::tr("schwenkt")); break;
                case IPS_OK: emit link->replyReported(TelescopeLink::tr("folgt dem Himmel")); break;
                case IPS_IDLE: emit link->replyReported(TelescopeLink::tr("steht")); break;
                default:
                    emit link->replyReported(TelescopeLink::tr("Fehler"));
                    emit link->failed(TelescopeLink::tr("Das Teleskop „%1“ meldet einen Fehler bei der Bewegung.").arg(device));
                }
            });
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
        hand([link = link, reply = QString::fromStdString(text)] { emit link->replyReported(reply); });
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
    : QObject(parent), client_(std::make_unique<Client>(this)), worker_(std::make_unique<Worker>())
{
    client_->setConnectionTimeout(kConnectSeconds, 0);
}

TelescopeLink::~TelescopeLink()
{
    Client* client = client_.get();
    worker_->add([client] {
        if (client->isServerConnected())
            client->disconnectServer();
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
    post([this, client, hostName, port, name = serverName()] {
        if (client->isServerConnected())
            client->disconnectServer();
        client->setServer(hostName.c_str(), static_cast<unsigned>(port));
        const bool up = client->connectServer();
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
    post([this, client] {
        if (client->isServerConnected())
            client->disconnectServer();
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
        emit failed(tr("Die Verbindung zum INDI-Server %1 ist abgebrochen.").arg(serverName()));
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
    }
    Client* client = client_.get();
    post([client, name] {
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
