// The bonus-XP weekend over a clock that carries its own time zone (read
// from a POSIX rule, so the process's TZ is never touched), settings the
// test sets and a real save game: the period follows local wall-clock time
// across daylight-saving changes and in each zone; tags are instants, so
// a change of zone between setting and reading keeps the moment; a bonus
// not above 0 switches the weekend off.

#include "liveops/services/events/BonusXpWeekend.h"

#include "../../persistence/save/SaveTestSupport.h"
#include "FixedOnlineSettings.h"
#include "engine/base/Errors.h"
#include "engine/base/TimeZone.h"
#include "online/BonusXpWeekendSettings.h"
#include "online/IDateTimeProvider.h"
#include "persistence/save/ChangeableBonusXpWeekendSaveData.h"
#include "persistence/save/DataMigrations.h"
#include "persistence/save/SaveGame.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace BonusXpWeekendTests {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Engine::TimeZone;
using Vellgate::Persistence::Save::SaveGame;
using namespace Vellgate::LiveOps::Events;

// POSIX offsets count westwards, so CET-1 is one hour ahead of UTC. M3.5.0 is the last Sunday of
// March, at 02:00 when no time is given, and M10.5.0/3 is the last Sunday of October at 03:00
// daylight time.
const char* Cet = "CET-1CEST,M3.5.0,M10.5.0/3";

DateTime Utc(int y, int mo, int d, int h, int mi = 0, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc);
}
// A zone's wall-clock reading. The period checks compare it by ticks alone, so the kind it carries
// plays no part in them.
DateTime Wall(int y, int mo, int d, int h = 0, int mi = 0) { return DateTime(y, mo, d, h, mi, 0, DateTimeKind::Local); }

// The trusted clock of a device in the given zone.
class ZonedClock final : public Vellgate::Online::IDateTimeProvider {
public:
    DateTime utcNow() const override { return utc; }
    // Local time is derived from utc and zone on each call, so a test moves the clock or the
    // device by assigning either field, even after a weekend object was made.
    DateTime now() const override { return zone->ToLocal(utc); }
    DateTime ToLocal(DateTime time) const override { return zone->ToLocal(time); }
    DateTime utc = Utc(2025, 3, 1, 12);
    std::shared_ptr<const TimeZone> zone = TimeZone::FromPosixRule(Cet);
};

// The base fixture is set up before the save game is made, and the save game is released before
// the base is torn down. Keep that nesting when adding members that use the file system.
class BonusXpWeekendTest : public SaveTestSupport::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        save = std::make_shared<SaveGame>(std::make_shared<SaveTestSupport::FixedAuth>(), FileSystem(2),
                                          SaveTestSupport::JsonSerializer(),
                                          [] { return Vellgate::Persistence::Save::DataMigrations::CreateDefault(); });
        Weekly(0.5f);
    }
    void TearDown() override {
        save.reset();
        SaveFixture::TearDown();
    }
    // Every week from Saturday 29 March 2025 00:00 for two days, as the
    // configuration writes it: without an offset.
    void Weekly(float bonus) {
        // The start is marked Utc but is read as wall time in the clock's zone: at +01:00 this
        // weekend begins on Friday at 23:00 UTC. Passing an already converted instant here would
        // shift every expected period.
        online->settings.bonusXpWeekend = Vellgate::Online::BonusXpWeekendSettings(
            bonus, std::vector{Schedule(DateTime(2025, 3, 29, 0, 0, 0, DateTimeKind::Utc), std::nullopt,
                                        ScheduleRepeat::Days, 7, TimeSpan::FromDays(2))});
    }
    // Each call makes a new object over the same save, settings and clock, so a tag written
    // through one is still there for the next.
    BonusXpWeekend Weekend() { return BonusXpWeekend(save, online, clock); }

    std::shared_ptr<ZonedClock> clock = std::make_shared<ZonedClock>();
    std::shared_ptr<TestSupport::FixedOnlineSettings> online = std::make_shared<TestSupport::FixedOnlineSettings>();
    std::shared_ptr<SaveGame> save;
};

