// The challenge events' sections of the remote configuration: each of the
// three keys into its own map of event id to record, each record through
// its constructor, a number below 0 taken as 0 and logged, and a number
// that does not read refusing the whole document.

#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "liveops/LiveOpsTypes.h"
#include "liveops/events/ChallengeEventSettings.h"
#include "online/OnlineTypes.h"
#include "online/SettingsData.h"
#include "persistence/serialization/ConversionError.h"
#include "persistence/serialization/Serializer.h"
#include "persistence/serialization/SerializerExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vellgate::Online {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using LiveOps::Events::ChallengeEventSettings;
using LiveOps::Events::Schedule;
using Section = Engine::OrderedMap<std::string, ChallengeEventSettings> SettingsData::*;

// Ties each key of the document to the map it must fill, as a pointer to member, so one test body
// can run over all the keys and also look at the maps that must stay empty. The tests pass JSON
// through Read, which gives a SettingsData or throws, and then look at the records by event id.
// What a record makes of a negative number is seen twice, in its values and in the log.
const std::vector<std::pair<const char*, Section>> Sections = {
    {"timeTrialChallengeEvents", &SettingsData::timeTrialChallengeEvents},
    {"hackBallChallengeEvents", &SettingsData::hackBallChallengeEvents},
    {"goldRushChallengeEvents", &SettingsData::goldRushChallengeEvents},
};

class ChallengeSettingsSectionsTest : public ::testing::Test {
protected:
    // The default registry is shared by the whole process. It is emptied before registering, so
    // types left by another test do not matter, and again in TearDown, so these do not reach the
    // next one.
    void SetUp() override {
        Engine::TypeRegistry::ResetDefaultForTests();
        LiveOps::RegisterLiveOpsTypes(Engine::TypeRegistry::Default());
        RegisterOnlineTypes(Engine::TypeRegistry::Default());
    }
    void TearDown() override { Engine::TypeRegistry::ResetDefaultForTests(); }

    SettingsData Read(std::string_view json) {
        return Persistence::Serialization::JsonSerializerExtensions::FromJson<SettingsData>(serializer, json);
    }

    Persistence::Serialization::Serializer serializer;
};

TEST_F(ChallengeSettingsSectionsTest, EachKeyFillsItsOwnMapOfRecordsByEventId) {
    EXPECT_TRUE(SettingsData().timeTrialChallengeEvents.empty());
    for (const auto& [key, section] : Sections) {
        SCOPED_TRACE(key);
        const SettingsData data = Read(std::string(R"({")") + key + R"(": {
            "Later": {"freeAttemptsPerDay": 1, "attemptBaseCost": 20, "attemptCostIncrement": 4,
                      "schedules": [{"start": "2024-03-09T00:00:00Z", "end": "2024-03-12T00:00:00Z"}]},
            "Earlier": {"freeAttemptsPerDay": 3}}})");
        // For each key all the maps are checked: the one that belongs to it has both records and
        // the others have none, so a key wired to the wrong map fails.
        for (const auto& [otherKey, other] : Sections) EXPECT_EQ((data.*other).size(), other == section ? 2u : 0u) << otherKey;
        const auto& map = data.*section;
        ASSERT_EQ(map.size(), 2u);
        // By name Earlier would come first, so this tells the document's order from a sorted one.
        EXPECT_EQ(map.begin()->first, "Later") << "in the document's order";
        const ChallengeEventSettings& later = map.at("Later");
        EXPECT_EQ(later.freeAttemptsPerDay(), 1);
        EXPECT_EQ(later.attemptBaseCost(), 20);
        EXPECT_EQ(later.attemptCostIncrement(), 4);
        ASSERT_TRUE(later.schedules());
        EXPECT_EQ(*later.schedules(), std::vector<Schedule>{Schedule(DateTime(2024, 3, 9, 0, 0, 0, DateTimeKind::Utc),
                                                                     DateTime(2024, 3, 12, 0, 0, 0, DateTimeKind::Utc))});
        // A number the record leaves out reads 0, and no schedules key no
        // list: the event is off.
        const ChallengeEventSettings& earlier = map.at("Earlier");
        EXPECT_EQ(earlier.freeAttemptsPerDay(), 3);
        EXPECT_EQ(earlier.attemptBaseCost(), 0);
        EXPECT_EQ(earlier.attemptCostIncrement(), 0);
        EXPECT_FALSE(earlier.schedules());
    }
    // A null in place of the section reads as an empty map and is not refused.
    EXPECT_TRUE(Read(R"({"goldRushChallengeEvents": null})").goldRushChallengeEvents.empty());
}

