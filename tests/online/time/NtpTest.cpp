// The network clock: the packet checks and the era placement on their own,
// then the provider against the test backend's three responders (one port,
// 127.0.0.1 to 127.0.0.3, a mode each): the request on the wire, a skewed
// server, silent servers passed over in order, all silent, no servers, an
// unknown host, a second call joining the exchange, a list set during a
// first exchange asked by it, the era after 2036 and
// the broken replies a server may send, each refused for the next server.

#include "TimeFixture.h"
#include "online/NtpDateTimeProvider.h"
#include "online/NtpPacket.h"
#include "test-backend/NtpResponder.h"

#include <chrono>
#include <thread>

using namespace TimeTests;
using Online::NtpPacket;
using Vellgate::Tools::TestBackend::NtpMode;
using Vellgate::Tools::TestBackend::NtpResponder;

namespace {

// In NTP seconds this is 1709294400 + 2208988800 = 3918283200, still below 2^32, so T0 lies in the
// first era.
const Engine::DateTime T0(2024, 3, 1, 12, 0, 0, Engine::DateTimeKind::Utc);

double UnixSeconds(Engine::DateTime time) { return (time - Engine::DateTime::UnixEpoch).totalSeconds(); }

// Writes only the four bytes of whole seconds at the given offset; the four fraction bytes behind
// them stay as they were. The constant moves the count from 1970 back to NTP's start in 1900.
void PutSeconds(NtpPacket::Buffer& reply, std::size_t at, Engine::DateTime time) {
    const double ntp = UnixSeconds(time) + 2208988800.0;
    // Goes through 64 bits because converting a double too large for 32 bits directly would be
    // undefined. The mask then wraps it as the wire format does: 4336416000 for June 2037 becomes
    // 41448704.
    const auto seconds = static_cast<std::uint32_t>(static_cast<std::uint64_t>(ntp) & 0xFFFFFFFFu);
    // Most significant byte first, as NTP sends it: T0's 3918283200 is written as E9 8C 41 C0.
    for (int i = 0; i < 4; ++i)
        reply[at + i] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
}

// A server's reply to the request with nonce, stamped at time.
NtpPacket::Buffer Reply(std::uint64_t nonce, Engine::DateTime time) {
    NtpPacket::Buffer reply{};
    // Leap indicator 0, version 4 and mode 4, a server's answer: 0x24.
    reply[0] = (4 << 3) | 4;
    reply[1] = 2;
    const auto request = NtpPacket::MakeRequest(nonce);
    // A server echoes the client's transmit timestamp, bytes 40 to 47, as the originate timestamp
    // in bytes 24 to 31. The nonce travels there and ties the reply to its request.
    std::copy(request.begin() + 40, request.end(), reply.begin() + 24);
    // Receive and transmit times are equal, so the server appears to have spent no time on the
    // request.
    PutSeconds(reply, 32, time);
    PutSeconds(reply, 40, time);
    return reply;
}

TEST(NtpPacket, TheRequestAndTheRepliesItRefuses) {
    // Eight different bytes, so a nonce written in the wrong byte order would fail the checks on
    // bytes 40 and 47.
    const auto request = NtpPacket::MakeRequest(0x0102030405060708ULL);
    EXPECT_EQ(request.size(), 48u);
    // 0x1B is leap indicator 0, version 3 and mode 3, a client's request.
    EXPECT_EQ(request[0], 0x1B);
    EXPECT_EQ(request[40], 0x01);
    EXPECT_EQ(request[47], 0x08);

    const std::uint64_t nonce = 77;
    // One way to spoil a good reply. The length is kept apart so that a row can cut the packet
    // short without touching its bytes.
    struct Row {
        const char* name;
        std::function<void(NtpPacket::Buffer&)> spoil;
        std::size_t length;
    };
    // Apart from the last row, a refused row changes a single thing, which pins the refusal on
    // that check. The leap row turns 0x24 into 0xE4, and the originate row flips the nonce's
    // lowest bit, 77 to 76.
    const Row rows[] = {
        {"good", [](NtpPacket::Buffer&) {}, 48},
        {"short", [](NtpPacket::Buffer&) {}, 47},
        {"mode 3", [](NtpPacket::Buffer& r) { r[0] = (4 << 3) | 3; }, 48},
        {"version 1", [](NtpPacket::Buffer& r) { r[0] = (1 << 3) | 4; }, 48},
        {"stratum 0", [](NtpPacket::Buffer& r) { r[1] = 0; }, 48},
        {"leap 3", [](NtpPacket::Buffer& r) { r[0] |= 3 << 6; }, 48},
        {"zero transmit", [](NtpPacket::Buffer& r) { std::fill(r.begin() + 40, r.end(), 0); }, 48},
        {"wrong originate", [](NtpPacket::Buffer& r) { r[31] ^= 1; }, 48},
        {"all zeros", [](NtpPacket::Buffer& r) { r.fill(0); }, 48},
    };
    for (const Row& row : rows) {
        // Built anew for each row, so one row's damage does not carry over to the next.
        auto reply = Reply(nonce, T0);
        row.spoil(reply);
        std::string why;
        // Sent and received at the same instant, which makes the round trip zero; the good reply
        // shows that zero is still accepted.
        const auto times = NtpPacket::CheckReply(std::span(reply.data(), row.length), nonce, T0, T0, why);
        EXPECT_EQ(times.has_value(), std::string(row.name) == "good") << row.name << ": " << why;
    }
    // A server whose own processing took longer than the whole round trip.
    auto reply = Reply(nonce, T0);
    // Only the transmit time moves. The server now claims one second of work inside a round trip
    // of zero, which leaves a delay of minus one second.
    PutSeconds(reply, 40, T0 + Engine::TimeSpan::FromSeconds(1));
    std::string why;
    EXPECT_FALSE(NtpPacket::CheckReply(reply, nonce, T0, T0, why).has_value());
}

TEST(NtpPacket, TimestampsArePlacedInTheEraNearestTheDevice) {
    // 2037 wraps the 32-bit seconds; a device in 2037 reads them as 2037.
    const Engine::DateTime late(2037, 6, 1, 0, 0, 0, Engine::DateTimeKind::Utc);
    const auto reply = Reply(1, late);
    // The wrapped value is 41448704. Without this check the test could pass on a date that never
    // left the first era.
    EXPECT_LT(NtpPacket::ParseUint(reply, 40), 200000000u);
    // Read in the first era, the same seconds would mean April 1901. The device's time, 30 days
    // before the stamp, is what selects the second era.
    EXPECT_EQ(NtpPacket::NtpTimestampToDateTime(reply, 40, late - Engine::TimeSpan::FromDays(30)), late);
    EXPECT_EQ(NtpPacket::NtpTimestampToDateTime(Reply(1, T0), 40, T0), T0);
    // 0.5 s of fraction.
    auto half = Reply(1, T0);
    // Byte 44 is the top byte of the fraction, so the fraction is 0x80000000 of 2^32, exactly one
    // half.
    half[44] = 0x80;
    EXPECT_EQ(NtpPacket::NtpTimestampToDateTime(half, 40, T0), T0 + Engine::TimeSpan::FromMilliseconds(500));
}

// Runs a provider against real sockets but with clocks the test controls. Network waits take real
// time, while the device clock and the engine time stand still until a test moves them, so results
// can be compared exactly.
class NtpAgainstResponders : public ::testing::Test {
protected:
    void SetUp() override {
        responder.Start();
        device = std::make_shared<Engine::VirtualClock>(T0, Engine::TimeSpan::FromHours(5));
        utility = std::make_shared<FakeDevice>(device);
    }
    void TearDown() override { responder.Stop(); }

