/*
 * Runs the service on a virtual clock and on a map of end times that the fixture owns, so a test
 * can write entries straight into the save and see what the service leaves there. Both reach the
 * service through callbacks, which means that moving the clock or editing the map takes effect at
 * its next call. The tests cover how an end time is worked out, when an ended entry leaves the
 * map, and what happens to names the service does not know.
 */
#include "interactables/InfinitePowerupService.h"

#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "engine/loop/Console.h"
#include "engine/platform/VirtualClock.h"

#include <gtest/gtest.h>

namespace {

using namespace Vellgate::Interactables;
using Engine::TimeSpan;

// The callbacks capture this, so a fixture must stay where it was built. The service is declared
// last and is therefore destroyed before the clock and the map it refers to.
struct ServiceFixture {
    ServiceFixture() { Engine::Console::setEcho(false); }
    Engine::VirtualClock clock;
    Engine::OrderedMap<std::string, Engine::DateTime> saved;
    InfinitePowerupService service{[this] { return clock.utcNow(); },
                                   [this]() -> Engine::OrderedMap<std::string, Engine::DateTime>& { return saved; }};
};

TEST(InfinitePowerupService, ActivationExtendsARunningPeriodOrStartsOneNow) {
    struct Case {
        const char* name;
        double minutesLeftBefore; // < 0: no entry
        TimeSpan duration;
        TimeSpan endFromNow;
    };
    const std::vector<Case> cases = {
        {"2 h onto 30 min left", 30, TimeSpan::FromHours(2), TimeSpan::FromMinutes(150)},
        {"an expired one starts now", -0.5, TimeSpan::FromHours(1), TimeSpan::FromHours(1)},
        {"a new name starts now", -1, TimeSpan::FromHours(1), TimeSpan::FromHours(1)},
        {"zero keeps the end", 30, TimeSpan::Zero, TimeSpan::FromMinutes(30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServiceFixture f;
        // Exactly -1 leaves the map without an entry. -0.5 stores an end 30 seconds in the past,
        // so the hour has to count from now; adding it to the old end would give 59.5 minutes.
        if (c.minutesLeftBefore != -1)
            f.saved["shieldpowerup"] = f.clock.utcNow() + TimeSpan::FromMinutes(c.minutesLeftBefore);
        std::vector<std::string> raised;
        auto sub = f.service.onActivateInfiniteDuration().Subscribe([&](const std::string& n) { raised.push_back(n); });
        f.service.ActivateInfiniteDuration("shieldpowerup", c.duration);
        // The map holds absolute ends, not durations: 30 minutes left plus 2 hours is stored as
        // now plus 150 minutes. The clock stands still here, so exact equality is fair.
        EXPECT_EQ(f.saved.at("shieldpowerup"), f.clock.utcNow() + c.endFromNow);
        EXPECT_EQ(f.service.GetTimeLeft("shieldpowerup"), c.endFromNow);
        EXPECT_EQ(raised, std::vector<std::string>{"shieldpowerup"});
    }

    ServiceFixture f;
    int raised = 0;
    auto sub = f.service.onActivateInfiniteDuration().Subscribe([&](const std::string&) { ++raised; });
    try {
        f.service.ActivateInfiniteDuration("shieldpowerup", TimeSpan::FromSeconds(-1));
        ADD_FAILURE() << "no error";
    } catch (const Engine::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Value must be positive");
        EXPECT_EQ(e.paramName(), "duration");
    }
    // The argument is checked before anything changes: a rejected call neither creates an entry
    // nor tells the listeners.
    EXPECT_TRUE(f.saved.empty());
    EXPECT_EQ(raised, 0);
}

TEST(InfinitePowerupService, ExpiredPeriodsAnswerZeroAtOnceButLeaveTheSaveOnlyWhenTheListIsRead) {
    ServiceFixture f;
    f.service.ActivateInfiniteDuration("coinmagnetpowerup", TimeSpan::FromMinutes(1));
    f.service.ActivateInfiniteDuration("shieldpowerup", TimeSpan::FromHours(1));
    // The one-minute period ended a minute ago and the one-hour period has 58 minutes left. The
    // time left stops at zero instead of going negative.
    f.clock.Advance(TimeSpan::FromMinutes(2));
    EXPECT_EQ(f.service.GetTimeLeft("coinmagnetpowerup"), TimeSpan::Zero);
    EXPECT_TRUE(f.saved.contains("coinmagnetpowerup")) << "purged only on read";

    std::vector<std::string> first = f.service.activeInfinitePowerups();
    EXPECT_EQ(first, std::vector<std::string>{"shieldpowerup"});
    EXPECT_FALSE(f.saved.contains("coinmagnetpowerup"));
    f.service.DeactivateInfiniteDuration("shieldpowerup");
    EXPECT_TRUE(f.service.activeInfinitePowerups().empty());
    EXPECT_EQ(first, std::vector<std::string>{"shieldpowerup"}) << "each caller keeps its own copy";
    EXPECT_EQ(f.service.GetTimeLeft("nosuchpowerup"), TimeSpan::Zero);
}

TEST(InfinitePowerupService, SavedNamesThatAreNoPowerupStayInTheFileIgnoredAndLoggedOnce) {
    ServiceFixture f;
    f.saved["ShieldPowerup"] = f.clock.utcNow() - TimeSpan::FromHours(1); // expired, and not a stored name
    f.saved["hoverboardpowerup"] = f.clock.utcNow() + TimeSpan::FromHours(1);
    f.saved["shieldpowerup"] = f.clock.utcNow() + TimeSpan::FromHours(1);
    std::vector<std::string> warnings;
    auto sub = Vellgate::Core::Logging::Log::messageLogged().Subscribe(
        [&](Vellgate::Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
            if (level == Vellgate::Core::Logging::LogLevel::Warning && tag == "InfinitePowerupService")
                warnings.emplace_back(message);
        });
    EXPECT_EQ(f.service.activeInfinitePowerups(), std::vector<std::string>{"shieldpowerup"});
    // The second read must not log again. The two warnings belong to "ShieldPowerup", which
    // differs from the stored name by case, and "hoverboardpowerup"; the first is also expired,
    // yet it is not purged.
    EXPECT_EQ(f.service.activeInfinitePowerups(), std::vector<std::string>{"shieldpowerup"});
    EXPECT_EQ(f.saved.size(), 3u) << "unknown entries are left as they are";
    EXPECT_EQ(warnings.size(), 2u) << "one line per unknown name, once";
}

} // namespace
