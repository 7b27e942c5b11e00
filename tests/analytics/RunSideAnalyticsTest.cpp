// The run-side reports as the event analytics SDK receives them: revives
// and deaths with their "none"/"None" words and the time since the last
// revive across runs, the game-over buttons and the doubling, the loading
// and low-memory reports with their fixed words, and the multiplier's
// character levels; the names each receiver reads, letter for letter.

#include "AnalyticsFixture.h"
#include "analytics/GameOverScreenAnalytics.h"
#include "analytics/LevelGenerationAnalytics.h"
#include "analytics/MultiplierAnalytics.h"
#include "analytics/PerformanceAnalytics.h"
#include "analytics/RevivalAnalytics.h"
#include "analytics/UIAnalytics.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "level/chunks/ConnectionConfig.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/LevelTreeNode.h"
#include "level/paths/LinePath.h"

#include <gtest/gtest.h>

namespace Vellgate::Analytics::Testing {
namespace {

using Parameters = std::vector<std::pair<std::string, std::string>>;

// Fixture for the reports that go to the event SDK. SetUp starts that SDK before a test body runs,
// so events can be read straight after the call that logs them.
class RunSideAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override { sdks.StartEventSdk(); }

    TestSupport::AnalyticsJournal sdks;
    // Collects log lines from before the test body, which matters for PerformanceAnalytics: its
    // warning about the device is already there once it has been constructed.
    LogLines logs;
};

TEST_F(RunSideAnalyticsTest, ReviveReportsItsWordsForWhatIsAbsentAndTheSecondsSinceTheLastReviveOfTheRun) {
    // The fixed moment that the clock of the steps counts from; without it the elapsed seconds
    // would depend on the real time.
    const Engine::DateTime start(2026, 3, 1, 12, 0, 0, Engine::DateTimeKind::Utc);
    Engine::DateTime now = start;
    std::string suffix;
    std::vector<std::string> powerups;
    std::optional<RevivalAnalytics::MicroMission> micro;
    // The sources capture the locals above by reference. Changing a local between calls is
    // therefore enough for the same analytics object to see a new clock, suffix, powerup list or
    // mission. The locals must outlive the analytics, which their earlier declaration ensures.
    RevivalAnalytics::Sources sources;
    sources.runSuffix = [&] { return suffix; };
    sources.activePowerups = [&] { return powerups; };
    sources.currentLevelChunk = [] { return std::string("Main;Zone2;14"); };
    sources.microMission = [&] { return micro; };
    sources.utcNow = [&] { return now; };
    RevivalAnalytics analytics(sources);

    // The steps share one analytics object and build on each other: the time of the last revive is
    // carried from step to step, so reordering or removing a step changes what the later ones
    // expect.
    struct Step {
        const char* name;
        // Seconds after the common start, not after the previous step. The times 5.9 and 12.5 lie
        // 6.6 s apart, which is reported as "6"; the first gap of 5.9 s becomes "5". Fractions are
        // cut off, not rounded.
        double atSeconds;
        // Names are lowered and joined with semicolons: Magnet and JetPack give "magnet;jetpack".
        // An empty list gives "none".
        std::vector<std::string> powerups;
        // The progress is the first number divided by the second, here 1 / 4 = "0.25". Without a
        // mission both the mission and its progress read "none".
        std::optional<RevivalAnalytics::MicroMission> micro;
        // Appended to the event id, so TimeTrial7 turns Revive into ReviveTimeTrial7. That step
        // comes 87.5 s after the timeout death yet expects no last revive, although nothing but
        // Revived is called in between.
        const char* suffix;
        RevivalType result;
        // Negative scores mean there is no goal: -1 and -5 both give "None" with a capital, unlike
        // the lower-case "none" of the other parameters. Zero is a real score and goes out as "0".
        int rankScore;
        const char* eventId;
        // Compared as an ordered list, so the position of a parameter counts as much as its name
        // and value.
        Parameters expected;
    } steps[] = {
        {"first revive: nothing active, no last revive, no micro mission, no goal",
         0.0,
         {},
         std::nullopt,
         "",
         RevivalType::ChipRevive,
         -1,
         "Revive",
         {{"ActivePowerups", "none"},
          {"WasAdAvailable", "False"},
          {"ChipCost", "3"},
          {"Result", "ChipRevive"},
          {"CurrentLevelChunk", "Main;Zone2;14"},
          {"TimeSinceLastRevive", "none"},
          {"CurrentMicroMission", "none"},
          {"MissionProgress", "none"},
          {"NewRankNotificationValue", "None"},
          {"NewRankNotificationType", "Goal"}}},
        {"second revive 5.9 s later, a goal score of exactly 0",
         5.9,
         {"Magnet", "JetPack"},
         RevivalAnalytics::MicroMission{"Coins50", 1.0f, 4.0f},
         "",
         RevivalType::AdRevive,
         0,
         "Revive",
         {{"ActivePowerups", "magnet;jetpack"},
          {"WasAdAvailable", "False"},
          {"ChipCost", "3"},
          {"Result", "AdRevive"},
          {"CurrentLevelChunk", "Main;Zone2;14"},
          {"TimeSinceLastRevive", "5"},
          {"CurrentMicroMission", "Coins50"},
          {"MissionProgress", "0.25"},
          {"NewRankNotificationValue", "0"},
          {"NewRankNotificationType", "Goal"}}},
        {"the time-out death counts from the second revive",
         12.5,
         {},
         std::nullopt,
         "",
         RevivalType::TimeoutDeath,
         40,
         "Revive",
         {{"ActivePowerups", "none"},
          {"WasAdAvailable", "False"},
          {"ChipCost", "3"},
          {"Result", "TimeoutDeath"},
          {"CurrentLevelChunk", "Main;Zone2;14"},
          {"TimeSinceLastRevive", "6"},
          {"CurrentMicroMission", "none"},
          {"MissionProgress", "none"},
          {"NewRankNotificationValue", "40"},
          {"NewRankNotificationType", "Goal"}}},
        {"the next run (a challenge) starts without a last revive",
         100.0,
         {},
         std::nullopt,
         "TimeTrial7",
         RevivalType::FreeRevive,
         -5,
         "ReviveTimeTrial7",
         {{"ActivePowerups", "none"},
          {"WasAdAvailable", "False"},
          {"ChipCost", "3"},
          {"Result", "FreeRevive"},
          {"CurrentLevelChunk", "Main;Zone2;14"},
          {"TimeSinceLastRevive", "none"},
          {"CurrentMicroMission", "none"},
          {"MissionProgress", "none"},
          {"NewRankNotificationValue", "None"},
          {"NewRankNotificationType", "Goal"}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Emptying the journal lets each step expect exactly one event. The analytics object keeps
        // its own memory of the last revive, which the next step needs.
        sdks.journal.Clear();
        // The clock and the other inputs have to be set before Revived, since the sources are
        // asked for them during that call.
        now = start + Engine::TimeSpan::FromSeconds(step.atSeconds);
        powerups = step.powerups;
        micro = step.micro;
        suffix = step.suffix;
        // The leading false and 3 become WasAdAvailable "False" and ChipCost "3". The type "Goal"
        // is sent even when the score makes the value "None".
        analytics.Revived(false, 3, step.result, "Goal", step.rankScore);
        const auto events = sdks.EventSdkEvents();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].eventId, step.eventId);
        EXPECT_EQ(events[0].parameters, step.expected);
        // A revive is a plain event with no duration measured by the SDK, hence the untimed flag.
        EXPECT_FALSE(events[0].timed);
    }
}

TEST_F(RunSideAnalyticsTest, GameOverButtonsNameTheBreadcrumbsTheVaultAndTheRunType) {
    int totalRuns = 1;
    std::string suffix;
    // Both callbacks read locals that the loop changes, so a single analytics object serves the
    // rows one after another.
    GameOverScreenAnalytics analytics([&] { return totalRuns; }, [&] { return suffix; });
    // Of the totals 0, 1 and 2, just 1 yields GoButtonGlow as the go breadcrumb; the others yield
    // "None". The first two rows differ in nothing but that total, which pins the difference on
    // it.
    struct Row {
        int totalRuns;
        // An empty suffix is reported as "NormalRun", any other suffix as it stands. It travels in
        // the RunType parameter here, and the event id stays GameOverScreenButtons even for
        // GoldRush3.
        const char* suffix;
        // An empty home breadcrumb becomes "None"; MissionsReady is passed on unchanged.
        const char* breadcrumb;
        std::optional<std::string> vault;
        Parameters expected;
    } rows[] = {
        {1,
         "",
         "",
         std::nullopt,
         {{"ButtonPressed", "GoButton"},
          {"HomeBreadcrumb", "None"},
          {"GoBreadcrumb", "GoButtonGlow"},
          {"VaultOption", "None"},
          {"RunType", "NormalRun"}}},
        {0,
         "",
         "",
         std::nullopt,
         {{"ButtonPressed", "GoButton"},
          {"HomeBreadcrumb", "None"},
          {"GoBreadcrumb", "None"},
          {"VaultOption", "None"},
          {"RunType", "NormalRun"}}},
        {2,
         "GoldRush3",
         "MissionsReady",
         std::string("Tier2"),
         {{"ButtonPressed", "GoButton"},
          {"HomeBreadcrumb", "MissionsReady"},
          {"GoBreadcrumb", "None"},
          {"VaultOption", "Tier2"},
          {"RunType", "GoldRush3"}}},
    };
    for (const Row& row : rows) {
        // The total is different in each row, so it is enough to tell in a failure which row was
        // running.
        SCOPED_TRACE(row.totalRuns);
        sdks.journal.Clear();
        totalRuns = row.totalRuns;
        suffix = row.suffix;
        analytics.LogGameOverScreenButtonPressed("GoButton", row.breadcrumb, row.vault);
        const auto events = sdks.EventSdkEvents();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].eventId, "GameOverScreenButtons");
        EXPECT_EQ(events[0].parameters, row.expected);
    }
    // The last row's event would otherwise count towards the two expected below.
    sdks.journal.Clear();
    analytics.LogDoubleCoinsInfoEvent(true, 240);
    // A doubling that was not taken is still reported, with "False" and an amount of "0".
    analytics.LogDoubleCoinsInfoEvent(false, 0);
    const auto events = sdks.EventSdkEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].eventId, "DoubleCoinsInfo");
    EXPECT_EQ(events[0].parameters, (Parameters{{"DoubledUp", "True"}, {"CoinsAmount", "240"}}));
    EXPECT_EQ(events[1].parameters, (Parameters{{"DoubledUp", "False"}, {"CoinsAmount", "0"}}));
}

