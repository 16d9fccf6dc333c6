// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Activity.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace records {

// The queue of a class's records file: what is written on this computer
// waits there, in order, until the class server has it. The queue's table
// has its own schema version, kept beside the records' own, and is brought
// up to date when the file is opened for a class.

// The newest version of the queue this program reads and writes.
inline constexpr int kQueueVersion = 8;

// Makes the queue in an open records file, or brings it up to date; false
// with the reason when it cannot be (a queue of a newer version among them).
// Entries another version of the program set aside are queued again.
bool prepareQueue(QSqlDatabase& database, QString& error);

// The queue's version in an open file: its own table; a queue made before
// it had one (version 1's table alone) is of version 1; none is 0; -1 with
// the reason when it cannot be read.
int queueVersion(QSqlDatabase& database, QString& error);
// The statements that take a queue of version `from` to version `to`.
QStringList queueSteps(int from, int to);

// One queued entry: a problem (by its uid), or a lesson mark ("lesson" for a
// lesson done, "lesson-started", "lesson-passed").
struct QueuedEntry {
    qlonglong seq = 0;
    QString kind;
    QString uid;
    QString pupil;
    int lesson = 0;
    qlonglong atMs = 0;
    // An activity entry's problem and digit position (its kind in `uid`).
    QString multiplicand;
    int multiplier = 0;
    int position = 0;
    // An assignment try's problems worked of those posed (the assignment
    // in `uid`).
    int worked = 0;
    int posed = 0;
    // The offline token of the sign-in the entry was done in; empty for
    // an entry queued before pupils signed in here, or by a teacher.
    QString signIn;
};

// Queues that the pupil did an assignment (its id in the entry's uid).
bool queueAssignmentDone(QSqlDatabase& database, const QString& pupil, std::int64_t assignment, qlonglong atMs,
                         QString& error);

// Queues that the pupil came to the end of an assignment with `worked` of
// the `posed` problems worked.
bool queueAssignmentTried(QSqlDatabase& database, const QString& pupil, std::int64_t assignment, int worked, int posed,
                          qlonglong atMs, QString& error);

// Queues what the pupil is doing now, to be sent unless it has waited
// longer than kActivitySeconds.
bool queueActivity(QSqlDatabase& database, const QString& pupil, const Activity& activity, qlonglong atMs,
                   QString& error);

// Queues a problem or a lesson mark, inside the caller's transaction.
bool queueProblem(QSqlDatabase& database, const QString& uid, const QString& pupil, QString& error);
bool queueLessonMark(QSqlDatabase& database, const QString& kind, const QString& pupil, int lesson, qlonglong atMs,
                     QString& error);

// The first entries in the queue, at most `limit`, oldest first, without
// those set aside; none when it is empty or cannot be read.
std::vector<QueuedEntry> firstQueued(QSqlDatabase& database, int limit);

// An entry the server refused for what it holds, with the server's reason.
struct SetAside {
    qlonglong seq = 0;
    QString reason;
};
// After a batch up to `seq` reached the server: the entries it refused are
// set aside (kept in the queue with the reason and this program's version,
// and not sent again by this version), the others taken from the queue.
// One transaction.
bool settleQueued(QSqlDatabase& database, qlonglong seq, const std::vector<SetAside>& refused, QString& error);
// Sets aside every entry of the pupil still waiting (of every pupil for an
// empty name), with `reason`.
bool setAsidePupil(QSqlDatabase& database, const QString& pupil, const QString& reason, QString& error);
// How many of the pupil's entries are set aside (every pupil's for an empty name).
int setAsideCount(QSqlDatabase& database, const QString& pupil, QString& error);

}  // namespace records
