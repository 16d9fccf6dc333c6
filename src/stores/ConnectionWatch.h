// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <mutex>

class QSqlDatabase;

namespace records {

// The socket of a class-server connection that a worker thread waits on,
// watched from another thread: cutting it off ends the wait at once with an
// error (a server that hangs answers nothing, and Qt's PostgreSQL driver
// has no time-out of its own). A connection watched after the cut is cut
// at once. Thread-safe.
class ConnectionWatch {
public:
    ConnectionWatch() = default;
    ~ConnectionWatch();
    ConnectionWatch(const ConnectionWatch&) = delete;
    ConnectionWatch& operator=(const ConnectionWatch&) = delete;

    // Watches the connection's socket (on the thread that uses it, as soon
    // as it is made); a connection that is not a server's is not watched.
    void watch(const QSqlDatabase& database);
    // Stops watching, before the connection closes.
    void forget();
    // Shuts the watched socket, and any watched later; false when none was
    // watched.
    bool cutOff();
    // Shuts the watched socket once; later ones are watched as usual.
    bool cutOnce();

private:
    // Shuts the watched socket unless it is shut already; the mutex is held.
    bool shut();

    std::mutex mutex_;
    int socket_ = -1;  // a descriptor of our own, so that it never names another file
    bool shut_ = false;
    bool cutForGood_ = false;
};

// The socket under a Qt PostgreSQL connection (libpq's PQsocket); -1 for
// another kind of connection.
int connectionSocket(const QSqlDatabase& database);

}  // namespace records