TEST_F(RunSideAnalyticsTest, LoadingCompletedCarriesTheDeviceCountryAndSeasonWithTheirFixedWords) {
    std::string locale;
    std::optional<std::string> season;
    PerformanceAnalytics::Sources sources;
    sources.trackingStatus = [] { return std::string("AUTHORIZED"); };
    sources.locale = [&] { return locale; };
    sources.seasonId = [&] { return season; };
    // The device facts are handed over once at construction, whereas the sources are asked at each
    // report. That is why the rows can change the locale and the season without building a new
    // object.
    PerformanceAnalytics analytics({"Linux 6.1", "Null Device", "Null", 16000}, sources);
    EXPECT_TRUE(logs.warnings().empty()) << "every device fact is known";

    // The country is the part after the hyphen in lower case: en-US gives "us" and pt-BR gives
    // "br". A locale without a region, such as de, gives an empty text and not "NA". A missing
    // season and an empty season id both read NoSeasonActive.
    struct Row {
        const char* locale;
        std::optional<std::string> season;
        const char* country;
        const char* seasonText;
    } rows[] = {
        {"en-US", std::string("Season4"), "us", "Season4"},
        {"de", std::nullopt, "", "NoSeasonActive"},
        {"pt-BR", std::string(""), "br", "NoSeasonActive"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.locale);
        // Each row logs one event, and the size check holds only if the previous row's event is
        // gone.
        sdks.journal.Clear();
        locale = row.locale;
        season = row.season;
        analytics.LogLoadingCompleted(7);
        const auto events = sdks.EventSdkEvents();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].eventId, "LoadingCompleted");
        EXPECT_EQ(events[0].parameters, (Parameters{{"LoadDuration", "7"},
                                                    {"OperatingSystem", "Linux 6.1"},
                                                    {"GraphicsDeviceName", "Null Device"},
                                                    {"GraphicsAPI", "Null"},
                                                    {"MemorySize", "16000"},
                                                    {"ATTStatus", "AUTHORIZED"},
                                                    {"LocaleCountry", row.country},
                                                    {"Season", row.seasonText}}));
    }
}

