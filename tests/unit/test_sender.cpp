// SPDX-License-Identifier: GPL-3.0-or-later
// The class sender's ways, without a server: a transport that does as each
// test says and a clock that moves only when the sender waits.
#include "stores/SenderLoop.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <set>

namespace {

using records::QueuedEntry;
using records::SenderTime;
using records::SetAside;
using namespace std::chrono_literals;

// The time the sender has waited, and what it waited for; once `stopAfter`
// waits have passed the sender is told to stop (with nothing more to send).
class FakeClock final : public records::SenderClock {
public:
    SenderTime now() const override { return now_; }
    void wait(records::SenderControl& control, std::unique_lock<std::mutex>&,
              std::chrono::milliseconds lasting) override
    {
        if (atWait)
            atWait(control);
        if (control.woken || control.stopping)
            return;
        connectedWhileWaiting.push_back(transport && transport->connected());
        waits.push_back(lasting);
        now_ += lasting;
        if (static_cast<int>(waits.size()) >= stopAfter) {
            control.stopping = true;
            control.deadline = now_;
        }
    }
    void pass(std::chrono::milliseconds time) { now_ += time; }

    std::vector<std::chrono::milliseconds> waits;
    int stopAfter = 1;
    // Called as each wait begins (to wake the sender, as the program would).
    std::function<void(records::SenderControl&)> atWait;
    // The transport whose connection is looked at during each wait.
    const records::SenderTransport* transport = nullptr;
    std::vector<bool> connectedWhileWaiting;

private:
    SenderTime now_{};
};

// A queue of entries and a server whose answers each test sets.
class FakeTransport final : public records::SenderTransport {
public:
    explicit FakeTransport(FakeClock& clock)
        : clock_(clock)
    {
    }
    void queue(int count)
    {
        for (int n = 0; n < count; ++n) {
            QueuedEntry entry;
            entry.seq = ++lastSeq_;
            entry.kind = QStringLiteral("lesson");
            entry.pupil = QStringLiteral("Ada");
            queued.push_back(entry);
        }
    }

    bool openQueue(QString&) override { return true; }
    std::vector<QueuedEntry> waiting(int limit) override
    {
        std::vector<QueuedEntry> first;
        for (const QueuedEntry& entry : queued) {
            if (static_cast<int>(first.size()) == limit)
                break;
            first.push_back(entry);
        }
        return first;
    }
    bool connected() const override { return connected_; }
    bool connect(bool& teacher, QString& error) override
    {
        ++connects;
        if (failConnects > 0) {
            --failConnects;
            error = QStringLiteral("unreachable");
            return false;
        }
        connected_ = true;
        teacher = teacherRole;
        return true;
    }
    void disconnect() override { connected_ = false; }
    bool sendBatch(const std::vector<QueuedEntry>& entries, std::vector<SetAside>& refused, QString& error) override
    {
        batches.push_back(static_cast<int>(entries.size()));
        clock_.pass(sendTakes);
        if (failSends > 0) {
            --failSends;
            error = QStringLiteral("connection lost");
            return false;
        }
        for (const QueuedEntry& entry : entries) {
            if (refusedSeqs.contains(entry.seq))
                refused.push_back(SetAside{entry.seq, QStringLiteral("violates check constraint")});
        }
        return true;
    }
    bool settle(qlonglong seq, const std::vector<SetAside>& refused, QString&) override
    {
        while (!queued.empty() && queued.front().seq <= seq) {
            const qlonglong taken = queued.front().seq;
            const bool aside = std::any_of(refused.begin(), refused.end(),
                                           [taken](const SetAside& entry) { return entry.seq == taken; });
            (aside ? setAside : sent).push_back(taken);
            queued.pop_front();
        }
        return true;
    }
    bool copyKept(bool& more, QString&) override
    {
        ++copies;
        more = copiesWaiting > 1;
        if (copiesWaiting > 0)
            --copiesWaiting;
        return true;
    }
    void watchConnection(bool) override { }