// From the network and the settings' disk cache: a broken or tampered body
// must not make a price below 0.
TEST_F(ChallengeSettingsSectionsTest, ANumberBelowZeroIsTakenAsZeroAndLogged) {
    // Declared before the subscription and so destroyed after it, because the callback writes into
    // it by reference.
    std::vector<std::string> errors;
    const auto logged = Core::Logging::Log::messageLogged().Subscribe(
        [&](Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
            // Filtering by level and tag keeps unrelated lines out, as the list is compared
            // exactly below. The text is copied into a string, since a view may not outlive the
            // call.
            if (level == Core::Logging::LogLevel::Error && tag == "ChallengeEventSettings") errors.emplace_back(message);
        });
    // The second number is the smallest a 32-bit int can hold: it reads without error and only
    // then becomes 0. The third is 0 itself, which is not below 0, so only two lines are logged.
    const SettingsData data = Read(R"({"timeTrialChallengeEvents": {"TimeTrialUnderground":
        {"freeAttemptsPerDay": -1, "attemptBaseCost": -2147483648, "attemptCostIncrement": 0}}})");
    const ChallengeEventSettings& record = data.timeTrialChallengeEvents.at("TimeTrialUnderground");
    EXPECT_EQ(record.freeAttemptsPerDay(), 0);
    EXPECT_EQ(record.attemptBaseCost(), 0);
    EXPECT_EQ(record.attemptCostIncrement(), 0);
    EXPECT_EQ(errors, (std::vector<std::string>{"freeAttemptsPerDay -1 is below 0; 0 is used",
                                                "attemptBaseCost -2147483648 is below 0; 0 is used"}));

    // The built-in record and a changed copy.
    const ChallengeEventSettings defaults;
    EXPECT_EQ(defaults.freeAttemptsPerDay(), 5);
    EXPECT_EQ(defaults.attemptBaseCost(), 5);
    EXPECT_EQ(defaults.attemptCostIncrement(), 2);
    EXPECT_FALSE(defaults.schedules());
    const ChallengeEventSettings scheduled(5, 5, 2, std::vector<Schedule>{Schedule(DateTime(2024, 1, 6, 0, 0, 0, DateTimeKind::Utc))});
    // An empty argument keeps the old value, here the base cost of 5. The -3 gets the same
    // treatment as a number from the document and becomes 0.
    const ChallengeEventSettings changed = scheduled.With(1, std::nullopt, -3);
    EXPECT_EQ(changed.freeAttemptsPerDay(), 1);
    EXPECT_EQ(changed.attemptBaseCost(), 5);
    EXPECT_EQ(changed.attemptCostIncrement(), 0);
    EXPECT_EQ(changed.schedules(), scheduled.schedules()) << "no schedules given: the same list";
    // Two from the document and one from the -3, so neither the built-in record nor the scheduled
    // one logged anything.
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(ChallengeSettingsSectionsTest, ANumberThatDoesNotReadRefusesTheWholeDocument) {
    // A text, a list and 2 to the power of 32, which cut down to 32 bits would quietly become 0.
    // Unlike a negative number, none of these is replaced by 0.
    for (const char* value : {R"("many")", "[]", "4294967296"}) {
        SCOPED_TRACE(value);
        // The broken number sits deep in one record, after another field of the document, and
        // still no SettingsData comes back, not even a partly filled one.
        EXPECT_THROW((void)Read(std::string(R"({"flavour": "broken", "hackBallChallengeEvents": {"HackAttackDowntown":
            {"freeAttemptsPerDay": )") + value + "}}}"),
                     Persistence::Serialization::ConversionError);
    }
}

} // namespace
} // namespace Vellgate::Online