TEST_F(RunSideAnalyticsTest, MissingDeviceFactsAndAbsentViewsReadNA) {
    std::string screen, popup;
    // Just the two view names have a source here. The tracking status has none, and the first
    // report then has to read "NA" for ATTStatus.
    PerformanceAnalytics::Sources sources;
    sources.screenName = [&] { return screen; };
    sources.popupName = [&] { return popup; };
    // Empty texts and a memory size of 0 count as unknown. They are gathered into a single warning
    // at construction, in the order of the facts; the operating system is given and so is not
    // named in it.
    PerformanceAnalytics analytics({"Linux", "", "", 0}, sources);
    EXPECT_EQ(logs.warnings(),
              (std::vector<std::string>{"The platform does not give the device's GraphicsDeviceName, GraphicsAPI, "
                                        "MemorySize"}));
    analytics.LogLoadingCompleted(3);
    // The "(Clone)" that instances carry at the end of their name is cut off, so this reads
    // MainScreen. No popup is open yet, and its empty name reads "NA".
    screen = "MainScreen(Clone)";
    analytics.MemoryWarning();
    // The suffix is removed as often as it occurs: two in a row still leave SettingsPopup.
    popup = "SettingsPopup(Clone)(Clone)";
    // Emptying the screen name turns the case around: the second warning has a popup and no
    // screen.
    screen = "";
    analytics.MemoryWarning();

    const auto events = sdks.EventSdkEvents();
    ASSERT_EQ(events.size(), 3u);
    // The indices follow the full parameter order checked in the test before: 2 is the graphics
    // device, 4 the memory size and 5 the tracking status.
    EXPECT_EQ(events[0].parameters[2], (std::pair<std::string, std::string>{"GraphicsDeviceName", "NA"}));
    EXPECT_EQ(events[0].parameters[4], (std::pair<std::string, std::string>{"MemorySize", "NA"}));
    EXPECT_EQ(events[0].parameters[5], (std::pair<std::string, std::string>{"ATTStatus", "NA"}));
    EXPECT_EQ(events[1].eventId, "MemoryWarning");
    EXPECT_EQ(events[1].parameters, (Parameters{{"ScreenID", "MainScreen"}, {"PopupID", "NA"}}));
    EXPECT_EQ(events[2].parameters, (Parameters{{"ScreenID", "NA"}, {"PopupID", "SettingsPopup"}}));
}