    std::deque<QueuedEntry> queued;
    std::vector<qlonglong> sent;
    std::vector<qlonglong> setAside;
    std::vector<int> batches;
    std::set<qlonglong> refusedSeqs;
    int failConnects = 0;
    int failSends = 0;
    int connects = 0;
    int copies = 0;
    int copiesWaiting = 0;
    bool teacherRole = false;
    std::chrono::milliseconds sendTakes{0};

private:
    FakeClock& clock_;
    qlonglong lastSeq_ = 0;
    bool connected_ = false;
};

struct Told {
    QStringList troubles;
    std::vector<bool> roles;
};

void run(records::SenderControl& control, FakeTransport& transport, FakeClock& clock, Told& told)
{
    control.trouble = [&told](const QString& trouble) { told.troubles.append(trouble); };
    control.role = [&told](bool teacher) { told.roles.push_back(teacher); };
    records::runSender(control, transport, clock);
}

}  // namespace

// Fifty entries a transaction, one after another without a wait.
TEST(ClassSender, SendsWhatWaitsFiftyAtATime)
{
    FakeClock clock;
    FakeTransport transport(clock);
    records::SenderControl control;
    Told told;
    transport.queue(120);
    run(control, transport, clock, told);
    EXPECT_EQ(transport.batches, (std::vector<int>{50, 50, 20}));
    EXPECT_EQ(transport.sent.size(), 120U);
    EXPECT_EQ(transport.connects, 1);
    EXPECT_EQ(told.roles, std::vector<bool>{false});  // told at the first connection
    EXPECT_TRUE(told.troubles.isEmpty());
}

// A server away is tried again after 1, 2, 4... seconds, at most every 30;
// the trouble is told once, and once more (empty) when all that waited is sent.
TEST(ClassSender, TriesAgainLaterEachTimeAndSaysSoOnce)
{
    FakeClock clock;
    FakeTransport transport(clock);
    records::SenderControl control;
    Told told;
    transport.queue(3);
    transport.failConnects = 7;
    clock.stopAfter = 8;  // the last wait: nothing queued, the idle connection's
    run(control, transport, clock, told);
    EXPECT_EQ(clock.waits, (std::vector<std::chrono::milliseconds>{1s, 2s, 4s, 8s, 16s, 30s, 30s, 5s}));
    EXPECT_EQ(transport.sent.size(), 3U);
    EXPECT_EQ(told.troubles, (QStringList{QStringLiteral("unreachable"), QString()}));
}

// An entry the server refuses for what it holds is set aside; the rest of
// its batch goes, and sending goes on.
TEST(ClassSender, SetsAsideWhatTheServerRefusesAndSendsTheRest)
{
    FakeClock clock;
    FakeTransport transport(clock);
    records::SenderControl control;
    Told told;
    transport.queue(60);
    transport.refusedSeqs = {3, 55};
    run(control, transport, clock, told);
    EXPECT_EQ(transport.setAside, (std::vector<qlonglong>{3, 55}));
    EXPECT_EQ(transport.sent.size(), 58U);
    EXPECT_TRUE(transport.queued.empty());
    EXPECT_TRUE(told.troubles.isEmpty());
}

// A send that fails (a connection lost) drops the connection; the batch is
// sent whole over a new one at the next try.
TEST(ClassSender, ABatchThatFailsIsSentAgainOverANewConnection)
{
    FakeClock clock;
    FakeTransport transport(clock);
    records::SenderControl control;
    Told told;
    transport.queue(5);
    transport.failSends = 1;
    clock.stopAfter = 2;
    run(control, transport, clock, told);
    EXPECT_EQ(transport.batches, (std::vector<int>{5, 5}));
    EXPECT_EQ(transport.connects, 2);
    EXPECT_EQ(transport.sent.size(), 5U);
    EXPECT_EQ(clock.waits.front(), 1s);
    EXPECT_EQ(told.troubles, (QStringList{QStringLiteral("connection lost"), QString()}));
}

