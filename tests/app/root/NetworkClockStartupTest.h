#pragma once
// A start-up test on the network clock it moves (SettableNetworkClock) and
// a device clock of its own, in a zone at UTC until the test changes it;
// Start(true) ends the start as a killed process would and starts again
// over the same data folder, stepping to the menu each time.

#include "SettableNetworkClock.h"
#include "StartupHarness.h"
#include "engine/base/TimeZone.h"
#include "engine/platform/VirtualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vellgate::Tests {

class NetworkClockStartupTest : public ::testing::Test {
protected:
    NetworkClockStartupTest(std::string name, Engine::DateTime start)
        : clock(std::make_shared<SettableNetworkClock>(start)),
          device(std::make_shared<Engine::VirtualClock>(start, Engine::TimeSpan::FromSeconds(100))),
          game(std::move(name)) {}
    void SetUp() override {
        Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(Engine::TimeSpan::Zero));
        SettableNetworkClock::BindInstead(game.settings, clock);
        game.settings.deviceClock = device;
        Start(false);
    }
    void TearDown() override { Engine::TimeZone::Reset(); }
    void Start(bool restart) {
        if (restart) game.Restart();
        else game.Start();
        ASSERT_GT(game.StepUntilMenu(600), 0);
    }

    std::shared_ptr<SettableNetworkClock> clock;
    std::shared_ptr<Engine::VirtualClock> device;
    StartupHarness game;
};

} // namespace Vellgate::Tests