TEST_F(BonusXpWeekendTest, ThePeriodRunsFromLocalSaturdayMidnightAcrossDaylightSaving) {
    struct Case {
        const char* name;
        const char* zone;
        DateTime utc;
        bool active;
        DateTime periodStart;
    };
    // The start belongs to the period and the end does not. At 21:59:59 UTC on 30 March it is
    // 23:59:59 at +02:00 and still active; one second later the next period, 5 April, is reported.
    // In the midnight-jump zone 23:59:59 is followed by 01:00, yet the period keeps its 00:00
    // start, a wall time that does not occur that day.
    const Case cases[] = {
        {"a minute before local midnight", Cet, Utc(2025, 3, 28, 22, 59), false, Wall(2025, 3, 29)},
        {"local Saturday 00:00 (+01:00)", Cet, Utc(2025, 3, 28, 23, 0), true, Wall(2025, 3, 29)},
        {"Sunday 23:59:59 after the spring change (+02:00)", Cet, Utc(2025, 3, 30, 21, 59, 59), true,
         Wall(2025, 3, 29)},
        {"Monday 00:00 local", Cet, Utc(2025, 3, 30, 22, 0), false, Wall(2025, 4, 5)},
        {"the fall-back night's first 02:30", Cet, Utc(2025, 10, 26, 0, 30), true, Wall(2025, 10, 25)},
        {"the fall-back night's second 02:30", Cet, Utc(2025, 10, 26, 1, 30), true, Wall(2025, 10, 25)},
        {"+09:00 at its own Saturday 00:00", "<+09>-9", Utc(2025, 4, 4, 15, 0), true, Wall(2025, 4, 5)},
        {"-05:00 at the same instant, still Friday", "EST5", Utc(2025, 4, 4, 15, 0), false, Wall(2025, 4, 5)},
        {"-05:00 at its own Saturday 00:00", "EST5", Utc(2025, 4, 5, 5, 0), true, Wall(2025, 4, 5)},
        {"clocks jump at midnight: Friday 23:59:59", "<+00>0<+01>,M3.5.6/0,M10.5.0/3", Utc(2025, 3, 28, 23, 59, 59),
         false, Wall(2025, 3, 29)},
        {"clocks jump at midnight: Saturday 01:00", "<+00>0<+01>,M3.5.6/0,M10.5.0/3", Utc(2025, 3, 29, 0, 0), true,
         Wall(2025, 3, 29)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock->zone = TimeZone::FromPosixRule(c.zone);
        clock->utc = c.utc;
        const BonusXpWeekend weekend = Weekend();
        EXPECT_EQ(weekend.IsActive(), c.active);
        EXPECT_FLOAT_EQ(weekend.GetXpBonus(), c.active ? 0.5f : 0.0f);
        // A period is expected in the inactive cases too: outside a weekend GetPeriod gives the
        // coming one, so its presence alone does not mean that the bonus runs.
        const auto period = weekend.GetPeriod();
        ASSERT_TRUE(period);
        EXPECT_EQ(period->start().ticks(), c.periodStart.ticks()) << period->start().ToString("o");
        // The end is two days later in wall time, not 48 elapsed hours. The spring weekend runs
        // from 23:00 UTC on 28 March to 22:00 UTC on 30 March, which is 47 hours.
        EXPECT_EQ(period->end()->ticks(), (c.periodStart + TimeSpan::FromDays(2)).ticks());
    }
    // The fall-back night's two 02:30 read as the same wall time.
    clock->zone = TimeZone::FromPosixRule(Cet);
    // The offset falls back at 01:00 UTC. 00:30 UTC plus two hours and 01:30 UTC plus one hour
    // both give 02:30.
    clock->utc = Utc(2025, 10, 26, 0, 30);
    const DateTime first = clock->now();
    clock->utc = Utc(2025, 10, 26, 1, 30);
    EXPECT_EQ(clock->now().ticks(), first.ticks());
}

// The answer has three states: no value when the tag was never set or no weekend is running, true
// when it was set in the running weekend, and false when it was set before it.
TEST_F(BonusXpWeekendTest, ATagReadsSetOnlyInThePeriodItWasSetIn) {
    BonusXpWeekend weekend = Weekend();
    clock->utc = Utc(2025, 3, 29, 10);
    EXPECT_EQ(weekend.IsActivePeriodTagged(BonusXpWeekendTag::PopupSeen), std::nullopt) << "never set";
    weekend.UpdateTag(BonusXpWeekendTag::PopupSeen);
    EXPECT_EQ(weekend.IsActivePeriodTagged(BonusXpWeekendTag::PopupSeen), std::optional<bool>(true));
    EXPECT_EQ(weekend.IsActivePeriodTagged(BonusXpWeekendTag::ButtonSeen), std::nullopt) << "the other tag";
    // A Tuesday. The tag is still stored, but there is no active period to measure it against.
    clock->utc = Utc(2025, 4, 1, 10);
    EXPECT_EQ(weekend.IsActivePeriodTagged(BonusXpWeekendTag::PopupSeen), std::nullopt) << "between weekends";
    clock->utc = Utc(2025, 4, 5, 10);
    EXPECT_EQ(weekend.IsActivePeriodTagged(BonusXpWeekendTag::PopupSeen), std::optional<bool>(false))
        << "the next weekend";
    // Stored as the UTC instant.
    Engine::DateTime stored;
    ASSERT_TRUE(save->bonusXpWeekend().TryGetTagTimestamp(BonusXpWeekendTag::PopupSeen, stored));
    EXPECT_EQ(stored, Utc(2025, 3, 29, 10));
}

TEST_F(BonusXpWeekendTest, ATagSetInOneZoneIsTheSameInstantInAnother) {
    struct Case {
        const char* name;
        DateTime setAt;
        bool inPeriod;
    };
    // Read on Saturday 5 April 07:00 at -05:00, whose weekend began at 05:00 UTC.
    const Case cases[] = {
        {"set Saturday 06:00 at +02:00: Friday 23:00 at -05:00", Utc(2025, 4, 5, 4), false},
        {"set Saturday 08:00 at +02:00: Saturday 01:00 at -05:00", Utc(2025, 4, 5, 6), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock->zone = TimeZone::FixedOffset(TimeSpan::FromHours(2));
        clock->utc = c.setAt;
        // The same object sets the tag in one zone and reads it in the other, so it has to ask the
        // clock for the zone at each call.
        BonusXpWeekend weekend = Weekend();
        weekend.UpdateTag(BonusXpWeekendTag::ButtonSeen);
        clock->zone = TimeZone::FixedOffset(TimeSpan::FromHours(-5));
        clock->utc = Utc(2025, 4, 5, 12);
        EXPECT_EQ(weekend.IsActivePeriodTagged(BonusXpWeekendTag::ButtonSeen), std::optional<bool>(c.inPeriod));
    }
}

TEST_F(BonusXpWeekendTest, ABonusNotAboveZeroOrNoSchedulesSwitchesItOff) {
    // Saturday morning, inside the scheduled weekend, so the schedule cannot be what makes the
    // weekend inactive.
    clock->utc = Utc(2025, 3, 29, 10);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN compares false with everything. A test for "bonus <= 0" would let it through, while "not
    // above 0" stops it.
    for (const float bonus : {0.0f, -0.5f, nan}) {
        SCOPED_TRACE(bonus);
        Weekly(bonus);
        const BonusXpWeekend weekend = Weekend();
        EXPECT_FALSE(weekend.IsActive());
        EXPECT_EQ(weekend.GetXpBonus(), 0.0f);
        EXPECT_FALSE(weekend.GetPeriod());
        EXPECT_EQ(weekend.IsActivePeriodTagged(BonusXpWeekendTag::PopupSeen), std::nullopt);
    }
    online->settings.bonusXpWeekend = Vellgate::Online::BonusXpWeekendSettings(0.5f);
    EXPECT_FALSE(Weekend().GetPeriod()) << "no schedules";
    // A missing section has to read as switched off, just like an empty one, and must not be
    // dereferenced.
    online->settings.bonusXpWeekend.reset();
    EXPECT_FALSE(Weekend().IsActive()) << "no section";
    Weekly(2.5f);
    EXPECT_FLOAT_EQ(Weekend().GetXpBonus(), 2.5f) << "a large bonus is paid as configured";
}

TEST_F(BonusXpWeekendTest, EachPartIsRequiredByName) {
    // Returns "none" when nothing is thrown, so a missing check shows up as a wrong name. An
    // exception of another type passes through and fails the test.
    const auto paramOf = [](auto make) -> std::string {
        try {
            make();
        } catch (const Engine::ArgumentNullError& e) {
            return e.paramName();
        }
        return "none";
    };
    // One argument is null at a time, so the reported name can only come from that argument's own
    // check.
    EXPECT_EQ(paramOf([&] { BonusXpWeekend(nullptr, online, clock); }), "saveGame");
    EXPECT_EQ(paramOf([&] { BonusXpWeekend(save, nullptr, clock); }), "onlineSettings");
    EXPECT_EQ(paramOf([&] { BonusXpWeekend(save, online, nullptr); }), "dateTimeProvider");
}

} // namespace BonusXpWeekendTests
