// One run's analytics as the event analytics SDK and the crash reporter see
// them: the 20-second buckets as the run data feeds them frame by frame
// (and a resumed run's, which must match the same run played straight),
// the world, zone, chunk and micro-mission collection, and every report's
// id, parameters in order and values.

#include "analytics/SingleRunAnalytics.h"

#include "AnalyticsFixture.h"
#include "TestUpgrades.h"
#include "analytics/GameMetrics.h"
#include "analytics/IAnalyticsRun.h"
#include "crew/AllPowerupsDurationBonusEffect.h"
#include "crew/DoubleTokenChanceBonusEffect.h"
#include "crew/IBonusEffect.h"
#include "crew/IBonusEffectService.h"
#include "crew/LeftLaneScoreMultiplierBonusEffect.h"
#include "crew/MissionRewardBonusEffect.h"
#include "crew/PowerupDurationBonusEffect.h"
#include "crew/QuestRewardBonusEffect.h"
#include "crew/ReduceStumbleTimeBonusEffect.h"
#include "crew/SeasonPassXpMultiplierBonusEffect.h"
#include "crew/ShieldCoinCollectionBonusEffect.h"
#include "crew/VaultRewardBonusEffect.h"
#include "engine/platform/CrashReporter.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "hideout/upgrades/Upgrade.h"
#include "interactables/CoinMagnetPowerup.h"
#include "interactables/DoubleJumpPowerup.h"
#include "interactables/PowerupHandler.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/ILevelChunkDataProvider.h"
#include "level/generation/LevelChunkData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>

namespace Vellgate::Analytics {
// An entry in a failure message: its end time and value.
void PrintTo(const TimedAggregates& entry, std::ostream* out) {
    *out << entry.endTime << ":" << entry.ToAnalyticsValue();
}
} // namespace Vellgate::Analytics

namespace Vellgate::Analytics::Testing {
namespace {

using Level::LevelWorld;
using Level::LevelZone;
using Parameters = std::vector<std::pair<std::string, std::string>>;

// The chunk data of a game mode: the listed names (a name may repeat) and
// the data of the names that have any.
class Chunks final : public Level::Generation::ILevelChunkDataProvider {
public:
    // Registers a chunk under its name, with or without a tag. The data lies behind a unique_ptr,
    // so the pointers kept in byName stay valid while the vector grows. Adding a name again lists
    // it twice and points byName at the newer data. All data claims Zone1, whatever zone the chunk
    // in the scene has.
    void Add(const std::string& name, std::optional<std::string> tag) {
        list.push_back(name);
        data.push_back(std::make_unique<Level::Generation::LevelChunkData>(
            name, LevelWorld::Main, LevelZone::Zone1, Level::LevelZoneSection::Middle,
            Level::LevelChunkDifficulty::Easy, Level::LevelChunkTransitionType::None, 60.0f,
            Core::Util::Range(0.0f, 100.0f), std::move(tag)));
        byName.insert_or_assign(name, data.back().get());
    }

    const std::vector<const Level::Generation::LevelChunkData*>& introChunkData() const override { return _intro; }
    const ChunkDataByName& levelChunkDataByChunkName() const override { return byName; }
    const std::vector<std::string>& completeChunkList() const override { return list; }
    const EnabledChunks& enabledChunks() const override { return _enabled; }
    // The arguments are ignored and the same empty decks are returned, since these tests look up
    // chunks by name and do not draw from decks.
    DifficultyDecks& GetLevelChunksByDifficulty(LevelWorld, LevelZone, Level::LevelZoneSection) override {
        return _decks;
    }
    DifficultiesBySection GetAvailableDifficultyBySection(LevelWorld, LevelZone) const override { return {}; }

    // Open to the tests, which append names here directly to get a duplicate or a name without
    // data; Add alone could not produce the latter.
    std::vector<std::string> list;
    std::vector<std::unique_ptr<Level::Generation::LevelChunkData>> data;
    // Points into data without owning it, so entries of data must stay as long as they are listed
    // here.
    ChunkDataByName byName;

private:
    std::vector<const Level::Generation::LevelChunkData*> _intro;
    EnabledChunks _enabled;
    DifficultyDecks _decks;
};

// A game mode whose suffix and chunk list a test can set freely. The provider it returns is its
// own member, so the pointer stays valid as long as the run does.
class AnalyticsRun final : public IAnalyticsRun {
public:
    std::string analyticsAppendString() const override { return suffix; }
    const Level::Generation::ILevelChunkDataProvider* levelChunkDataProvider() const override { return &chunks; }
    std::string suffix;
    Chunks chunks;
};

// Effects of kinds no report group names: one built on a reported kind,
// one of a kind of its own.
class BetterXpEffect final : public Crew::SeasonPassXpMultiplierBonusEffect {
public:
    using SeasonPassXpMultiplierBonusEffect::SeasonPassXpMultiplierBonusEffect;
};
// Derives straight from the general effect template, so it matches none of the specific kinds. The
// report is expected to put it under OtherScores.
class MysteryEffect final : public Crew::BonusEffect<float> {
public:
    explicit MysteryEffect(std::string name) : BonusEffect(0.1f, std::move(name)) {}
    std::string ToString() const override { return "mystery"; }
};

// Holds plain pointers to effects owned by the test, which must remain alive while a report may
// read the list.
class Effects final : public Crew::IBonusEffectService {
public:
    const std::vector<const Crew::IBonusEffect*>& ActiveBonusEffects() const override { return active; }
    std::vector<const Crew::IBonusEffect*> active;
};

// The run's totals after a time: each grows at its own pace.
TimedAggregates Totals(double seconds) {
    // Each quantity has another rate and is rounded down like a real counter. At 19 s that gives
    // distance 190, coins 57, bags 1, tokens 4 and powerups 0. With different paces, two swapped
    // values show up as a mismatch.
    const auto grown = [seconds](double perSecond) { return static_cast<int>(std::floor(seconds * perSecond)); };
    return TimedAggregates(static_cast<int>(std::floor(seconds)), grown(10.0), grown(3.0), grown(0.1), grown(0.25),
                           grown(1.0 / 30.0));
}

// The growth from one moment to another, as a bucket holds it.
TimedAggregates Growth(double from, double to) { return Totals(to).GetChangeFrom(Totals(from)); }

// Fixture that builds analytics with a replaceable run, powerup handler, settings and effects. Its
// constructor starts the event SDK, so the events of a test can be read without further steps.
// Objects made in a test body are destroyed before these members.
class SingleRunAnalyticsTest : public ::testing::Test {
protected:
    SingleRunAnalyticsTest() { sdks.StartEventSdk(); }

