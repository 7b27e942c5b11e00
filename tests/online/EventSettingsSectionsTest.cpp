// The events' sections of the remote configuration as the backend's
// documents fill them: each of the six bonus-event keys into its own
// record, the schedule forms a designer writes, the bonus-XP weekend's
// record built on the same one, a broken schedule refusing the whole
// document, and the test backend's sample file; each of the three
// challenge keys into its own map of event id to record, a number below 0
// taken as 0 and logged, and one that does not read refusing the document.

#include "SourceTree.h"
#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "level/generation/City.h"
#include "liveops/LiveOpsTypes.h"
#include "liveops/events/ChallengeEventSettings.h"
#include "liveops/events/EventSettings.h"
#include "online/OnlineTypes.h"
#include "online/ServiceResponse.h"
#include "online/SettingsData.h"
#include "persistence/serialization/ConversionError.h"
#include "persistence/serialization/Serializer.h"
#include "persistence/serialization/SerializerExtensions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Vellgate::Online {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using LiveOps::Events::ChallengeEventSettings;
using LiveOps::Events::EventSettings;
using LiveOps::Events::Schedule;
using LiveOps::Events::ScheduleRepeat;
using Section = std::optional<EventSettings> SettingsData::*;
using ChallengeSection = Engine::OrderedMap<std::string, ChallengeEventSettings> SettingsData::*;

// Each row ties a JSON key to a pointer to the one member it must fill, so a loop can check that
// member and the other five alike. A row with the wrong member would fail the test even if the
// reader were right, and a key left out is not checked at all.
const std::vector<std::pair<const char*, Section>> Sections = {
    {"earnHammersBonusEvent", &SettingsData::earnHammersBonusEvent},
    {"collectCoinsInRunBonusEvent", &SettingsData::collectCoinsInRunBonusEvent},
    {"reachMilestoneEvent", &SettingsData::reachMilestoneEvent},
    {"completeMicroMissionBonusEvent", &SettingsData::completeMicroMissionBonusEvent},
    {"claimHideoutMissionBonusEvent", &SettingsData::claimHideoutMissionBonusEvent},
    {"runDistanceBonusEvent", &SettingsData::runDistanceBonusEvent},
};

// These sections are maps held directly in the settings, not optionals, so an absent one shows as
// an empty map. That is why they need a table type of their own.
const std::vector<std::pair<const char*, ChallengeSection>> ChallengeSections = {
    {"timeTrialChallengeEvents", &SettingsData::timeTrialChallengeEvents},
    {"hackBallChallengeEvents", &SettingsData::hackBallChallengeEvents},
    {"goldRushChallengeEvents", &SettingsData::goldRushChallengeEvents},
};

DateTime Utc(int year, int month, int day, int hour = 0) {
    return DateTime(year, month, day, hour, 0, 0, DateTimeKind::Utc);
}

// The type registry is shared by the whole process while the serializer belongs to one test. The
// fixture therefore resets the registry at both ends and registers the types anew, and reads every
// document through the same helper.
class EventSettingsSectionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the registrations, so that they start from a reset registry whatever an
        // earlier test in this process registered.
        Engine::TypeRegistry::ResetDefaultForTests();
        LiveOps::RegisterLiveOpsTypes(Engine::TypeRegistry::Default());
        Level::RegisterCity(Engine::TypeRegistry::Default()); // the sample's season names its city
        RegisterOnlineTypes(Engine::TypeRegistry::Default());
    }
    void TearDown() override { Engine::TypeRegistry::ResetDefaultForTests(); }

    // Takes a bare settings document, without the envelope a backend answer has. A document that
    // does not read comes out as a ConversionError, which the refusal tests rely on.
    SettingsData Read(std::string_view json) {
        return Persistence::Serialization::JsonSerializerExtensions::FromJson<SettingsData>(serializer, json);
    }

    // GoogleTest builds a new fixture object for each test, so a test that changes an option here,
    // as the one writing without indentation does, leaves the others as they were.
    Persistence::Serialization::Serializer serializer;
};