TEST_F(RunSideAnalyticsTest, MultiplierUpgradeListsEveryCharactersLevelWithZeroForTheLocked) {
    // One level per character in list order, joined by semicolons. A locked character keeps its
    // place with a 0, so the positions stay comparable between events.
    std::vector<int> levels = {4, 0, 0};
    MultiplierAnalytics analytics([&] { return levels; });
    analytics.OnMultiplierChanged(6.0f);
    // The callback returns the current list, so the next report sees it empty. The event still
    // goes out, with an empty value for the levels.
    levels.clear();
    analytics.OnMultiplierChanged(7.0f);
    const auto events = sdks.EventSdkEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].eventId, "ScoreMultiplierUpgraded");
    // The multiplier arrives as a float but a whole number is written without decimals: 6.0
    // becomes "6".
    EXPECT_EQ(events[0].parameters, (Parameters{{"NewMultiplier", "6"}, {"PermaCharacterLevels", "4;0;0"}}));
    EXPECT_EQ(events[1].parameters, (Parameters{{"NewMultiplier", "7"}, {"PermaCharacterLevels", ""}}));
}

TEST_F(RunSideAnalyticsTest, ALostPathDescribesTheNodesExitOnItOncePerNode) {
    using Level::Generation::LevelTreeNode;
    // Declared ahead of the scene objects, nodes and analytics, so it exists before them and is
    // destroyed after the locals that point at scene components.
    Engine::Runtime runtime;
    // Both helpers build the smallest usable piece: a chunk is a component on a new scene object
    // with the given name, a node wraps a chunk with neutral distances and no further links.
    auto chunk = [](const char* name) { return Engine::SceneObject::Create(name)->AddComponent<Level::LevelChunk>(); };
    auto node = [](Level::LevelChunk* levelChunk) {
        return LevelTreeNode::Make(levelChunk, Level::LevelWorld::Main, LevelTreeNode::TransitionDistances{},
                                   Level::LevelZone::Zone1, Level::LevelZoneSection{}, 0.0f, 0.0f, nullptr);
    };
    Level::LevelChunk* parentChunk = chunk("Bridge_03(Clone)");
    // The lane hangs below the chunk's transform. The reported path is put together from those
    // names, giving Bridge_03(Clone)/Lane; unlike the screen names, it keeps the clone suffix.
    auto* lane = Engine::SceneObject::Create("Lane", parentChunk->transform())->AddComponent<Level::Paths::LinePath>();
    // The last point is where the lane leaves the chunk. It comes back in the message as the
    // exit's position, (0.00, 0.00, 10.00).
    lane->points = {Level::Paths::PathPoint({0, 0, 0}), Level::Paths::PathPoint({0, 0, 10})};
    auto* otherLane =
        Engine::SceneObject::Create("Other", parentChunk->transform())->AddComponent<Level::Paths::LinePath>();
    // An exit is matched to the lost path through the paths its configuration lists, and this one
    // lists lane alone. The node keeps the configuration's address, so it has to outlive the node;
    // being declared first, it does.
    Level::ConnectionConfig exitConfig;
    exitConfig._paths = {lane};
    const auto parent = node(parentChunk);
    parent->exits.emplace_back(&exitConfig, node(chunk("Tunnel_01(Clone)")));
    const auto second = node(chunk("Start_01(Clone)"));

    LevelGenerationAnalytics analytics;
    // The lane is found in the node's exit, so the message describes that exit and the child chunk
    // Tunnel_01(Clone) behind it.
    analytics.LogCantFindNewPath(parent.get(), lane, {1.0f, 0.5f, 7.25f});
    // This call sends nothing although its path and position are new: repeats are judged by the
    // node alone. Four calls therefore give three events.
    analytics.LogCantFindNewPath(parent.get(), otherLane, {0, 0, 0}) /* the node reported last */;
    // A different node is reported again. It has no exits, so the exit part of the message is
    // null, while the path name still comes from the lane's own parents.
    analytics.LogCantFindNewPath(second.get(), otherLane, {0, 0, 0});
    // The text of a missing root is sent word for word, under the same event id but with another
    // error type.
    analytics.LogCantFindNewRootError("No root after Bridge_03");

    const auto events = sdks.EventSdkEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].eventId, "LevelGenerationError");
    // The message is JSON inside a text parameter, so field order, the two decimals and the
    // quoting all count in this comparison.
    EXPECT_EQ(events[0].parameters,
              (Parameters{{"ErrorType", "CantFindNewPath"},
                          {"ErrorMessage", "{\"v\":\"(1.00, 0.50, 7.25)\",\"p\":\"Bridge_03(Clone)/Lane\",\"x\":{\"v\":"
                                           "\"(0.00, 0.00, 10.00)\",\"d\":false,\"c\":{\"a\":true,\"v\":null,"
                                           "\"n\":\"Tunnel_01(Clone)\"}}}"}}))
        << "a child chunk without an entry path has no entry position";
    EXPECT_EQ(
        events[1].parameters,
        (Parameters{{"ErrorType", "CantFindNewPath"},
                    {"ErrorMessage", "{\"v\":\"(0.00, 0.00, 0.00)\",\"p\":\"Bridge_03(Clone)/Other\",\"x\":null}"}}))
        << "another node; no exit on that path";
    EXPECT_EQ(events[2].parameters,
              (Parameters{{"ErrorType", "CantFindRoot"}, {"ErrorMessage", "No root after Bridge_03"}}));
}

