// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace records {

// How slow a code's hash is: Blowfish's cost, each step twice as slow
// (8 takes some 15 ms of one core to check here, well under the 50 ms a
// sign-in may cost the server on a slower one).
inline constexpr int kCodeHashCost = 8;
// Wrong codes in a row before a pupil's sign-in is refused for a while: a
// minute, twice as long after each further round, up to a quarter hour.
inline constexpr int kWrongCodesBeforeLock = 5;
inline constexpr int kFirstLockSeconds = 60;
inline constexpr int kLongestLockSeconds = 15 * 60;
// How long after a sign-in with the server reachable the pupil's work counts
// as done in that sign-in (the computer may sign the pupil in again without
// the server within it), and how long after that window the computer may
// still send the work done in it.
inline constexpr int kOfflineWindowHours = 12;
inline constexpr int kSendAfterWindowDays = 30;
// How far the time of a piece of work may lie outside its sign-in's window,
// for the difference between a computer's clock and the server's.
inline constexpr int kClockSlackMinutes = 15;

// The server's step to records version 17: pupils sign in with a code of
// six digits that only the server checks. The codes are kept as slow salted
// hashes that no role but the owner reads; a sign-in returns a session
// secret, which binds one connection to the pupil for reading and adding
// their work, and an offline token, which binds a connection for adding the
// pupil's work timed in the sign-in's window; both are kept only hashed.
// The binding holds for the connection that made it alone: it is a row of
// the owner's keyed by the connection's process with a random value that
// only the connection's own setting holds (gone with DISCARD ALL and with
// the connection).
QStringList pupilSignInStep();

// The server's step to records version 18: the key a computer keeps a
// pupil's records under while the pupil is signed out, one per pupil and
// computer, handed only to a connection bound by that pupil's session on
// that computer; and, per pupil, the problems that arrived later than the
// clocks' difference allows after they were done (done without the server).
QStringList keptCopyStep();

}  // namespace records
