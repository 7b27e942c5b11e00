/*
 * Checks that a clock given the network's time once goes on from it by the time that has passed,
 * while a virtual device clock has its date moved about under it.
 */
#include "engine/base/Errors.h"
#include "engine/platform/VirtualClock.h"
#include "online/NetworkAnchoredClock.h"

#include <gtest/gtest.h>

namespace {

using Engine::DateTime;
using Engine::TimeSpan;
using Vellgate::Online::NetworkAnchoredClock;

TEST(NetworkAnchoredClock, OnceAnchoredItRunsOnByUptimeWhateverTheDeviceClockDoes) {
    auto device = std::make_shared<Engine::VirtualClock>();
    NetworkAnchoredClock clock(device);
    EXPECT_FALSE(clock.isAnchored());
    EXPECT_EQ(clock.utcNow(), device->utcNow()) << "the device's time until the first anchor";

    // Seven minutes away from the device's time, so that an answer taken from the device cannot
    // pass for the anchored one.
    const DateTime network = device->utcNow() + TimeSpan::FromMinutes(7);
    clock.SetNetworkTime(network);
    struct Step {
        const char* name;
        void (*act)(Engine::VirtualClock&);
        TimeSpan sinceAnchor;
    };
    // The steps act on one clock in turn, so sinceAnchor is a running total: 90 seconds, unchanged
    // by both date moves, then 90 + 10 = 100.
    const std::vector<Step> steps = {
        {"time passes", [](Engine::VirtualClock& d) { d.Advance(TimeSpan::FromSeconds(90)); }, TimeSpan::FromSeconds(90)},
        {"the user moves the date a day on", [](Engine::VirtualClock& d) { d.setUtcNow(d.utcNow() + TimeSpan::FromDays(1)); },
         TimeSpan::FromSeconds(90)},
        {"and back a year", [](Engine::VirtualClock& d) { d.setUtcNow(d.utcNow() - TimeSpan::FromDays(365)); },
         TimeSpan::FromSeconds(90)},
        {"time passes again", [](Engine::VirtualClock& d) { d.Advance(TimeSpan::FromSeconds(10)); }, TimeSpan::FromSeconds(100)},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act(*device);
        EXPECT_EQ(clock.utcNow(), network + s.sinceAnchor);
    }
    EXPECT_THROW(NetworkAnchoredClock(nullptr), Engine::ArgumentNullError);
}

} // namespace
