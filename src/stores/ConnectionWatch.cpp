// SPDX-License-Identifier: GPL-3.0-or-later
#include "stores/ConnectionWatch.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#if defined(Q_OS_UNIX)
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace records {

namespace {

// A socket of our own for the connection's (closed with it), closed, and
// shut: where sockets are file descriptors. Elsewhere no connection is
// watched, and a hung server is left to the connection's own time-outs.
int duplicate(int socket)
{
#if defined(Q_OS_UNIX)
    return socket >= 0 ? ::fcntl(socket, F_DUPFD_CLOEXEC, 0) : -1;
#else
    (void)socket;
    return -1;
#endif
}

void closeSocket(int socket)
{
#if defined(Q_OS_UNIX)
    if (socket >= 0)
        ::close(socket);
#else
    (void)socket;
#endif
}

void shutSocket(int socket)
{
#if defined(Q_OS_UNIX)
    ::shutdown(socket, SHUT_RDWR);
#else
    (void)socket;
#endif
}

}  // namespace

int connectionSocket(const QSqlDatabase& database)
{
#if !defined(Q_OS_UNIX)
    (void)database;
    return -1;
#else
    if (!database.driver())
        return -1;
    const QVariant handle = database.driver()->handle();
    // The driver's handle is libpq's connection (PGconn, a typedef of pg_conn).
    if (!handle.isValid()
        || (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return -1;
    void* connection = *static_cast<void* const*>(handle.constData());
    // libpq is already loaded by Qt's driver; it is looked up there rather
    // than linked, so that the program never needs it without a class server.
    static const auto socketOf = [] {
        void* libpq = dlopen("libpq.so.5", RTLD_NOW | RTLD_NOLOAD);
        return libpq ? reinterpret_cast<int (*)(const void*)>(dlsym(libpq, "PQsocket")) : nullptr;
    }();
    return connection && socketOf ? socketOf(connection) : -1;
#endif
}

ConnectionWatch::~ConnectionWatch()
{
    forget();
}

void ConnectionWatch::watch(const QSqlDatabase& database)
{
    const int socket = connectionSocket(database);
    std::lock_guard lock(mutex_);
    closeSocket(socket_);
    socket_ = duplicate(socket);
    shut_ = false;
    if (cutForGood_)
        shut();
}

void ConnectionWatch::forget()
{
    std::lock_guard lock(mutex_);
    closeSocket(socket_);
    socket_ = -1;
    shut_ = false;
}

bool ConnectionWatch::cutOff()
{
    std::lock_guard lock(mutex_);
    cutForGood_ = true;
    return shut();
}

bool ConnectionWatch::cutOnce()
{
    std::lock_guard lock(mutex_);
    return shut();
}

bool ConnectionWatch::shut()
{
    if (socket_ < 0 || shut_)
        return false;
    shutSocket(socket_);
    shut_ = true;
    return true;
}

}  // namespace records
