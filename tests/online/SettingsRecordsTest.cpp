// The settings records as the backend's documents fill them: every default
// of an empty document, keys in any letter case, strict enumerations and
// the time-span form.

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "liveops/LiveOpsTypes.h"
#include "online/OnlineTypes.h"
#include "online/SettingsData.h"
#include "online/SettingsDefaults.h"
#include "persistence/serialization/Serializer.h"
#include "persistence/serialization/SerializerExtensions.h"

#include <gtest/gtest.h>

namespace Vellgate::Online {
namespace {

// Reads settings records from JSON text through one serializer. The type registry and
// SettingsDefaults are shared by the whole process, so SetUp fills both before a record is read.
class SettingsRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        LiveOps::RegisterLiveOpsTypes(Engine::TypeRegistry::Default());
        RegisterOnlineTypes(Engine::TypeRegistry::Default());
        // A new SettingsData takes its time server and account address from these defaults. They
        // must be set before the record is made, or the checks on ntpServers and authSettings find
        // other values.
        SettingsDefaults defaults;
        defaults.ntpServer = "time.example.test";
        defaults.authUrl = "https://account.example.test/";
        SettingsDefaults::Set(defaults);
    }
    // Puts empty defaults back, so the example hosts do not reach tests that run later in the same
    // process.
    void TearDown() override { SettingsDefaults::Set({}); }

    SettingsData Read(std::string_view json) {
        return Persistence::Serialization::JsonSerializerExtensions::FromJson<SettingsData>(serializer, json);
    }

    Persistence::Serialization::Serializer serializer;
};

// Pins the values a player gets when the backend leaves a key out. A changed default in the
// records has to be changed here too.
TEST_F(SettingsRecordsTest, AnEmptyDocumentHoldsEveryDefault) {
    const SettingsData data = Read("{}");
    EXPECT_EQ(data.refreshSeconds, 3600.0f);
    EXPECT_EQ(data.flavour, std::optional<std::string>("none"));
    EXPECT_EQ(data.adSystemMaxRequestBackoffTime, 30.0f);
    EXPECT_EQ(data.adSpacePlaceholderRatio, 1.0f);
    EXPECT_EQ(data.adSpaceAnalyticsMinAge, 2.0f);
    EXPECT_EQ(data.timeSettings.ntpServers, std::vector<std::string>{"time.example.test"});
    ASSERT_TRUE(data.authSettings);
    EXPECT_EQ(data.authSettings->url, "https://account.example.test/");
    ASSERT_TRUE(data.bonusXpWeekend);
    EXPECT_EQ(data.bonusXpWeekend->xpBonus(), 0.5f);
    ASSERT_TRUE(data.shopOffers);
    EXPECT_EQ(data.shopOffers->keyAmount, -1);
    EXPECT_EQ(data.shopOffers->cooldown, 24.0f);
    // Not every nested record is made by default: these two stay null and must be tested before
    // use, unlike the ones asserted above.
    EXPECT_FALSE(data.adNetworkSettings);
    EXPECT_FALSE(data.newUpdateSettings);
    EXPECT_TRUE(data.timeTrialChallengeEvents.empty());

    ASSERT_TRUE(data.notificationSettings);
    const NotificationSettings& n = *data.notificationSettings;
    using Engine::TimeSpan;
    // The default is a present span of zero, which is not the same as no limit: a null in the
    // document empties the member, as the next test shows.
    EXPECT_EQ(n.proximityLimit, TimeSpan());
    EXPECT_EQ(n.quietTimeOfDayStart, TimeSpan::Parse("00:30:00"));
    EXPECT_EQ(n.quietTimeOfDayEnd, TimeSpan::Parse("08:30:00"));
    EXPECT_EQ(n.dailyGiftTimeOfDay, TimeSpan::Parse("12:00:00"));
    EXPECT_EQ(n.bonusEventStartedReminderDelay, TimeSpan::Parse("14:00:00"));
    // The part before the point is days, so this is 1 day and 11 hours, or 35 hours.
    EXPECT_EQ(n.bonusEventEndsSoonReminderTimeLeft, TimeSpan::Parse("1.11:00:00"));
    EXPECT_EQ(n.challengeEventStartedReminderDelay, TimeSpan::Parse("10:00:00"));
    EXPECT_EQ(n.challengeEventNewAttemptsReminderTimeOfDay, TimeSpan::Parse("10:00:00"));
    EXPECT_EQ(n.dailyGiftReminders, 1);
    EXPECT_EQ(n.seasonEndsSoonTime, TimeSpan::Parse("1.11:00:00"));
    EXPECT_EQ(n.seasonRewardUnclaimedReminderTime, TimeSpan::Parse("00:30:00"));
    // The vectors are compared element by element, so the order counts as much as the set of
    // kinds.
    const std::vector<ReminderKind> priority = {ReminderKind::SeasonPassNewSeason,
                                                ReminderKind::VaultReady,
                                                ReminderKind::MissionComplete,
                                                ReminderKind::ResearchComplete,
                                                ReminderKind::Energy,
                                                ReminderKind::Event,
                                                ReminderKind::DailyGift,
                                                ReminderKind::Workshop,
                                                ReminderKind::DailySurprise,
                                                ReminderKind::SeasonPassExpiring,
                                                ReminderKind::SeasonPassRewardAvailable};
    EXPECT_EQ(n.reminderPriority, priority);
}

