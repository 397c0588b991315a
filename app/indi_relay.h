#pragma once
// The relay between an INDI server and the INDI client library, on the loopback: the library
// connects to it and gets only what IndiStreamFilter lets through. Plain sockets, no Qt.

#include "app/indi_stream_filter.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// Sends all of `size` bytes on a socket (never raising SIGPIPE); false when the peer is gone.
bool SendAll(int socket, const char* bytes, std::size_t size);
// A TCP connection to host:port within `seconds`; the socket, or -1.
int ConnectWithin(const std::string& host, int port, unsigned seconds);

// The relay between the server and the client library, on the loopback: the library connects to
// it, and it hands on to the library only what IndiStreamFilter lets through; what the library
// sends goes to the server as it is. It runs on a thread of its own; a server that hangs up ends
// the library's connection as well.
class IndiRelay {
public:
    ~IndiRelay() { stop(); }

    // Connects to the server and listens for the library; false when the server cannot be reached.
    bool open(const std::string& host, int port, unsigned seconds)
    {
        stop();
        server_ = ConnectWithin(host, port, seconds);
        if (server_ < 0)
            return false;
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::listen(listener_, 1) != 0
            || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0
            || ::pipe2(wake_, O_CLOEXEC) != 0) {
            stop();
            return false;
        }
        port_ = ntohs(address.sin_port);
        stopping_ = false;
        thread_ = std::thread([this] { run(); });
        return true;
    }

    int port() const { return port_; }

    // Ends the relay and closes both sides.
    void stop()
    {
        stopping_ = true;
        if (wake_[1] >= 0) {
            const char byte = 0;
            [[maybe_unused]] const ssize_t written = ::write(wake_[1], &byte, 1);
        }
        for (int s : {server_, library_.load()})
            if (s >= 0)
                ::shutdown(s, SHUT_RDWR);
        if (thread_.joinable())
            thread_.join();
        if (library_ >= 0)
            ::close(library_);
        library_ = -1;
        for (int* fd : {&server_, &listener_, &wake_[0], &wake_[1]}) {
            if (*fd >= 0)
                ::close(*fd);
            *fd = -1;
        }
    }

    // Called on the relay's thread with the reasons of elements dropped (IndiStreamFilter::Drop).
    std::function<void(unsigned)> dropped;

private:
    void run()
    {
        // The library connects right after open(); a library that never does is given up.
        pollfd waitForLibrary[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(waitForLibrary, 2, 5000) != 1 || (waitForLibrary[0].revents & POLLIN) == 0)
            return;
        library_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (library_ < 0)
            return;
        IndiStreamFilter filter;
        std::string passed;
        std::vector<char> buffer(64 * 1024);
        while (!stopping_) {
            pollfd fds[3] = {{server_, POLLIN, 0}, {library_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
            if (::poll(fds, 3, -1) < 0) {
                if (errno == EINTR)
                    continue;
                break;
            }
            if (fds[2].revents != 0)
                break;
            if (fds[0].revents != 0) {
                const ssize_t got = ::recv(server_, buffer.data(), buffer.size(), 0);
                if (got <= 0)
                    break;
                passed.clear();
                filter.feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)), passed);
                if (const unsigned drops = filter.takeDrops(); drops != 0 && dropped)
                    dropped(drops);
                if (!passed.empty() && !SendAll(library_, passed.data(), passed.size()))
                    break;
            }
            if (fds[1].revents != 0) {
                const ssize_t got = ::recv(library_, buffer.data(), buffer.size(), 0);
                if (got <= 0 || !SendAll(server_, buffer.data(), static_cast<std::size_t>(got)))
                    break;
            }
        }
        // Either side gone: the other learns it at once.
        ::shutdown(library_, SHUT_RDWR);
        ::shutdown(server_, SHUT_RDWR);
    }

    int server_ = -1, listener_ = -1;
    std::atomic<int> library_{-1};
    int wake_[2] = {-1, -1};
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

// The library's client: its callbacks run on the library's listening thread and hand what they