    // Without saved data this is a fresh run; with it, a resumed one. The handler is taken as it
    // is at this moment, so a test that needs powerups has to set it first. The run is passed by
    // address and stays owned by the fixture.
    std::unique_ptr<SingleRunAnalytics> Make(std::optional<SingleRunAnalyticsData> saved = std::nullopt) {
        return std::make_unique<SingleRunAnalytics>(&run, std::move(saved), handler, settings, effects);
    }
    // The run data's calls at 60 frames a second from one frame to
    // another: a capture whenever the whole seconds ask for it.
    static void Play(SingleRunAnalytics& analytics, int fromFrame, int toFrame) {
        // Starts one frame after fromFrame, so playing 0 to n and then n to m visits each frame
        // once. The resumed run depends on that: no frame is doubled or lost at the cut.
        for (int frame = fromFrame + 1; frame <= toFrame; ++frame) {
            const double seconds = frame / 60.0;
            const int whole = static_cast<int>(std::floor(seconds));
            // All 60 frames of a second share the same whole number. The expected values are the
            // totals at the full second, so the first of these frames takes the capture and the
            // rest must be turned down.
            if (!analytics.ShouldLogTimedAggregate(whole)) continue;
            const TimedAggregates t = Totals(seconds);
            analytics.AddToTimedAggregates(whole, t.distance, t.coins, t.coinBags, t.tokens, t.powerups);
        }
    }
    // The end-of-run call after the frames.
    static void End(SingleRunAnalytics& analytics, int frame) {
        // Unlike Play, this adds the totals without asking whether a capture is due. The end time
        // is rounded down as well, so a run ending at 39.5 s is entered as 39.
        const TimedAggregates t = Totals(frame / 60.0);
        analytics.AddToTimedAggregates(t.endTime, t.distance, t.coins, t.coinBags, t.tokens, t.powerups);
    }
    // Gives the events with exactly this id in the order they were logged. Events with a suffix
    // have another id and must be asked for by the full text.
    std::vector<TestSupport::LoggedEvent> Events(std::string_view id) const {
        std::vector<TestSupport::LoggedEvent> found;
        for (TestSupport::LoggedEvent& event : sdks.EventSdkEvents())
            if (event.eventId == id) found.push_back(std::move(event));
        return found;
    }
    Parameters Only(std::string_view id) const {
        const auto events = Events(id);
        // ASSERT_EQ needs a function that returns void, so the count is checked with EXPECT_EQ and
        // an empty list is returned when nothing was found. With several events the check fails
        // and the first one is returned.
        EXPECT_EQ(events.size(), 1u) << id;
        return events.empty() ? Parameters{} : events.front().parameters;
    }
    // Reads what the crash reporter would attach to a crash. This is a key that is overwritten,
    // not an event, so it shows the latest value.
    std::optional<std::string> CurrentChunk() const {
        return sdks.appSdk->sdk()->crashReporter().customKey(SingleRunAnalytics::CurrentChunkKey);
    }
    // Creates the chunk as a component of a new scene object. The zone set here is the one its
    // completions are counted under, and the name is given as it stands, with any clone suffix the
    // test wants.
    Level::LevelChunk* Chunk(const std::string& name, LevelZone zone) {
        auto* chunk = Engine::SceneObject::Create(name)->AddComponent<Level::LevelChunk>();
        chunk->setZone(zone);
        return chunk;
    }