// The ids and keys the receivers of these events read, letter for letter:
// a constant spelt differently would silently start a new series there.
TEST(RunSideAnalyticsNames, EveryEventIdAndParameterNameIsSpeltAsTheReceiversRead) {
    using G = GameOverScreenAnalytics;
    using L = LevelGenerationAnalytics;
    using M = MultiplierAnalytics;
    using P = PerformanceAnalytics;
    using R = RevivalAnalytics;
    // The right-hand side spells each name out again instead of reusing a constant, because a
    // comparison of a constant with itself could not notice a change. The {0} in the two UI
    // formats belongs to the spelling: it is the place where the name of the screen or page goes
    // in.
    const std::pair<std::string_view, std::string_view> rows[] = {
        {R::EventIDRevive, "Revive"},
        {R::ParamIDActivePowerups, "ActivePowerups"},
        {R::ParamIDActiveAdAvailability, "WasAdAvailable"},
        {R::ParamIDActiveChipCost, "ChipCost"},
        {R::ParamIDActiveResult, "Result"},
        {R::ParamIDActiveCurrentLevelChunk, "CurrentLevelChunk"},
        {R::ParamIDActiveTimeSinceLastRevive, "TimeSinceLastRevive"},
        {R::ParamIDActiveCurrentMicroMission, "CurrentMicroMission"},
        {R::ParamIDActiveMissionProgress, "MissionProgress"},
        {R::ParamIDNewRankNotificationValue, "NewRankNotificationValue"},
        {R::ParamIDNewRankNotificationType, "NewRankNotificationType"},
        {R::ParamValueNone, "None"},
        {G::ButtonsEventName, "GameOverScreenButtons"},
        {G::ButtonPressedParaName, "ButtonPressed"},
        {G::ButtonHomeBreadcrumbParaName, "HomeBreadcrumb"},
        {G::ButtonGoBreadcrumbParaName, "GoBreadcrumb"},
        {G::ButtonVaultBreadcrumbParaName, "VaultOption"},
        {G::ButtonRunTypeParaName, "RunType"},
        {G::NoneString, "None"},
        {G::GoButtonGlowString, "GoButtonGlow"},
        {G::DoubleCoinsEventName, "DoubleCoinsInfo"},
        {G::DoubledUpParaName, "DoubledUp"},
        {G::CoinsAmountParaName, "CoinsAmount"},
        {L::EventIDLevelGenerationError, "LevelGenerationError"},
        {L::ParamIDErrorType, "ErrorType"},
        {L::ParamIDErrorMessage, "ErrorMessage"},
        {L::ValueErrorTypeCantFindRoot, "CantFindRoot"},
        {L::ValueErrorTypeCantFindNewPath, "CantFindNewPath"},
        {P::LoadingCompletedEventName, "LoadingCompleted"},
        {P::LoadDurationParameter, "LoadDuration"},
        {P::MemoryWarningEventName, "MemoryWarning"},
        {P::MemoryWarningScreenIDParameterName, "ScreenID"},
        {P::MemoryWarningPopupIDParameterName, "PopupID"},
        {P::Na, "NA"},
        {P::ParamIDSystemInfoOperatingSystem, "OperatingSystem"},
        {P::ParamIDSystemInfoGraphicsDeviceName, "GraphicsDeviceName"},
        {P::ParamIDSystemInfoGraphicsApi, "GraphicsAPI"},
        {P::ParamIDSystemInfoMemorySize, "MemorySize"},
        {P::ParamIDAppTransparencyTrackingStatus, "ATTStatus"},
        {P::ParamIDLocaleCountry, "LocaleCountry"},
        {P::ParamIDSeason, "Season"},
        {P::ParamIDValueNoSeasonActive, "NoSeasonActive"},
        {M::EventIDMultiplierUpgraded, "ScoreMultiplierUpgraded"},
        {M::EventParamNewMultiplier, "NewMultiplier"},
        {M::EventParamCharacterLevels, "PermaCharacterLevels"},
        {UIAnalytics::EventIDUIScreenFormat, "UIScreen{0}"},
        {UIAnalytics::EventIDUIPageFormat, "UIPage{0}"},
        {UIAnalytics::EventIDPopupShown, "Pop-UpShown"},
    };
    // EXPECT_EQ lets the loop run on after a mismatch, so one run shows every name that differs.
    for (const auto& [actual, expected] : rows)
        EXPECT_EQ(actual, expected);
}

} // namespace
} // namespace Vellgate::Analytics::Testing