// One document covers the forms a value can take. Keys match in any letter case on the top level
// and in nested records, and an unknown key is passed over.
TEST_F(SettingsRecordsTest, KeysIgnoreLetterCaseAndValuesTakeTheirForms) {
    const SettingsData data = Read(R"({"REFRESHSECONDS": 600, "unknownKey": 5,
        "notificationSettings": {"reminderPriority": ["energy", 3], "proximityLimit": null},
        "userFeedbackSettings": {"userFeedbackFrequencyHours": "1.00:00:00"},
        "timeSettings": {"ntpServers": []}, "adNetworkSettings": null,
        "goldRushChallengeEvents": {"gr1": {"FREEATTEMPTSPERDAY": 2}}})");
    EXPECT_EQ(data.refreshSeconds, 600.0f);
    ASSERT_TRUE(data.notificationSettings);
    // An enumeration value may be a name in any letter case or a number: "energy" and 3 give
    // Energy and DailyGift. The list given replaces the default one and is not added to it.
    EXPECT_EQ(data.notificationSettings->reminderPriority,
              (std::vector<ReminderKind>{ReminderKind::Energy, ReminderKind::DailyGift}));
    EXPECT_FALSE(data.notificationSettings->proximityLimit);
    // Only the frequency is given: the switch keeps its default.
    ASSERT_TRUE(data.userFeedbackSettings);
    EXPECT_TRUE(data.userFeedbackSettings->userFeedbackEnabled);
    // The key speaks of hours, but the value is a time span: "1.00:00:00" is one day.
    EXPECT_EQ(data.userFeedbackSettings->userFeedbackFrequencyHours, Engine::TimeSpan::FromDays(1));
    EXPECT_FALSE(data.userFeedbackSettings->userFeedbackIndividualFrequencyHours);
    // An empty array is a value of its own and clears the default time server; only a missing key
    // keeps it.
    EXPECT_TRUE(data.timeSettings.ntpServers.empty());
    // A challenge record's keys too; its event ids are kept as written.
    ASSERT_EQ(data.goldRushChallengeEvents.size(), 1u);
    EXPECT_EQ(data.goldRushChallengeEvents.at("gr1").freeAttemptsPerDay(), 2);
}

// The number 99 has no ReminderKind, and the read must fail rather than store it. The thrown error
// is a wrapper, so the test opens it to check the cause.
TEST_F(SettingsRecordsTest, AnUndefinedEnumerationNumberIsRefused) {
    try {
        (void)Read(R"({"notificationSettings": {"reminderPriority": [99]}})");
        FAIL() << "an undefined reminder kind was accepted";
    } catch (const Engine::Exception& error) {
        // The conversion error names the value; its cause says why.
        ASSERT_NE(error.inner(), nullptr) << error.what();
        try {
            // Rethrowing is the way to get at the type and text of a stored exception. A cause of
            // another type is not caught below and fails the test.
            std::rethrow_exception(error.inner());
        } catch (const Engine::ArgumentError& cause) {
            EXPECT_STREQ(cause.what(), "Enum value not defined");
        }
    }
}

// Changes one plain number and one list in the clone and expects the source to keep both. The list
// matters most, as a shared one would carry the change back.
TEST_F(SettingsRecordsTest, ACloneSharesNothingTheOverridesChange) {
    SettingsData source;
    SettingsData copy = source.Clone();
    copy.refreshSeconds = 60.0f;
    copy.timeSettings.ntpServers = {"other"};
    EXPECT_EQ(source.refreshSeconds, 3600.0f);
    EXPECT_EQ(source.timeSettings.ntpServers, std::vector<std::string>{"time.example.test"});
    // The text is compared exactly, with the capital in True and the space at the end.
    EXPECT_EQ((AlternateStoreAdSettings{"a", "c", true}.ToString()),
              "placementIdAdult: a | placementIdChild: c | killSwitch: True ");
}

} // namespace
} // namespace Vellgate::Online