TEST_F(EventSettingsSectionsTest, EachKeyFillsItsOwnSectionAndTheOthersKeepARecordWithoutSchedules) {
    const SettingsData defaults;
    // Six keys against six members: each pass fills one section and looks at all of them, so a key
    // wired to a neighbour's member fails twice, once for the empty section and once for the
    // filled one.
    for (const auto& [key, section] : Sections) {
        SCOPED_TRACE(key);
        // The record must exist even with no document read; the assertion also guards the
        // dereference on the next line.
        ASSERT_TRUE(defaults.*section);
        EXPECT_FALSE((defaults.*section)->schedules());

        // For the first row the pieces join to {"earnHammersBonusEvent": {"schedules": [{"start":
        // "2024-01-06T00:00:00Z"}]}}.
        const SettingsData data =
            Read(std::string(R"({")") + key + R"(": {"schedules": [{"start": "2024-01-06T00:00:00Z"}]}})");
        for (const auto& [otherKey, other] : Sections) {
            ASSERT_TRUE(data.*other) << otherKey;
            // Pointers to members are equal only when they name the same member, so this picks out
            // the row the document was written for.
            if (other == section) {
                ASSERT_TRUE((data.*other)->schedules()) << otherKey;
                EXPECT_EQ(*(data.*other)->schedules(), std::vector<Schedule>{Schedule(Utc(2024, 1, 6))});
            } else {
                EXPECT_FALSE((data.*other)->schedules()) << otherKey;
            }
        }
    }
    // An explicit null leaves no record at all, which events read as no
    // schedules.
    EXPECT_FALSE(Read(R"({"reachMilestoneEvent": null})").reachMilestoneEvent);
}

TEST_F(EventSettingsSectionsTest, ReadsTheFormsADesignerWrites) {
    struct Case {
        const char* name;
        const char* section;
        // The optional keeps a missing list apart from an empty one: no key and null both give
        // nullopt, while [] gives a vector with no elements, and the two do not compare equal.
        std::optional<std::vector<Schedule>> expected;
    };
    const DateTime saturday = Utc(2024, 1, 6);
    // Two rows carry some arithmetic. 02:00 at offset +02:00 is 00:00 UTC, the same moment as
    // saturday, and "2.00:00:00" is days, then hours, minutes and seconds, so two days. The last
    // row puts 6 January before 1 January to show that the list is not sorted by start.
    const std::vector<Case> cases = {
        {"no schedules key", "{}", std::nullopt},
        {"null schedules", R"({"schedules": null})", std::nullopt},
        {"an empty list", R"({"schedules": []})", std::vector<Schedule>{}},
        {"repeat by name in any case, keys too",
         R"({"SCHEDULES": [{"Start": "2024-01-06T00:00:00Z", "repeat": "dAyS", "repeatInterval": 7}]})",
         std::vector<Schedule>{Schedule(saturday, std::nullopt, ScheduleRepeat::Days, 7)}},
        {"repeat by a defined number",
         R"({"schedules": [{"start": "2024-01-06T00:00:00Z", "repeat": 2, "repeatInterval": 1}]})",
         std::vector<Schedule>{Schedule(saturday, std::nullopt, ScheduleRepeat::Months, 1)}},
        {"an offset converted to UTC", R"({"schedules": [{"start": "2024-01-06T02:00:00+02:00"}]})",
         std::vector<Schedule>{Schedule(saturday)}},
        {"a time span with days", R"({"schedules": [{"start": "2024-01-06T00:00:00Z", "duration": "2.00:00:00"}]})",
         std::vector<Schedule>{Schedule(saturday, std::nullopt, ScheduleRepeat::None, 0, TimeSpan::FromDays(2))}},
        {"two schedules in their order",
         R"({"schedules": [{"start": "2024-01-06T00:00:00Z"}, {"start": "2024-01-01T00:00:00Z", "end": "2024-01-02T00:00:00Z"}]})",
         std::vector<Schedule>{Schedule(saturday), Schedule(Utc(2024, 1, 1), Utc(2024, 1, 2))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row's text becomes the value of a single key, and the last brace closes the document
        // around it.
        const SettingsData data = Read(std::string(R"({"runDistanceBonusEvent": )") + c.section + "}");
        ASSERT_TRUE(data.runDistanceBonusEvent);
        const auto& schedules = data.runDistanceBonusEvent->schedules();
        EXPECT_EQ(schedules, c.expected);
        // The rows without a list and the one with an empty list have no first element, and
        // front() on an empty vector is undefined. The kind is looked at by itself because the
        // offset row must end up as UTC too, not just at the right hour.
        if (schedules && !schedules->empty()) {
            EXPECT_EQ(schedules->front().start().kind(), DateTimeKind::Utc);
        }
    }
}

TEST_F(EventSettingsSectionsTest, TheBonusXpWeekendIsAnEventRecordWithItsBonus) {
    struct Case {
        const char* name;
        // A null pointer means the key is left out of the document altogether, which is not the
        // same as an explicit JSON null.
        const char* section;
        float xpBonus;
        bool scheduled;
    };
    // The last row separates a bonus that is given as 0 from one that is not given: the first
    // stays 0, the second becomes 0.5. The values 0.5, 0.25 and 0 are exact in binary, so
    // comparing floats for equality is sound here.
    const std::vector<Case> cases = {
        {"no section: the default record", nullptr, 0.5f, false},
        {"schedules only: the default bonus", R"({"schedules": [{"start": "2024-01-06T00:00:00Z"}]})", 0.5f, true},
        {"both keys", R"({"xpBonus": 0.25, "schedules": [{"start": "2024-01-06T00:00:00Z"}]})", 0.25f, true},
        {"a bonus of zero", R"({"xpBonus": 0})", 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SettingsData data = Read(c.section ? std::string(R"({"bonusXpWeekend": )") + c.section + "}" : "{}");
        ASSERT_TRUE(data.bonusXpWeekend);
        EXPECT_EQ(data.bonusXpWeekend->xpBonus(), c.xpBonus);
        // Bound to the interface on purpose: the schedules have to be reachable through
        // IEventSettings, not only through the weekend's own type.
        const LiveOps::Events::IEventSettings& asEvent = *data.bonusXpWeekend;
        EXPECT_EQ(asEvent.schedules().has_value(), c.scheduled);
    }
    // Written back in the stored keys' order.
    serializer.indent = false;
    // No end and no duration are given, and the expected text below has no keys for them, while
    // repeat and repeatInterval are written even at None and 0. The comparison is of the whole
    // string, so a change of key order or date format fails it.
    const BonusXpWeekendSettings weekend(0.25f, std::vector<Schedule>{Schedule(Utc(2024, 1, 6))});
    EXPECT_EQ(
        Persistence::Serialization::JsonSerializerExtensions::ToJson(serializer, weekend),
        R"({"xpBonus":0.25,"schedules":[{"start":"2024-01-06T00:00:00.0000000Z","repeat":"None","repeatInterval":0}]})");
}

// The settings download refuses a document that does not read (see the
// online settings); a schedule its constructor refuses must make the whole
// document fail, never leave a record with that event half read.
TEST_F(EventSettingsSectionsTest, AScheduleItsConstructorRefusesFailsTheWholeDocument) {
    struct Case {
        const char* name;
        const char* schedule;
        const char* paramName;
    };
    // Each row breaks one rule: the end lies a day before the start, or the duration is minus one
    // day. The third column is the constructor argument that the error must name.
    const std::vector<Case> cases = {
        {"end before start", R"({"start": "2024-01-06T00:00:00Z", "end": "2024-01-05T00:00:00Z"})", "end"},
        {"negative duration", R"({"start": "2024-01-06T00:00:00Z", "duration": "-1.00:00:00"})", "duration"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A plain EXPECT_THROW would only show the outer type. The error itself is needed here, to
        // follow its causes down to the argument that was refused.
        try {
            (void)Read(std::string(R"({"flavour": "broken", "runDistanceBonusEvent": {"schedules": [)") + c.schedule +
                       "]}}");
            ADD_FAILURE() << "the document was read";
        } catch (const Persistence::Serialization::ConversionError& error) {
            // The cause is the constructor's own error, several levels in.
            std::exception_ptr cause = error.inner();
            const Engine::ArgumentError* argument = nullptr;
            // Goes down one cause per pass by throwing it again and seeing which handler takes it.
            // It stops at the first ArgumentError or when no cause is left; in the second case
            // argument is still null and the check after the loop fails.
            while (cause && !argument) {
                try {
                    // Handlers are tried in order, so an ArgumentError is taken by the first one
                    // before the general one can step past it. An exception of neither kind leaves
                    // the loop and fails the test.
                    std::rethrow_exception(cause);
                } catch (const Engine::ArgumentError& e) {
                    // After the loop this pointer is only compared with null, never read through;
                    // whatever needs the error is checked inside the handler.
                    argument = &e;
                    EXPECT_EQ(e.paramName(), c.paramName);
                } catch (const Engine::Exception& e) {
                    cause = e.inner();
                }
            }
            EXPECT_NE(argument, nullptr) << error.what();
        }
    }
}

TEST_F(EventSettingsSectionsTest, TheTestBackendsSampleSwitchesTheRunDistanceEventOnEveryWeekend) {
    const auto sample = TestSupport::SourcePath("tools/test-backend/sample-settings.json");
    std::ifstream file(sample);
    ASSERT_TRUE(file) << sample;
    // With parentheses in place of the braces this line could be parsed as the declaration of a
    // function.
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The sample is a whole backend answer, so the settings lie under its result and the envelope
    // type is read instead of calling Read.
    const auto envelope =
        Persistence::Serialization::JsonSerializerExtensions::FromJson<ServiceResponse<SettingsData>>(serializer, text);
    // The assertions from here to the size check each guard the next dereference, so a changed
    // sample fails with a message and not with a crash.
    ASSERT_TRUE(envelope.result);
    ASSERT_TRUE(envelope.result->runDistanceBonusEvent);
    const auto& schedules = envelope.result->runDistanceBonusEvent->schedules();
    ASSERT_TRUE(schedules);
    ASSERT_EQ(schedules->size(), 1u);
    // A start on a Saturday, repeated every 7 days and lasting 2, is what makes it every weekend.
    // The hour of the start is not checked.
    const Schedule& weekly = schedules->front();
    EXPECT_EQ(weekly.repeat(), ScheduleRepeat::Days);
    EXPECT_EQ(weekly.repeatInterval(), 7);
    EXPECT_EQ(weekly.start().dayOfWeek(), Engine::DayOfWeek::Saturday);
    EXPECT_EQ(weekly.duration(), std::optional<TimeSpan>(TimeSpan::FromDays(2)));
}

TEST_F(EventSettingsSectionsTest, EachChallengeKeyFillsItsOwnMapOfRecordsByEventId) {
    EXPECT_TRUE(SettingsData().timeTrialChallengeEvents.empty());
    for (const auto& [key, section] : ChallengeSections) {
        SCOPED_TRACE(key);
        const SettingsData data = Read(std::string(R"({")") + key + R"(": {
            "Later": {"freeAttemptsPerDay": 1, "attemptBaseCost": 20, "attemptCostIncrement": 4,
                      "schedules": [{"start": "2024-03-09T00:00:00Z", "end": "2024-03-12T00:00:00Z"}]},
            "Earlier": {"freeAttemptsPerDay": 3}}})");
        // Two records are expected in the section that was written and none in the other two, so a
        // key that fills a neighbour's map is caught.
        for (const auto& [otherKey, other] : ChallengeSections)
            EXPECT_EQ((data.*other).size(), other == section ? 2u : 0u) << otherKey;
        const auto& map = data.*section;
        ASSERT_EQ(map.size(), 2u);
        // In sorted order "Earlier" would come first, so finding "Later" here shows that the map
        // keeps the order of insertion.
        EXPECT_EQ(map.begin()->first, "Later") << "in the document's order";
        const ChallengeEventSettings& later = map.at("Later");
        EXPECT_EQ(later.freeAttemptsPerDay(), 1);
        EXPECT_EQ(later.attemptBaseCost(), 20);
        EXPECT_EQ(later.attemptCostIncrement(), 4);
        ASSERT_TRUE(later.schedules());
        EXPECT_EQ(*later.schedules(), std::vector<Schedule>{Schedule(Utc(2024, 3, 9), Utc(2024, 3, 12))});
        // A number the record leaves out reads 0, and no schedules key no
        // list: the event is off.
        const ChallengeEventSettings& earlier = map.at("Earlier");
        EXPECT_EQ(earlier.freeAttemptsPerDay(), 3);
        // A default-built record has 5 and 2 for these two costs, so the zeros show that a missing
        // key does not fall back on the built-in numbers.
        EXPECT_EQ(earlier.attemptBaseCost(), 0);
        EXPECT_EQ(earlier.attemptCostIncrement(), 0);
        EXPECT_FALSE(earlier.schedules());
    }
    // Null is accepted for a challenge section and gives an empty map; it does not refuse the
    // document.
    EXPECT_TRUE(Read(R"({"goldRushChallengeEvents": null})").goldRushChallengeEvents.empty());
}

// From the network and the settings' disk cache: a broken or tampered body
// must not make a price below 0.
TEST_F(EventSettingsSectionsTest, AChallengeNumberBelowZeroIsTakenAsZeroAndLogged) {
    std::vector<std::string> errors;
    // Declared after errors, so it is destroyed before the list that its handler writes to.
    const auto logged = Core::Logging::Log::messageLogged().Subscribe(
        [&](Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
            // Other messages may be logged while the document is read; only errors under this tag
            // count, or the exact comparison below would depend on them.
            if (level == Core::Logging::LogLevel::Error && tag == "ChallengeEventSettings")
                errors.emplace_back(message);
        });
    // -2147483648 is the lowest 32-bit integer. It still fits the field, so it is raised to 0 and
    // not refused, unlike the too large number in the next test.
    const SettingsData data = Read(R"({"timeTrialChallengeEvents": {"TimeTrialUnderground":
        {"freeAttemptsPerDay": -1, "attemptBaseCost": -2147483648, "attemptCostIncrement": 0}}})");
    const ChallengeEventSettings& record = data.timeTrialChallengeEvents.at("TimeTrialUnderground");
    EXPECT_EQ(record.freeAttemptsPerDay(), 0);
    EXPECT_EQ(record.attemptBaseCost(), 0);
    EXPECT_EQ(record.attemptCostIncrement(), 0);
    // Two messages for three numbers: the increment is exactly 0, which is allowed and logs
    // nothing. They come in the order of the fields. The extra parentheses keep the commas of the
    // list from splitting the macro's arguments.
    EXPECT_EQ(errors, (std::vector<std::string>{"freeAttemptsPerDay -1 is below 0; 0 is used",
                                                "attemptBaseCost -2147483648 is below 0; 0 is used"}));

    // The built-in record and a changed copy.
    const ChallengeEventSettings defaults;
    EXPECT_EQ(defaults.freeAttemptsPerDay(), 5);
    EXPECT_EQ(defaults.attemptBaseCost(), 5);
    EXPECT_EQ(defaults.attemptCostIncrement(), 2);
    EXPECT_FALSE(defaults.schedules());
    const ChallengeEventSettings scheduled(5, 5, 2, std::vector<Schedule>{Schedule(Utc(2024, 1, 6))});
    // A given value replaces the old one and nullopt keeps it: 5 becomes 1, the base cost stays 5,
    // and -3 is raised to 0 just as it is when read from a document.
    const ChallengeEventSettings changed = scheduled.With(1, std::nullopt, -3);
    EXPECT_EQ(changed.freeAttemptsPerDay(), 1);
    EXPECT_EQ(changed.attemptBaseCost(), 5);
    EXPECT_EQ(changed.attemptCostIncrement(), 0);
    EXPECT_EQ(changed.schedules(), scheduled.schedules()) << "no schedules given: the same list";
    // Two messages from the document and one for the -3 above; the built-in record and the
    // scheduled one added none.
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(EventSettingsSectionsTest, AChallengeNumberThatDoesNotReadRefusesTheWholeDocument) {
    // A text, a list and 4294967296, which is 2 to the power 32. Cut down to 32 bits that number
    // would quietly turn into 0, so it has to be refused as out of range.
    for (const char* value : {R"("many")", "[]", "4294967296"}) {
        SCOPED_TRACE(value);
        // The three closing braces end the record, the map and the document, so the JSON itself is
        // well formed and only the value can be at fault.
        EXPECT_THROW((void)Read(std::string(R"({"flavour": "broken", "hackBallChallengeEvents": {"HackAttackDowntown":
            {"freeAttemptsPerDay": )") +
                                value + "}}}"),
                     Persistence::Serialization::ConversionError);
    }
}

} // namespace
} // namespace Vellgate::Online