    TestSupport::AnalyticsJournal sdks;
    LogLines logs;
    Engine::Runtime runtime;
    // The analytics keep a pointer to this object, so changes to the suffix or the chunks made by
    // a test reach them without another Make.
    AnalyticsRun run;
    // Null unless a test sets it, which means that most tests here run without any powerups to
    // report on.
    std::shared_ptr<Interactables::PowerupHandler> handler;
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    std::shared_ptr<Effects> effects = std::make_shared<Effects>();
};

TEST_F(SingleRunAnalyticsTest, EachBucketHoldsTheGrowthSinceTheCaptureBeforeIt) {
    struct Expected {
        std::string id;
        TimedAggregates values;
    };
    struct Row {
        const char* what;
        // Counted in frames at 60 a second: 39 * 60 + 30 = 2370 is 39.5 s.
        int endFrame;
        std::vector<Expected> last; // the last entries, oldest first
        // The number of all entries, while last describes just the newest ones. A 600 s run has 30
        // captures, at 19, 39 and so on up to 599, and the end adds the 31st entry.
        std::size_t count;
    };
    // Captures fall on 19, 39, 59 and so on. Ending at 50 opens 40-59 with the growth since 39:
    // distance 500 - 390 = 110. Ending at 39.5 falls into the bucket just captured, so no third
    // entry appears and 20-39 holds the growth since 39. Past 619 no further bucket opens: a 700 s
    // run ends with one "600+" entry that counts from 619, distance 7000 - 6190 = 810.
    const std::vector<Row> rows = {
        {"ends at 50 s", 50 * 60, {{"0-19", Totals(19)}, {"20-39", Growth(19, 39)}, {"40-59", Growth(39, 50)}}, 3},
        {"ends at 39.5 s, just after the capture at 39",
         39 * 60 + 30,
         {{"0-19", Totals(19)}, {"20-39", Growth(39, 39.5)}},
         2},
        {"ends at exactly 600 s", 600 * 60, {{"580-599", Growth(579, 599)}, {"600-619", Growth(599, 600)}}, 31},
        {"ends at 700 s", 700 * 60, {{"580-599", Growth(579, 599)}, {"600+", Growth(619, 700)}}, 31},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto analytics = Make();
        Play(*analytics, 0, row.endFrame);
        End(*analytics, row.endFrame);
        const std::vector<TimedAggregates> entries = analytics->GetCurrentSaveData().timedAggregatesDatasets;
        // Has to stop the test on a mismatch: with fewer entries than expected, the unsigned
        // subtraction below would wrap round and index far outside the list.
        ASSERT_EQ(entries.size(), row.count);
        for (std::size_t i = 0; i < row.last.size(); ++i) {
            const TimedAggregates& entry = entries[entries.size() - row.last.size() + i];
            EXPECT_EQ(entry.paramID(), row.last[i].id);
            // Id and text are compared, not the whole object, so the expected entries need not
            // carry the same end time as the real ones.
            EXPECT_EQ(entry.ToAnalyticsValue(), row.last[i].values.ToAnalyticsValue()) << row.last[i].id;
        }
    }
    // The border of the first capture: second 18 is too early, second 19 is due.
    EXPECT_FALSE(Make()->ShouldLogTimedAggregate(18));
    EXPECT_TRUE(Make()->ShouldLogTimedAggregate(19)) << "the first capture is at 19 s";
}

TEST_F(SingleRunAnalyticsTest, AnEntrysValueIsCoinsPowerupsDistanceBagsAndTokensAndADiscardedOneHasFourParts) {
    // The constructor takes the end time, then distance, coins, bags, tokens and powerups. The
    // text has another order, which the distinct numbers make visible: coins 2, powerups 5,
    // distance 1, bags 3, tokens 4.
    EXPECT_EQ(TimedAggregates(50, 1, 2, 3, 4, 5).ToAnalyticsValue(), "2;5;1;3;4");
    // An entry built from an end time alone has no values, and its text repeats the marker four
    // times where a filled entry has five parts.
    EXPECT_EQ(TimedAggregates(50).ToAnalyticsValue(), "NaNResumedRun;NaNResumedRun;NaNResumedRun;NaNResumedRun");
    // Differences are taken without a sign: coins go from 12 to 10 and give 2, not -2. The end
    // time is not subtracted; the later one, 50, is kept.
    EXPECT_EQ(TimedAggregates(50, 10, 10, 10, 10, 10).GetChangeFrom(TimedAggregates(20, 4, 12, 10, 0, 3)),
              TimedAggregates(50, 6, 2, 0, 10, 7));
}

TEST_F(SingleRunAnalyticsTest, TheBucketsGoOutInEventsOfAtMostTen) {
    struct Row {
        int seconds;
        std::vector<std::size_t> sizes;
    };
    // A 250 s run has 12 captures, at 19 to 239, plus the end: 13 entries, sent as 10 and 3. A 700
    // s run has 31 entries and needs four events. With no entries one event without parameters
    // still goes out, hence a single size of 0.
    for (const Row& row : {Row{250, {10, 3}}, Row{700, {10, 10, 10, 1}}, Row{0, {0}}}) {
        SCOPED_TRACE(row.seconds);
        sdks.journal.Clear();
        auto analytics = Make();
        // Both calls are skipped for the empty case, because End adds an entry even at second 0.
        if (row.seconds > 0) {
            Play(*analytics, 0, row.seconds * 60);
            End(*analytics, row.seconds * 60);
        }
        // Buckets are sent by this call and not by the captures, so all events counted below come
        // from here.
        analytics->LogTimedAggregates();
        std::vector<std::size_t> sizes;
        for (const auto& event : Events("EndOfRunTimedAggregates"))
            sizes.push_back(event.parameters.size());
        EXPECT_EQ(sizes, row.sizes);
    }
}

TEST_F(SingleRunAnalyticsTest, AResumedRunReportsTheBucketsOfTheSameRunPlayedStraight) {
    auto straight = Make();
    Play(*straight, 0, 70 * 60);
    End(*straight, 70 * 60);

    auto suspended = Make();
    // The cut at 45 s lies inside the 40-59 bucket and has no End call, as the run is suspended
    // and not finished. The bucket's base is the capture at 39, so the saved data must be enough
    // to recover it: the distance has to come out as 590 - 390 = 200, not as the growth since 45
    // s.
    Play(*suspended, 0, 45 * 60);
    auto resumed = Make(suspended->GetCurrentSaveData());
    Play(*resumed, 45 * 60, 70 * 60);
    End(*resumed, 70 * 60);

    const auto expected = straight->GetCurrentSaveData().timedAggregatesDatasets;
    // Three captures at 19, 39 and 59 and the end at 70 make four entries. The size is checked so
    // that two empty lists could not pass as equal.
    ASSERT_EQ(expected.size(), 4u);
    EXPECT_EQ(resumed->GetCurrentSaveData().timedAggregatesDatasets, expected);
}

TEST_F(SingleRunAnalyticsTest, WorldsAndZonesCountTheirVisitsWhenLeft) {
    auto analytics = Make();
    // Entrances count on entering, completions on leaving. Rooftops is entered twice but left
    // once, for Main, so it has 2 entrances and 1 completion.
    for (LevelWorld world : {LevelWorld::Rooftops, LevelWorld::Main, LevelWorld::Rooftops})
        analytics->WorldEntered(world);
    SingleRunAnalyticsData data = analytics->GetCurrentSaveData();
    EXPECT_EQ(data.rooftopsEntrancesUsed, 2);
    EXPECT_EQ(data.worldCompletionCount.at(LevelWorld::Rooftops), 1) << "the second visit counts when it is left";

    // A zone left counts when the world before the last world change was
    // Main, even when the player is elsewhere by then; only zones 4 to 7.
    auto zones = Make();
    zones->ZoneEntered(LevelZone::Zone4);         // Zone1 left: not counted
    zones->ZoneEntered(LevelZone::Zone5);         // Zone4 left
    zones->WorldEntered(LevelWorld::Underground); // the world before: Main
    zones->ZoneEntered(LevelZone::Zone6);         // Zone5 left, counted
    zones->WorldEntered(LevelWorld::Main);        // the world before: Underground
    zones->ZoneEntered(LevelZone::Zone7);         // Zone6 left, not counted
    data = zones->GetCurrentSaveData();
    // Copied into a vector of pairs so that the order of the zones and the zeros are compared too:
    // all four zones have an entry even if they were not counted.
    std::vector<std::pair<LevelZone, int>> counts(data.mainZoneCompletionCount.begin(),
                                                  data.mainZoneCompletionCount.end());
    // Zone4 and Zone5 were left while the world before the last change was Main, which also holds
    // for Zone4 with no change made yet. Zone6 was left in Main, but the world before was
    // Underground, so it stays at 0.
    EXPECT_EQ(counts, (std::vector<std::pair<LevelZone, int>>{
                          {LevelZone::Zone4, 1}, {LevelZone::Zone5, 1}, {LevelZone::Zone6, 0}, {LevelZone::Zone7, 0}}));
    // Underground was left when Main was entered again, which makes it one completion besides its
    // one entrance.
    EXPECT_EQ(data.worldCompletionCount.at(LevelWorld::Underground), 1);
    EXPECT_EQ(data.undergroundEntrancesUsed, 1);

    // Passing an entrance is counted apart from using it. MegacorpHQ has no such counter here, and
    // passing it logs no error either.
    zones->WorldTransitionPassed(LevelWorld::Rooftops);
    zones->WorldTransitionPassed(LevelWorld::Underground);
    zones->WorldTransitionPassed(LevelWorld::MegacorpHQ);
    zones->WorldEntered(LevelWorld::None);
    // A value outside the named worlds is reported by its number in the error, while None is
    // reported by name. Both are refused with a log line and do not stop the test.
    zones->WorldEntered(static_cast<LevelWorld>(16));
    data = zones->GetCurrentSaveData();
    EXPECT_EQ(data.rooftopsEntrancesPassed, 1);
    EXPECT_EQ(data.undergroundEntrancesPassed, 1);
    EXPECT_EQ(logs.errors(),
              (std::vector<std::string>{"Invalid world None in WorldEntered", "Invalid world 16 in WorldEntered"}));
}

TEST_F(SingleRunAnalyticsTest, ChunksCountUnderTheirZoneByNameWithoutCloneAndTheCrashKeyFollowsTheNextOne) {
    auto analytics = Make();
    EXPECT_EQ(CurrentChunk(), "None") << "from construction";
    // The start of a run moves the key from "None" to the intro chunk, and the tutorial flag picks
    // which of the two names is used.
    analytics->LogRunStarted(true, 3, 5);
    EXPECT_EQ(CurrentChunk(), "IntroChunk_tutorial");
    analytics->LogRunStarted(false, 3, 5);
    EXPECT_EQ(CurrentChunk(), "IntroChunk");

    // The names carry zero, one and two clone suffixes. All have to be cut, or the same chunk
    // would be counted under several names.
    Level::LevelChunk* roofA = Chunk("RoofA(Clone)", LevelZone::Zone2);
    Level::LevelChunk* roofB = Chunk("RoofB", LevelZone::Zone2);
    Level::LevelChunk* deep = Chunk("Deep(Clone)(Clone)", LevelZone::Zone3);
    // Without a chunk that is left there is nothing to count. The key keeps its value and no error
    // is logged, in contrast to the missing next chunk further down.
    analytics->OnChunkTransition(nullptr, roofA);
    EXPECT_EQ(CurrentChunk(), "IntroChunk") << "no chunk left: nothing happens";
    // The chunk that is left gets the completion, under its own zone; the one entered becomes the
    // crash key.
    analytics->OnChunkTransition(roofA, roofB);
    EXPECT_EQ(CurrentChunk(), "RoofB");
    analytics->OnChunkTransition(roofB, roofA);
    analytics->OnChunkTransition(roofA, deep);
    EXPECT_EQ(CurrentChunk(), "Deep");
    // Deep still gets its completion when no next chunk follows, and this is the one call here
    // that logs an error.
    analytics->OnChunkTransition(deep, nullptr);
    const SingleRunAnalyticsData data = analytics->GetCurrentSaveData();
    ASSERT_EQ(data.levelChunkCompletions.size(), 2u);
    // RoofA was left twice, once for RoofB and once for Deep, so it has 2. The chunks of both
    // Zone2 names share one map, keyed by name.
    EXPECT_EQ(data.levelChunkCompletions.at(LevelZone::Zone2).at("RoofA"), 2);
    EXPECT_EQ(data.levelChunkCompletions.at(LevelZone::Zone2).at("RoofB"), 1);
    EXPECT_EQ(data.levelChunkCompletions.at(LevelZone::Zone3).at("Deep"), 1);
    EXPECT_EQ(logs.errors().size(), 1u) << "a transition without a next chunk";
}

TEST_F(SingleRunAnalyticsTest, MicroMissionsAreRecordedWhateverTheOrderAndAnOddOrderIsLogged) {
    auto analytics = Make();
    // A start followed by its own completion is the regular order: it logs nothing and leaves no
    // mission active, so b can start without an error.
    analytics->StartedMicroMission("a");
    analytics->CompletedMicroMission("a");
    analytics->StartedMicroMission("b");
    // Replaces b as the active mission. The error names b, and b appears neither among the
    // completed nor among the unfinished missions.
    analytics->StartedMicroMission("c");
    // The id given is the one recorded, even though c was active. The active mission is cleared as
    // well, since starting e afterwards logs no error.
    analytics->CompletedMicroMission("d");
    analytics->StartedMicroMission("e");
    // The same rule for stopping: f goes to the unfinished missions and e is not listed.
    analytics->StoppedMicroMission("f");
    const SingleRunAnalyticsData data = analytics->GetCurrentSaveData();
    EXPECT_EQ(data.completedMicroMissions, (std::vector<std::string>{"a", "d"}));
    EXPECT_EQ(data.unfinishedMicroMissions, (std::vector<std::string>{"f"}));
    EXPECT_EQ(logs.errors(), (std::vector<std::string>{
                                 "Received started micro mission event with id c but already started id b isn't blank!",
                                 "Received completed micro mission d but active micro mission c differs!",
                                 "Received stopped micro mission f but active micro mission e differs!",
                             }));
}

TEST_F(SingleRunAnalyticsTest, TheStartAndTheDroneRideCarryTheModesSuffix) {
    // The suffix is appended directly to the event id, so a mode has its own series of events with
    // the same parameters.
    run.suffix = "TimeTrialUnderground";
    auto analytics = Make();
    analytics->LogRunStarted(true, 4, 5);
    // The completed flag comes first in the call but last among the parameters, after the duration
    // of 7 and the length of 350.
    analytics->DroneRideEnded(false, 7, 350);
    EXPECT_EQ(Only("RunStartedTimeTrialUnderground"),
              (Parameters{{"TutorialRun", "True"}, {"EnergyBeforeRun", "4"}, {"MaxEnergy", "5"}}));
    EXPECT_EQ(Only("DroneRideEndedTimeTrialUnderground"),
              (Parameters{{"Duration", "7"}, {"Length", "350"}, {"Completed", "False"}}));
    EXPECT_EQ(sdks.Calls("Attribution").size(), 0u) << "attribution holds them until it starts";
}

TEST_F(SingleRunAnalyticsTest, TheAreaReportSaysWhichAreasThePlayerHasLeft) {
    auto analytics = Make();
    // Leaves the initial zone, which has no entry in this report. The next call leaves Zone4,
    // giving it the single completion expected.
    analytics->ZoneEntered(LevelZone::Zone4);
    analytics->ZoneEntered(LevelZone::Zone5);
    analytics->WorldEntered(LevelWorld::Rooftops);
    analytics->LogAreaCompletion();
    // Each value is the count of completions and whether the player is outside that area now.
    // Zone5 and Rooftops are where the player is, so they read "False". Underground was not
    // entered at all and still reads "True", so that flag alone does not prove a visit.
    EXPECT_EQ(Only("AreaCompletion"), (Parameters{{"MainZone4", "1;True"},
                                                  {"MainZone5", "0;False"},
                                                  {"MainZone6", "0;True"},
                                                  {"MainZone7", "0;True"},
                                                  {"Rooftops", "0;False"},
                                                  {"Underground", "0;True"}}));
}

TEST_F(SingleRunAnalyticsTest, ChunkCompletionsListEveryTaggedChunkOfTheModeByTagPerZoneInFirstMetOrder) {
    // The order of the list sets the order of the report: tags appear as first met and chunks keep
    // their order within a tag. Straight therefore has two places, StraightA then StraightB. The
    // untagged chunk has no place at all.
    run.chunks.Add("StraightA", "Straight");
    run.chunks.Add("Fork", "Fork");
    run.chunks.Add("Untagged", std::nullopt);
    run.chunks.Add("StraightB", "Straight");
    run.chunks.list.push_back("StraightA"); // listed twice, reported once
    run.chunks.list.push_back("Gone");      // listed without data
    auto analytics = Make();
    analytics->LogChunkCompletions();
    EXPECT_TRUE(Events("ChunkCompletionZone3").empty()) << "no completions, no event";

    // The scene chunks lie in Zone3 and Zone1, although the registered data says Zone1 for both.
    // The report follows the scene chunk's zone.
    Level::LevelChunk* straightB = Chunk("StraightB(Clone)", LevelZone::Zone3);
    Level::LevelChunk* fork = Chunk("Fork(Clone)", LevelZone::Zone1);
    // Three transitions leave StraightB twice and Fork once. In Zone3 that makes Straight "0;2"
    // and Fork "0"; in Zone1, Straight "0;0" and Fork "1".
    analytics->OnChunkTransition(straightB, fork);
    analytics->OnChunkTransition(fork, straightB);
    analytics->OnChunkTransition(straightB, fork);
    analytics->LogChunkCompletions();
    EXPECT_EQ(Only("ChunkCompletionZone3"), (Parameters{{"Straight", "0;2"}, {"Fork", "0"}}));
    EXPECT_EQ(Only("ChunkCompletionZone1"), (Parameters{{"Straight", "0;0"}, {"Fork", "1"}}));
    // The first report sent nothing, so index 0 of all events is the first zone of the second
    // report. Zone3 comes before Zone1 because it was completed first, not by number.
    const auto ids = sdks.EventSdkEvents();
    EXPECT_EQ(ids.at(0).eventId, "ChunkCompletionZone3") << "the zone met first goes first";
    // Gone is logged once, although the report writes two zones; its missing data does not hold
    // back the other chunks.
    EXPECT_EQ(logs.errors(),
              (std::vector<std::string>{"No chunk data for the listed chunk Gone in the chunk completions"}));
}

TEST_F(SingleRunAnalyticsTest, AdSpacesReportFillCountsOfMinimumAgeAndFillTimePercentiles) {
    auto analytics = Make();
    // The arguments are the aspect ratio, the age in seconds and the time until it was filled, if
    // it was. Spaces are grouped by ratio, and the groups go out in the order they were first met.
    analytics->AdSpaceDespawned("16:9", 1.0f, 0.4f);
    analytics->AdSpaceDespawned("16:9", 3.0f, std::nullopt);
    analytics->AdSpaceDespawned("4:3", 9.0f, std::nullopt);
    analytics->AdSpaceDespawned("16:9", 5.0f, 0.8f);
    analytics->AdSpaceDespawned("16:9", 7.0f, std::nullopt);
    analytics->LogAdSpaceMetrics();
    const auto events = Events("InGameAdSpaces");
    ASSERT_EQ(events.size(), 2u);
    // The ages 3, 5 and 7 reach the minimum, 1 does not: one filled and two unfilled spaces. The
    // percentiles use both fill times, even that of the space too young to be counted. Between 0.4
    // and 0.8 the values are interpolated: 0.4 + 0.25 * 0.4 = 0.500, then 0.600 and 0.700.
    EXPECT_EQ(events[0].parameters, (Parameters{{"AspectRatio", "16:9"},
                                                {"OfMinAgeWithFillCount", "1"},
                                                {"OfMinAgeWithNoFillCount", "2"},
                                                {"FillTime25thPercentile", "0.500"},
                                                {"FillTime50thPercentile", "0.600"},
                                                {"FillTime75thPercentile", "0.700"}}));
    // One space without a fill gives no fill times to rank, so the percentiles read "NaN" while
    // the counts stay ordinary numbers.
    EXPECT_EQ(events[1].parameters, (Parameters{{"AspectRatio", "4:3"},
                                                {"OfMinAgeWithFillCount", "0"},
                                                {"OfMinAgeWithNoFillCount", "1"},
                                                {"FillTime25thPercentile", "NaN"},
                                                {"FillTime50thPercentile", "NaN"},
                                                {"FillTime75thPercentile", "NaN"}}));

    // The remote configuration's minimum age; none spaces, no event.
    settings->record.adSpaceAnalyticsMinAge = 6.0f;
    sdks.journal.Clear();
    analytics->LogAdSpaceMetrics();
    EXPECT_EQ(Events("InGameAdSpaces").at(0).parameters.at(2),
              (std::pair<std::string, std::string>{"OfMinAgeWithNoFillCount", "1"}));
    sdks.journal.Clear();
    Make()->LogAdSpaceMetrics();
    EXPECT_TRUE(Events("InGameAdSpaces").empty());
}

// The numbers shared by the end-of-run tests. Shield has 9 spawns but no handler entry in any
// test, and its 12.7 s are there to show the rounding. Tests that need another ending change the
// copy they receive.
RunCompletedReport Report() {
    RunCompletedReport report;
    report.distanceRunInUnits = 1234;
    report.duration = 95;
    report.score = 4321;
    report.microMissionRewards = {{"a", 1}, {"b", 2}};
    report.isNewHighscore = true;
    report.powerupsSpawned = {{"coinmagnetpowerup", 3}, {"shieldpowerup", 9}};
    report.powerupsPickedUp = {{"coinmagnetpowerup", 2}};
    report.characterName = "Aria";
    report.characterLevel = 7;
    report.coinBagsObtained = 2;
    report.coinBagsMissed = 3;
    report.scoreMultiplier = 1.0f;
    report.infinitePowerupDuration = {{"shieldpowerup", 12.7f}};
    return report;
}

TEST_F(SingleRunAnalyticsTest, TheEndOfRunReportsGoOutInOrderWithTheirParameters) {
    // Set before Make, which passes the handler on. With just these two powerups the items report
    // has two entries: the magnet with "3;2" from the report and the double jump with "0;0", as
    // the report does not mention it. Shield's 9 spawns do not appear.
    handler = std::make_shared<Interactables::PowerupHandler>(
        Interactables::PowerupHandler::Powerups{
            .coinMagnet = std::make_shared<Interactables::CoinMagnetPowerup>(TestSupport::MakeUpgrade({10.0f}), nullptr,
                                                                             nullptr, nullptr, nullptr),
            .doubleJump = std::make_shared<Interactables::DoubleJumpPowerup>(TestSupport::MakeUpgrade({10.0f}), nullptr,
                                                                             nullptr, nullptr, nullptr)},
        nullptr);
    // The aggregates go to GameAnalytics as well, and the call expected there further down depends
    // on this start.
    GameMetrics::Start("user");
    auto analytics = Make();
    // Used and passed entrances share one value per world: Underground reads "1;0" after this line
    // and Rooftops "0;1" after the next.
    analytics->WorldEntered(LevelWorld::Underground);
    analytics->WorldTransitionPassed(LevelWorld::Rooftops);
    // RevivesUsed keeps three counts side by side, so the four calls end as "1;1;1" and not as one
    // total.
    analytics->RevivePopupClosed(true);
    analytics->RevivePopupClosed(false);
    analytics->ReviveUsed(false);
    analytics->ReviveUsed(true);
    // m1 was stopped and m2 is still active when the run ends; both are reported as unfinished, in
    // that order.
    analytics->StartedMicroMission("m1");
    analytics->StoppedMicroMission("m1");
    analytics->StartedMicroMission("m2");
    // Drops what was logged up to here, so the list of ids below holds just what LogRunCompleted
    // sends.
    sdks.journal.Clear();
    analytics->LogRunCompleted(Report());
    sdks.manualExecutor.RunPending(); // the app platform SDK's start-up

    std::vector<std::string> ids;
    for (const auto& event : sdks.EventSdkEvents())
        ids.push_back(event.eventId);
    // The order is part of the check. Buckets, areas, chunks and ad spaces are absent: they have
    // calls of their own and do not go out with the completed run.
    EXPECT_EQ(ids, (std::vector<std::string>{"EndOfRunAggregates", "ActiveBonusEffects", "EndOfRunMission",
                                             "EndOfRunItemsUsage1", "EndOfRunItemsUsage2"}));
    // The timed usage has ten fixed places, and shield's 12.7 s appear as 12 in the sixth. Name
    // and level of the character share one value, as do the counts of each world.
    const Parameters aggregates{{"TotalDistance", "1234"},   {"TotalDuration", "95"},
                                {"UndergroundUsage", "1;0"}, {"RooftopsUsage", "0;1"},
                                {"Score", "4321"},           {"NewRecord", "Yes"},
                                {"RevivesUsed", "1;1;1"},    {"CharacterNameLevel", "Aria;7"},
                                {"ScoreMultiplier", "1"},    {"TimedPowerUpUsage", "0;0;0;0;0;12;0;0;0;0;"}};
    EXPECT_EQ(Only("EndOfRunAggregates"), aggregates);
    ASSERT_EQ(sdks.journal.CallsTo("GameAnalytics.addDesignEvent").size(), 1u);
    const auto design = sdks.journal.CallsOf("GameAnalytics").front();
    EXPECT_EQ(std::get<std::string>(design.values[0].value()), "EndOfRunAggregates");
    // GameAnalytics must receive the same pairs in the same order as the event SDK, so both are
    // compared with one list.
    EXPECT_EQ(std::get<Engine::PlatformValue::TextPairs>(design.values[1].value()), aggregates);
    EXPECT_FALSE(std::get<bool>(design.values[2].value())) << "the global fields are not merged";
    EXPECT_EQ(Only("EndOfRunMission"), (Parameters{{"CompletedMicroMissionIDs", ""},
                                                   {"UnfinishedMicroMissionIDs", "m1;m2"},
                                                   {"CompletedDailyMissionIDs", ""},
                                                   {"MicroMissionRewards", "{a:1, b:2}"}}));
    // Each powerup of the handler is written as spawned and picked up. Names in the report that
    // the handler does not have are left out.
    EXPECT_EQ(Only("EndOfRunItemsUsage1"),
              (Parameters{{"coinmagnetpowerupCounts", "3;2"}, {"doublejumppowerupCounts", "0;0"}}));
    // The first number is all bags, 2 obtained + 3 missed = 5, and the second those obtained.
    EXPECT_EQ(Only("EndOfRunItemsUsage2"), (Parameters{{"CoinBags", "5;2"}}));
    EXPECT_EQ(sdks.Calls("AppAnalytics"),
              (std::vector<std::string>{"logEvent(post_score, {level=7, character=Aria, score=4321})"}));
    EXPECT_EQ(CurrentChunk(), "None");
    // The message is evaluated just when the check fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(logs.errors().empty()) << logs.errors().front();
}

TEST_F(SingleRunAnalyticsTest, TheAggregatesSayHowTheRunEndedAndWriteNumbersInTheDefaultForm) {
    // The high score has three states: true, false and no value. The last stands for a run that
    // was abandoned and must not be read as "No".
    struct Row {
        std::optional<bool> newHighscore;
        // The text is the shortest form of the float: 1.1f reads "1.1" and not the longer digits
        // it would have as a double.
        float multiplier;
        const char* newRecord;
        const char* multiplierText;
    };
    for (const Row& row :
         {Row{true, 1.0f, "Yes", "1"}, Row{false, 1.1f, "No", "1.1"}, Row{std::nullopt, 2.5f, "Abandoned", "2.5"}}) {
        SCOPED_TRACE(row.newRecord);
        sdks.journal.Clear();
        RunCompletedReport report = Report();
        report.isNewHighscore = row.newHighscore;
        report.scoreMultiplier = row.multiplier;
        Make()->LogRunCompleted(report);
        const Parameters aggregates = Only("EndOfRunAggregates");
        // Positions 5 and 8 are NewRecord and ScoreMultiplier in the aggregate order checked in
        // the test before.
        EXPECT_EQ(aggregates.at(5).second, row.newRecord);
        EXPECT_EQ(aggregates.at(8).second, row.multiplierText);
    }
    EXPECT_EQ(SingleRunAnalytics::FormatInfinitePowerupDuration({}), "0;0;0;0;0;0;0;0;0;0;");
    // Every powerup has a fixed place, double jump the first and micro mission the last, and each
    // place ends with a semicolon. Seconds are cut, so 3.99 gives 3. Receivers can read the text
    // by position just because absent powerups still write a 0.
    EXPECT_EQ(SingleRunAnalytics::FormatInfinitePowerupDuration(
                  {{"doublejumppowerup", 3.99f}, {"micromissionpowerup", 60.0f}}),
              "3;0;0;0;0;0;0;0;0;60;");
}

TEST_F(SingleRunAnalyticsTest, ActiveBonusEffectsGoToTheFirstGroupOfTheirKindAndSomeToNone) {
    // Effects are sorted by their exact kind. The two durations come from the same template, yet
    // the magnet's belongs to PowerUpDuration and the shield's to OtherScores.
    const Crew::PowerupDurationBonusEffect<Interactables::CoinMagnetPowerup> magnetTime(0.1f, "magnetTime");
    const Crew::PowerupDurationBonusEffect<Interactables::ShieldPowerup> shieldTime(0.1f, "shieldTime");
    const Crew::AllPowerupsDurationBonusEffect allTime(0.1f, "allTime");
    const Crew::LeftLaneScoreMultiplierBonusEffect left(0.1f, "left");
    const Crew::ShieldCoinCollectionBonusEffect shieldCoins(3.0f, "shieldCoins");
    const BetterXpEffect xp(0.1f, "xp"); // derived from a kind of the XP group
    const Crew::ReduceStumbleTimeBonusEffect stumble(0.1f, "stumble");
    const Crew::QuestRewardBonusEffect quest(0.1f, "quest");
    const Crew::DoubleTokenChanceBonusEffect doubleToken(0.1f, "doubleToken");
    const Crew::VaultRewardBonusEffect vault(0.1f, "vault");
    const Crew::MissionRewardBonusEffect missions(0.1f, "missions");
    const MysteryEffect mystery("mystery");
    // These pointers refer to the locals above, while the list lives in the fixture, so it must
    // not be read once the test body has ended.
    effects->active = {&magnetTime, &shieldTime, &allTime,     &left,  &shieldCoins, &xp,
                       &stumble,    &quest,      &doubleToken, &vault, &missions,    &mystery};
    Make()->LogRunCompleted(Report());
    // Names are joined in the order of the active list. Mystery has no group and lands in
    // OtherScores, whereas quest and doubleToken are named in no list at all. The derived xp
    // effect is still recognised through its base.
    EXPECT_EQ(Only("ActiveBonusEffects"), (Parameters{{"PowerUpDuration", "magnetTime;allTime"},
                                                      {"ScoreBonus", "left"},
                                                      {"CoinBonus", "shieldCoins"},
                                                      {"XPBonus", "xp"},
                                                      {"InGameEffect", "stumble"},
                                                      {"OtherScores", "shieldTime;mystery"},
                                                      {"Rewards", "vault;missions"}}));

    // None active: seven empty lists.
    effects->active.clear();
    sdks.journal.Clear();
    Make()->LogRunCompleted(Report());
    for (const auto& [key, value] : Only("ActiveBonusEffects"))
        EXPECT_EQ(value, "") << key;
}

TEST_F(SingleRunAnalyticsTest, WithoutItsRunAReportSaysSoAndGoesOutWithoutSuffixOrChunks) {
    // Built directly and not through Make, so that the run is null and the other arguments keep
    // their defaults.
    SingleRunAnalytics analytics(nullptr);
    // Completions are counted without a run, since the zone and the name come from the chunk
    // itself.
    analytics.OnChunkTransition(Chunk("A(Clone)", LevelZone::Zone1), Chunk("B", LevelZone::Zone1));
    analytics.LogRunStarted(false, 1, 5);
    analytics.LogChunkCompletions();
    EXPECT_EQ(Only("RunStarted").size(), 3u);
    // The zone has a completion, so its event is sent, but without a chunk list there are no tags
    // to write and the parameters are empty.
    EXPECT_EQ(Only("ChunkCompletionZone1"), Parameters{});
    // One error for each of the two reports; neither is held back by the missing run.
    EXPECT_EQ(logs.errors().size(), 2u);
}

TEST_F(SingleRunAnalyticsTest, AnAreaReportMissingAnAreaSendsTheOthers) {
    SingleRunAnalyticsData damaged;
    // Stands for saved data that lacks a world. A default record has an entry for it, so it is
    // erased before the run is resumed from it.
    damaged.worldCompletionCount.erase(LevelWorld::Underground);
    auto analytics = Make(damaged);
    analytics->LogAreaCompletion();
    // Six areas less the missing one. The gap is logged by name and is not filled with a zero, so
    // a receiver can tell it from an area without completions.
    EXPECT_EQ(Only("AreaCompletion").size(), 5u);
    EXPECT_EQ(logs.errors(), (std::vector<std::string>{"The area completions miss Underground"}));
}

} // namespace
} // namespace Vellgate::Analytics::Testing
