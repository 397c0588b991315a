#include "app/indi_relay.h"

#include <fcntl.h>
#include <netdb.h>

#include <cerrno>

bool SendAll(int socket, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t sent = ::send(socket, bytes, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        bytes += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

// A TCP connection to host:port within `seconds`, or -1.
int ConnectWithin(const std::string& host, int port, unsigned seconds)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return -1;
    int result = -1;
    for (addrinfo* a = found; a != nullptr && result < 0; a = a->ai_next) {
        const int s = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (s < 0)
            continue;
        const int flags = ::fcntl(s, F_GETFL, 0);
        ::fcntl(s, F_SETFL, flags | O_NONBLOCK);
        bool up = ::connect(s, a->ai_addr, a->ai_addrlen) == 0;
        if (!up && errno == EINPROGRESS) {
            pollfd wait{s, POLLOUT, 0};
            int error = 0;
            socklen_t size = sizeof error;
            up = ::poll(&wait, 1, static_cast<int>(seconds * 1000)) == 1
                 && ::getsockopt(s, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
        }
        if (up) {
            ::fcntl(s, F_SETFL, flags);
            result = s;
        } else {
            ::close(s);
        }
    }
    ::freeaddrinfo(found);
    return result;
}