    // Port and list are set before the caller starts an exchange. The real time source reads the
    // fixture's field at each call, so a test moves the provider's time by assigning realtime. The
    // provider must not outlive the fixture, whose this it captures.
    std::unique_ptr<Online::NtpDateTimeProvider> Provider(std::vector<std::string> servers) {
        auto ntp = std::make_unique<Online::NtpDateTimeProvider>(utility, device);
        ntp->setRealtimeSource([this] { return realtime; });
        ntp->setPort(responder.port());
        ntp->SetServerList(std::move(servers));
        return ntp;
    }
    // The limit is generous because silent servers are waited out one after the other within a
    // single task. The future is shared, so several callers can each wait on their own copy.
    static bool Wait(std::shared_future<bool> task) {
        EXPECT_EQ(task.wait_for(std::chrono::seconds(15)), std::future_status::ready);
        return task.get();
    }
    // A host's place in this list is also the index that setMode, requestCount and lastRequest
    // take.
    static std::vector<std::string> All() {
        return {NtpResponder::Host(0), NtpResponder::Host(1), NtpResponder::Host(2)};
    }

    NtpResponder responder;
    std::shared_ptr<Engine::VirtualClock> device;
    std::shared_ptr<FakeDevice> utility;
    double realtime = 0.0;
    LogJournal journal;
};

TEST_F(NtpAgainstResponders, ASkewedServerCorrectsTheClockFromTheRequestOnTheWire) {
    // The server reads the same virtual clock as the device, so the skew is the only difference
    // between them and the offset comes out as exactly one hour.
    responder.setTimeSource([this] { return UnixSeconds(device->utcNow()); });
    responder.setSkewSeconds(3600);
    auto ntp = Provider(All());
    // Before the first success the provider passes on the device's time and says so through
    // isSynchronized.
    EXPECT_EQ(ntp->utcNow(), T0);
    EXPECT_FALSE(ntp->isSynchronized());
    EXPECT_TRUE(Wait(ntp->SynchronizeAsync()));
    const auto request = responder.lastRequest(0);
    ASSERT_EQ(request.size(), 48u);
    EXPECT_EQ(request[0], 0x1B);
    EXPECT_TRUE(ntp->isSynchronized());
    EXPECT_EQ(ntp->utcNow(), T0 + Engine::TimeSpan::FromHours(1));
    // The clock runs on with the engine's real time, not the wall clock.
    realtime = 10.0;
    device->setUtcNow(T0 + Engine::TimeSpan::FromDays(1));
    // 13:00:10 on T0's day: one hour of offset and ten seconds of engine time. The day added to
    // the device clock must not show.
    EXPECT_EQ(ntp->utcNow(), T0 + Engine::TimeSpan::FromHours(1) + Engine::TimeSpan::FromSeconds(10));
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(NtpAgainstResponders, AServerGivingTheDeviceTimeGivesOffsetZero) {
    responder.setTimeSource([this] { return UnixSeconds(device->utcNow()); });
    // Asks one server directly, without a provider, so the raw offset can be checked apart from
    // anchoring and server lists.
    const auto result = Online::NtpDateTimeProvider::GetNtpTime(NtpResponder::Host(0), responder.port(), *device);
    ASSERT_TRUE(result.successful()) << *result.exception;
    EXPECT_EQ(result.offset(), Engine::TimeSpan::Zero);
    EXPECT_EQ(result.time(device->utcNow()), device->utcNow());
}

TEST_F(NtpAgainstResponders, SilentServersArePassedOverInOrder) {
    responder.setSkewSeconds(0);
    responder.setMode(0, NtpMode::Silent);
    responder.setMode(1, NtpMode::Silent);
    auto ntp = Provider(All());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Wait(ntp->SynchronizeAsync()));
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The lower bound shows that the silent servers were really waited for. It is measured on the
    // steady clock, which adjustments of the system time do not affect.
    EXPECT_GE(took, 1.9);
    // One request each: a silent server is given up after a single attempt, not asked again.
    EXPECT_EQ(responder.requestCount(0), 1);
    EXPECT_EQ(responder.requestCount(1), 1);
    EXPECT_EQ(responder.requestCount(2), 1);
    // The third's time: the system clock's, far from the device's 2024.
    EXPECT_TRUE(ntp->isSynchronized());
    EXPECT_GT(ntp->utcNow().year(), 2024);
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(NtpAgainstResponders, AllSilentLogsOnceAndKeepsThePreviousAnchor) {
    responder.setTimeSource([this] { return UnixSeconds(device->utcNow()) + 60; });
    auto ntp = Provider({NtpResponder::Host(0)});
    EXPECT_TRUE(Wait(ntp->SynchronizeAsync()));
    // T0 plus 60 seconds. As realtime stays at 0, the anchored time stands still and can be
    // compared for equality after the failure.
    const auto anchored = ntp->utcNow();
    responder.setMode(0, NtpMode::Silent);
    // The task reports on this exchange alone, while isSynchronized tells whether an anchor is
    // held; after a failed repeat the two differ.
    EXPECT_FALSE(Wait(ntp->SynchronizeAsync()));
    EXPECT_TRUE(ntp->isSynchronized());
    EXPECT_EQ(ntp->utcNow(), anchored);
    EXPECT_EQ(journal.lines, std::vector<std::string>{"NtpDateTimeProvider: Failed to synchronize time."});
}

TEST_F(NtpAgainstResponders, NoServersOrAnUnknownHost) {
    // With nobody to ask the task still completes, with false, and nothing is logged: the warning
    // is kept for servers that were asked and failed.
    auto none = Provider({});
    EXPECT_FALSE(Wait(none->SynchronizeAsync()));
    EXPECT_FALSE(none->isSynchronized());
    EXPECT_TRUE(journal.lines.empty());

    // The .invalid domain is reserved and does not resolve. A failed lookup counts like a silent
    // server: the next one is asked, and no warning follows since that one answers.
    auto unknown = Provider({"no-such-host.invalid", NtpResponder::Host(0)});
    EXPECT_TRUE(Wait(unknown->SynchronizeAsync()));
    EXPECT_TRUE(unknown->isSynchronized());
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(NtpAgainstResponders, ASecondCallJoinsTheRunningExchange) {
    // The silent first server holds the exchange open, so the second call arrives while it is
    // still running.
    responder.setMode(0, NtpMode::Silent);
    auto ntp = Provider(All());
    auto first = ntp->SynchronizeAsync();
    auto second = ntp->SynchronizeAsync();
    EXPECT_TRUE(Wait(first));
    EXPECT_TRUE(Wait(second));
    // A second exchange would have shown up as a second request here. The third host stays at zero
    // because the list ends at the first good answer.
    EXPECT_EQ(responder.requestCount(0), 1);
    EXPECT_EQ(responder.requestCount(1), 1);
    EXPECT_EQ(responder.requestCount(2), 0);
}

// A download's list arriving while the first exchange still waits on the
// built-in servers: the same exchange asks it once its own list failed, so
// there is one exchange, one task, and no failure to report.
TEST_F(NtpAgainstResponders, AListSetDuringAFirstExchangeIsAskedAfterItsOwn) {
    responder.setTimeSource([this] { return UnixSeconds(device->utcNow()) + 60; });
    // Silence leaves time for the new list to be set before the exchange runs out of servers.
    responder.setMode(0, NtpMode::Silent);
    auto ntp = Provider({NtpResponder::Host(0)});
    auto task = ntp->SynchronizeAsync();
    EXPECT_TRUE(ntp->isSynchronizing());
    ntp->SetServerList({NtpResponder::Host(1)});
    EXPECT_TRUE(Wait(task));
    EXPECT_FALSE(ntp->isSynchronizing());
    EXPECT_TRUE(ntp->isSynchronized());
    // Only the newly listed server answered, so the 60 seconds must come from it.
    EXPECT_EQ(ntp->utcNow(), T0 + Engine::TimeSpan::FromSeconds(60));
    EXPECT_EQ(responder.requestCount(0), 1);
    EXPECT_EQ(responder.requestCount(1), 1);
    EXPECT_TRUE(journal.lines.empty());

    // Once synchronised, a failing re-synchronisation keeps its anchor, so
    // a new list waits for the next one.
    responder.setMode(1, NtpMode::Silent);
    auto again = ntp->SynchronizeAsync();
    ntp->SetServerList({NtpResponder::Host(2)});
    EXPECT_FALSE(Wait(again));
    // The list set during the repeat is not consulted, unlike in the first exchange, because an
    // anchor already exists.
    EXPECT_EQ(responder.requestCount(2), 0);
    EXPECT_EQ(journal.lines, std::vector<std::string>{"NtpDateTimeProvider: Failed to synchronize time."});
}

TEST_F(NtpAgainstResponders, SecondsWrappedPast2036LandInTheNextEra) {
    const Engine::DateTime late(2037, 2, 1, 0, 0, 0, Engine::DateTimeKind::Utc);
    // Moved before the exchange, since the device's date decides the era. The server's 31080734
    // wrapped seconds would otherwise be placed by a device still in 2024.
    device->setUtcNow(late);
    auto ntp = Provider({NtpResponder::Host(0)});
    responder.setTimeSource([&] { return UnixSeconds(late) + 30; });
    EXPECT_TRUE(Wait(ntp->SynchronizeAsync()));
    EXPECT_EQ(ntp->utcNow(), late + Engine::TimeSpan::FromSeconds(30));
}

TEST_F(NtpAgainstResponders, BrokenRepliesAreRefusedForTheNextServer) {
    responder.setTimeSource([this] { return UnixSeconds(device->utcNow()) + 90; });
    // Mostly the packet rows from above, this time sent over a socket; OtherPort has no
    // counterpart there.
    const NtpMode broken[] = {NtpMode::Short, NtpMode::ClientMode,   NtpMode::Version1,       NtpMode::Stratum0,
                              NtpMode::Leap3, NtpMode::ZeroTransmit, NtpMode::WrongOriginate, NtpMode::OtherPort};
    for (NtpMode mode : broken) {
        // A new responder for each mode starts its request counts at zero and carries no earlier
        // mode along.
        NtpResponder fresh;
        fresh.Start();
        fresh.setTimeSource([this] { return UnixSeconds(device->utcNow()) + 90; });
        fresh.setMode(0, mode);
        auto ntp = Provider({NtpResponder::Host(0), NtpResponder::Host(1)});
        // Provider() set the fixture responder's port, so it is replaced before the exchange
        // starts.
        ntp->setPort(fresh.port());
        EXPECT_TRUE(Wait(ntp->SynchronizeAsync())) << static_cast<int>(mode);
        EXPECT_EQ(fresh.requestCount(0), 1) << static_cast<int>(mode);
        // The second host answers normally, so a request count of one and the 90 second offset
        // show that the broken reply was refused and the list went on.
        EXPECT_EQ(fresh.requestCount(1), 1) << static_cast<int>(mode);
        EXPECT_EQ(ntp->utcNow(), T0 + Engine::TimeSpan::FromSeconds(90)) << static_cast<int>(mode);
    }
}

} // namespace