// Told to stop, the sender goes on sending until the deadline and leaves
// the rest queued; with the server away it stops at once.
TEST(ClassSender, StopsAtTheDeadlineLeavingTheRestQueued)
{
    const struct {
        int failConnects;
        std::size_t sent;
    } cases[] = {{0, 150}, {100, 0}};
    for (const auto& c : cases) {
        FakeClock clock;
        FakeTransport transport(clock);
        records::SenderControl control;
        Told told;
        transport.queue(400);
        transport.failConnects = c.failConnects;
        transport.sendTakes = 900ms;  // three batches fit in the two seconds left
        control.stopping = true;
        control.deadline = clock.now() + records::SenderPolicy().shutdownWait;
        run(control, transport, clock, told);
        EXPECT_EQ(transport.sent.size(), c.sent) << c.failConnects;
        EXPECT_EQ(transport.sent.size() + transport.queued.size(), 400U);
        EXPECT_TRUE(clock.waits.empty());
    }
}

// While nothing waits, what the other computers sent is copied: at once,
// batch after batch while more waits, then every 30 seconds (the connection
// closed after five of them).
TEST(ClassSender, CopiesTheOthersRowsWhileNothingWaits)
{
    FakeClock clock;
    FakeTransport transport(clock);
    records::SenderControl control;
    Told told;
    transport.copiesWaiting = 3;
    clock.stopAfter = 3;
    run(control, transport, clock, told);
    EXPECT_EQ(transport.copies, 3 + 1);  // three batches at once, then one thirty seconds later
    EXPECT_EQ(clock.waits, (std::vector<std::chrono::milliseconds>{5s, 25s, 5s}));
}

// A pupil chosen on the computer wakes the sender for a copy at once,
// not at the next round thirty seconds on.
TEST(ClassSender, CopiesAtOnceWhenAPupilIsChosen)
{
    FakeClock clock;
    FakeTransport transport(clock);
    records::SenderControl control;
    Told told;
    clock.stopAfter = 2;
    bool wokenOnce = false;
    clock.atWait = [&](records::SenderControl& woken) {
        if (clock.waits.size() == 1 && !wokenOnce) {
            wokenOnce = true;
            woken.woken = woken.copyWanted = true;
        }
    };
    run(control, transport, clock, told);
    // The copy at the start, the one asked for after five seconds, each
    // followed by five seconds of holding the connection.
    EXPECT_EQ(transport.copies, 2);
    EXPECT_EQ(clock.waits, (std::vector<std::chrono::milliseconds>{5s, 5s}));
}

// A connection is kept five seconds once it has nothing to send or copy,
// then closed until there is (the server's connections are shared by a
// school's computers); a failed send's connection is closed at once.
TEST(ClassSender, ClosesAConnectionIdleForFiveSeconds)
{
    FakeClock clock;
    FakeTransport transport(clock);
    clock.transport = &transport;
    records::SenderControl control;
    Told told;
    transport.queue(70);
    transport.failSends = 1;
    transport.copiesWaiting = 1;
    clock.stopAfter = 4;
    run(control, transport, clock, told);
    EXPECT_EQ(transport.sent.size(), 70U);
    EXPECT_EQ(clock.waits, (std::vector<std::chrono::milliseconds>{1s, 5s, 25s, 5s}));
    EXPECT_EQ(clock.connectedWhileWaiting, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(transport.copies, 1);
    // The failed send's connection, the one that sent both batches, the copy's.
    EXPECT_EQ(transport.connects, 3);
}

// The watchdog cuts a send's connection once it has waited past its
// budget, and for good once the deadline to stop has passed.
TEST(ClassSender, TheWatchdogCutsASendThatWaitsTooLong)
{
    const SenderTime start{};
    const struct {
        bool stopping;
        std::chrono::milliseconds deadline;
        bool waiting;
        std::chrono::milliseconds waited;
        records::ConnectionCut cut;
    } cases[] = {
        {false, 0s, true, 19s, records::ConnectionCut::None},   {false, 0s, true, 21s, records::ConnectionCut::Once},
        {false, 0s, false, 60s, records::ConnectionCut::None},  {true, 40s, true, 25s, records::ConnectionCut::Once},
        {true, 2s, false, 5s, records::ConnectionCut::ForGood},
    };
    for (const auto& c : cases) {
        const SenderTime now = start + 30s;
        EXPECT_EQ(records::connectionCut(c.stopping, start + c.deadline, c.waiting, now - c.waited, now), c.cut)
            << c.stopping << " " << c.waited.count();
    }
}
