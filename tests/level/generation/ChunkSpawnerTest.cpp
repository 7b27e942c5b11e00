// The chunk spawner: pools by chunk id, forced and rule choices, what a
// draw passes over, the padding fallback of the normal run and each failure.
#include "level/generation/ChunkSpawner.h"

#include "ChunkTemplates.h"
#include "ConsoleErrors.h"
#include "core/pools/PoolFactory.h"
#include "core/util/GameException.h"
#include "engine/base/Errors.h"
#include "engine/base/Random.h"
#include "engine/runtime/Runtime.h"
#include "level/generation/ChunkRuleSelectionParameters.h"
#include "level/generation/ForcedChunkSelectionParameters.h"
#include "level/generation/IRequiredUnlock.h"
#include "level/generation/LevelChunkDataProvider.h"
#include "level/generation/LevelChunkTemplatesData.h"
#include "level/generation/LevelDifficultyData.h"
#include "level/generation/LevelGenerationSettingsData.h"
#include "level/generation/NormalRunChunkSpawner.h"
#include "level/generation/NormalRunLevelChunkDataProvider.h"
#include "level/generation/NormalRunLevelChunkTemplatesData.h"
#include "level/paths/LinePath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::Level;
using namespace Vellgate::Level::Generation;
using Vellgate::Core::Util::GameException;
using Vellgate::Tests::ChunkShape;
using Vellgate::Tests::MakeChunkTemplate;

using Spawner = ChunkSpawner<LevelChunkDataProvider>;

// Instances are named after their template with a suffix; the id is the template's.
struct IdOf {
    LevelChunk* chunk;
    std::string id() const { return Spawner::ChunkId(*chunk); }
    float length() const { return chunk->length(); }
    // Lets a test reach the chunk straight from the result, as in Place(...)->levelPaths().
    LevelChunk* operator->() { return chunk; }
};

// Leaves length and speed open, so that only the deck key, the locks and the instances in use
// decide a draw. A test that needs a limit narrows the returned record.
ChunkRuleSelectionParameters Rule(LevelChunkDifficulty difficulty = LevelChunkDifficulty::Easy,
                                  LevelChunkTransitionType transition = LevelChunkTransitionType::None) {
    ChunkRuleSelectionParameters record(LevelWorld::Main, LevelZone::Zone1, LevelZoneSection::Middle, difficulty,
                                        transition);
    record.maxLength = std::numeric_limits<float>::max();
    record.estimatedRunSpeed = -1.0f;
    return record;
}

// Asks for a chunk by its template's name, which takes the choice away from the decks.
ForcedChunkSelectionParameters Forced(const std::string& name) {
    return ForcedChunkSelectionParameters(name, LevelWorld::Main, LevelZone::Zone1, LevelZoneSection::Middle);
}

// Stays locked for good and counts how often it is asked, which shows how many draws tested it.
class CountingLock final : public IRequiredUnlock {
public:
    bool IsUnlocked() const override {
        ++asked;
        return false;
    }
    // Mutable because the count has to change inside a const query.
    mutable int asked = 0;
};

// A generic spawner over templates listed in a plain templates data.
class ChunkSpawnerTest : public ::testing::Test {
public:
    // The pool factory keeps its state outside the fixture, so it is cleared both before and after
    // each test; otherwise pools from one test would show up in the next.
    void SetUp() override {
        Engine::Random::ResetShared(11);
        Vellgate::Core::Pools::PoolFactory::ResetForTests();
    }
    void TearDown() override { Vellgate::Core::Pools::PoolFactory::ResetForTests(); }

    // Adds the chunk and its selected flag together, since the two lists are matched by position.
    // The template is returned so that tests can read its own path count.
    LevelChunk* List(const std::string& name, ChunkShape shape = {}) {
        LevelChunk* chunk = MakeChunkTemplate(name, shape);
        templates->_levelChunkList._levelChunks.push_back(chunk);
        templates->_levelChunkList._chunksSelectedForUse.push_back(true);
        return chunk;
    }
    // Call it after the last List. Each stage reads the one before: the enabled lists feed the
    // provider, whose data the spawner needs for its pools.
    Spawner& Build(const Paths::LinePath* droneRidePath = nullptr) {
        templates->BuildEnabledChunkLists();
        provider = std::make_unique<LevelChunkDataProvider>(templates.get());
        provider->DoInit();
        spawner = std::make_unique<Spawner>(templates.get(), provider.get(), droneRidePath);
        spawner->DoInit();
        return *spawner;
    }
    // Works only after Build, as there is no spawner until then. The chunk is placed facing along
    // +z.
    IdOf Place(const ChunkSelectionParameters& record, Engine::Vector3 at = {0, 0, 0}) {
        return {spawner->CreateChunk(nullptr, at, {0, 0, 1}, record)};
    }
    // Throws for an id that the provider has not filed, so a misspelt name fails at once.
    const LevelChunkData& Data(const std::string& id) { return *provider->levelChunkDataByChunkName().at(id); }

    // The order of the members matters: the spawner is destroyed first, then the provider, then
    // the templates, and each holds raw pointers to those declared before it. The runtime goes
    // last.
    Engine::Runtime runtime;
    std::unique_ptr<LevelChunkTemplatesData> templates = std::make_unique<LevelChunkTemplatesData>();
    std::unique_ptr<LevelChunkDataProvider> provider;
    std::unique_ptr<Spawner> spawner;
};

// The different lengths tell the twins apart: a placed length of 60 can only come from the first
// one, whose scene object is also the pool's template.
TEST_F(ChunkSpawnerTest, TwoTemplatesOfOneNameShareTheFirstOnesPool) {
    List("Twin", ChunkShape().Length(60.0f));
    List("Twin", ChunkShape().Length(90.0f));
    List("Other");
    Build();
    EXPECT_EQ(spawner->levelChunkPools().size(), 2u);
    EXPECT_EQ(spawner->levelChunkPools().at("Twin")->poolData().template_,
              templates->_levelChunkList._levelChunks[0]->sceneObject());
    EXPECT_EQ(Place(Forced("Twin")).length(), 60.0f) << "the name resolves to the first template";
}

TEST_F(ChunkSpawnerTest, APlacedChunkHasItsEntryOnThePositionAndFacesForward) {
    List("Straight");
    Build();
    LevelChunk* chunk = Place(Forced("Straight"), {2, 0, 500}).chunk;
    EXPECT_EQ(chunk->entryPosition(), Engine::Vector3(2, 0, 500));
    // Compared with a tolerance because turning the chunk works in floats.
    EXPECT_NEAR(chunk->entryForward().z, 1.0f, 1e-5f);
    // No inactive instance is left, which shows that placing used the one made in advance and that
    // the pool had no more than that.
    EXPECT_EQ(spawner->levelChunkPools().at("Straight")->inactiveCount(), 0) << "the pre-made instance was taken";
}

// A Main chunk's three drone ride paths are made with its pooled
// instances, so its first placement in a run makes none; other worlds get
// none.
TEST_F(ChunkSpawnerTest, AMainChunksDroneRidePathsComeWithItsPooledInstances) {
    auto* droneRide = runtime.scenes().CreateTemplate("DroneRide")->AddComponent<Paths::LinePath>();
    droneRide->points = {Paths::PathPoint(Engine::Vector3(0.0f)), Paths::PathPoint(Engine::Vector3(0.0f))};
    // The counts are read from the templates before Build, as a baseline for what the pooled
    // instances gain.
    const std::size_t mainLanes = List("Main")->levelPaths().size();
    const std::size_t undergroundLanes =
        List("Under", ChunkShape().World(LevelWorld::Underground))->levelPaths().size();
    templates->_levelChunkPoolAllocationCount = 2;
    Build(droneRide);

    // Visits the instances still waiting in the pool, so it has to run before a placement takes
    // one out.
    auto pathsOfEachInstance = [&](const std::string& id) {
        std::vector<std::size_t> counts;
        spawner->levelChunkPools().at(id)->ForEachInactive(
            [&](LevelChunk& chunk) { counts.push_back(chunk.levelPaths().size()); });
        return counts;
    };
    // Two entries of the baseline plus three: both instances had their paths before either was
    // used.
    EXPECT_EQ(pathsOfEachInstance("Main"), (std::vector<std::size_t>{mainLanes + 3, mainLanes + 3}));
    EXPECT_EQ(pathsOfEachInstance("Under"), (std::vector<std::size_t>{undergroundLanes, undergroundLanes}));
    EXPECT_EQ(Place(Forced("Main"))->levelPaths().size(), mainLanes + 3) << "placing makes no more";
}

// What a rule draw passes over: a deck of A and B, three instances each,
// with A made unavailable; three draws (a whole lap and more) give only B.
TEST_F(ChunkSpawnerTest, ARuleDrawPassesOverChunksInUseAndLockedChunks) {
    struct Case {
        const char* what;
        std::function<void(ChunkSpawnerTest&)> makeAUnavailable;
    };
    const std::vector<Case> cases{
        {"every instance of A in use",
         [](ChunkSpawnerTest& t) {
             // Forced placements take A by name, so three of them use up its three instances
             // without touching B.
             for (int i = 0; i < 3; ++i)
                 t.Place(Forced("A"));
         }},
        {"A locked",
         [](ChunkSpawnerTest& t) {
             // The lock goes on after Build, because the provider's card does not exist before
             // that. Access is const, hence the cast.
             const_cast<LevelChunkData&>(t.Data("A")).requiredUnlocks =
                 LevelChunkData::RequiredUnlocks{std::make_shared<CountingLock>()};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Runs the fixture's own steps by hand, so that each case begins with empty pools and the
        // same seed. The templates are replaced as well, or List would add to those of the
        // previous case.
        TearDown();
        SetUp();
        templates = std::make_unique<LevelChunkTemplatesData>();
        // B needs three instances to supply all three draws by itself.
        templates->_levelChunkPoolAllocationCount = 3;
        List("A");
        List("B");
        Build();
        c.makeAUnavailable(*this);
        std::vector<std::string> placed;
        // With only two cards in the deck, three draws are sure to reach A, so its absence means
        // it was passed over.
        for (int i = 0; i < 3; ++i)
            placed.push_back(Place(Rule()).id());
        EXPECT_EQ(placed, (std::vector<std::string>{"B", "B", "B"}));
    }
}

// All three cards share one lock, so its count adds up over the whole deck. The search stops after
// 3 + 1 = 4 draws and then throws, where it would otherwise go round forever.
TEST_F(ChunkSpawnerTest, ThreeLockedCardsGiveFourDrawsAndThenNoChunk) {
    for (const char* name : {"A", "B", "C"})
        List(name);
    Build();
    auto lock = std::make_shared<CountingLock>();
    for (const char* name : {"A", "B", "C"})
        const_cast<LevelChunkData&>(Data(name)).requiredUnlocks = LevelChunkData::RequiredUnlocks{lock};
    EXPECT_THROW(Place(Rule()), GameException);
    EXPECT_EQ(lock->asked, 4) << "count + 1 draws, each tested once";
}

// Transition chunks are filed under Easy, so the search has to use that deck as well, or a Hard
// record would never find UpHard. A record without a transition keeps its own difficulty and finds
// Hard.
TEST_F(ChunkSpawnerTest, ATransitionRecordDrawsFromTheEasyDeckWhateverItsDifficulty) {
    List("Hard", ChunkShape().Difficulty(LevelChunkDifficulty::Hard));
    List("UpHard", ChunkShape().Exits({LevelWorld::Rooftops}).Difficulty(LevelChunkDifficulty::Hard));
    Build();
    EXPECT_EQ(Place(Rule(LevelChunkDifficulty::Hard, LevelChunkTransitionType::MainToRoof)).id(), "UpHard");
    EXPECT_EQ(Place(Rule(LevelChunkDifficulty::Hard)).id(), "Hard");
}

TEST_F(ChunkSpawnerTest, EachFailureEndsTheSpawnWithItsMessage) {
    List("A");
    Build();
    struct Case {
        const char* what;
        std::function<void()> act;
        std::string message;
    };
    // A kind of record that is neither forced nor by rule, to reach the branch that rejects
    // unknown kinds.
    class OtherRecord final : public ChunkSelectionParameters {
    public:
        OtherRecord() : ChunkSelectionParameters(LevelWorld::Main, LevelZone::Zone1, LevelZoneSection::Middle) {}
    };
    // The cases run in order on one spawner, and the last one replaces it, so a case added after
    // that would find no pools.
    const std::vector<Case> cases{
        {"forced name without data", [&] { Place(Forced("Nope")); }, "Couldn't find chunk prefab with name Nope"},
        {"difficulty without decks", [&] { Place(Rule(LevelChunkDifficulty::Master)); },
         "No chunk with the requested difficulty exists"},
        {"no card fits",
         [&] {
             auto record = Rule();
             record.maxLength = 10.0f;
             Place(record);
         },
         "Couldn't find chunk prefab for world: Main zone: Zone1 zoneSection: Middle difficulty: Easy transitionType: "
         "None maxLength: 10"},
        {"deck key never filed",
         [&] {
             // No chunk was filed for this zone, so the key itself is missing. That is a different
             // failure from a key whose deck has no fitting card.
             auto record = Rule();
             record.zone = LevelZone::Zone5;
             Place(record);
         },
         "The given key was not present in the dictionary."},
        {"another record kind", [&] { Place(OtherRecord()); }, "selectionParameters: Specified argument was out"},
        {"chunk data without a pool",
         [&] {
             // This spawner skips DoInit, so it has no pools, while the provider still knows the
             // card of A. The search succeeds and the failure comes from the missing pool.
             spawner = std::make_unique<Spawner>(templates.get(), provider.get(), nullptr);
             Place(Forced("A"));
         },
         "No pool exists for A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.act();
            // Records a failure without throwing, so the catch below does not swallow it.
            ADD_FAILURE() << "no failure";
        } catch (const std::exception& error) {
            // An argument error also names its parameter.
            const auto* argument = dynamic_cast<const Engine::ArgumentError*>(&error);
            // For an argument error, the parameter's name goes in front, which lets a single text
            // search check both the name and the message.
            const std::string text = (argument ? argument->paramName() + ": " : std::string()) + error.what();
            EXPECT_NE(text.find(c.message), std::string::npos) << text;
        }
    }
}

// The normal run's spawner over a normal-run provider with Main enabled.
class NormalRunChunkSpawnerTest : public ::testing::Test {
protected:
    // Only Main is enabled here, so chunks in or leading to other worlds are dropped, unlike with
    // the generic spawner above.
    void SetUp() override {
        Engine::Random::ResetShared(5);
        Vellgate::Core::Pools::PoolFactory::ResetForTests();
        difficulties._levelDifficultySettings = {
            LevelDifficultySetting("All", 60.0f,
                                   {AllowedDifficultyEntry(LevelChunkDifficulty::Easy, 1.0f),
                                    AllowedDifficultyEntry(LevelChunkDifficulty::Normal, 1.0f),
                                    AllowedDifficultyEntry(LevelChunkDifficulty::Hard, 1.0f)})};
        settings._levelDifficultyData = &difficulties;
        settings._enabledWorlds = {LevelWorld::Main};
    }
    void TearDown() override { Vellgate::Core::Pools::PoolFactory::ResetForTests(); }
    void List(const std::string& name, ChunkShape shape = {}) {
        templates._levelChunkList._levelChunks.push_back(MakeChunkTemplate(name, shape));
        templates._levelChunkList._chunksSelectedForUse.push_back(true);
    }
    // Same order as in the generic fixture: lists, then provider, then spawner, all after the last
    // List.
    NormalRunChunkSpawner& Build() {
        templates.BuildEnabledChunkLists();
        provider.DoInit();
        spawner = std::make_unique<NormalRunChunkSpawner>(&templates, &provider, nullptr, &settings, nullptr);
        spawner->DoInit();
        return *spawner;
    }
    IdOf Place(const ChunkRuleSelectionParameters& record) {
        return {spawner->CreateChunk(nullptr, {0, 0, 0}, {0, 0, 1}, record)};
    }

    // The provider and the spawner are given the addresses of the members above them, so these
    // must stay declared first.
    Engine::Runtime runtime;
    LevelDifficultyData difficulties;
    LevelGenerationSettingsData settings;
    NormalRunLevelChunkTemplatesData templates;
    NormalRunLevelChunkDataProvider provider{&templates, &settings};
    std::unique_ptr<NormalRunChunkSpawner> spawner;
};

// Four draws meet two chunks with one instance each. The first two take A and B, and the other two
// find both in use and turn to padding.
TEST_F(NormalRunChunkSpawnerTest, WithEveryFittingChunkInUseThePaddingDeckSupplies) {
    List("A");
    List("B");
    templates._paddingChunkTemplates = {MakeChunkTemplate("Pad", ChunkShape().Length(30.0f))};
    Build();
    std::vector<std::string> placed;
    for (int i = 0; i < 4; ++i)
        placed.push_back(Place(Rule()).id());
    // Which of A and B comes first depends on the shuffle, so only those two are sorted. Sorting
    // the whole list would hide a Pad that came too early.
    std::sort(placed.begin(), placed.begin() + 2);
    EXPECT_EQ(placed, (std::vector<std::string>{"A", "B", "Pad", "Pad"}))
        << "one instance each: then padding, which has no in-use limit";
}

// There is no Hard or Normal deck, so the Hard request goes down to Easy and takes the only
// instance. The second request depends on this: with that instance in use and no padding listed,
// it has to fail.
TEST_F(NormalRunChunkSpawnerTest, AMissingDifficultyFallsBackAndAMissingPaddingDeckFails) {
    List("Easy");
    Build();
    EXPECT_EQ(Place(Rule(LevelChunkDifficulty::Hard)).id(), "Easy") << "the nearest easier difficulty";
    try {
        Place(Rule());
        ADD_FAILURE() << "no failure";
    } catch (const Engine::ArgumentOutOfRangeError& error) {
        EXPECT_NE(std::string(error.what()).find("No padding chunk data found for Main Zone1"), std::string::npos)
            << error.what();
    }
}

// Down is itself a Main chunk and is left out only for its exit, which leaves a single pool for
// the three templates.
TEST_F(NormalRunChunkSpawnerTest, ChunksOfADisabledWorldOrLeadingIntoOneGetNoPool) {
    List("Main");
    List("Under", ChunkShape().World(LevelWorld::Underground));
    List("Down", ChunkShape().Exits({LevelWorld::Underground}));
    Build();
    EXPECT_EQ(spawner->levelChunkPools().size(), 1u);
    EXPECT_TRUE(spawner->levelChunkPools().contains("Main"));
}

// The intro stands in a zone the player may run in: one of its zones that
// is available, else the lowest available zone of its world; with no zone
// available (no unlocks known) one of its own.
TEST_F(NormalRunChunkSpawnerTest, TheIntroStandsInAnAvailableZone) {
    using Z = LevelZone;
    const LevelZone firstThree = Z::Zone1 | Z::Zone2 | Z::Zone3;
    // The last column is what the intro may get. Zones 1 to 4 with 1 to 3 available allow 1 to 3;
    // Zone4 alone shares nothing with them, so the lowest available, Zone1, is used; with nothing
    // available it keeps its own Zone4.
    struct Row {
        const char* name;
        LevelZone introZones, available, allowed;
    } rows[] = {
        {"all four, three unlocked", firstThree | Z::Zone4, firstThree, firstThree},
        {"only a locked one", Z::Zone4, firstThree, Z::Zone1},
        {"nothing known", Z::Zone4, Z::None, Z::Zone4},
    };
    Build();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The lambda refers to the current row, so it is set anew for each one before any zone is
        // asked for.
        spawner->SetAvailableZones(
            [&](LevelWorld world) { return world == LevelWorld::Main ? row.available : Z::None; });
        const LevelChunkData intro("Intro", LevelWorld::Main, row.introZones, LevelZoneSection::Start,
                                   LevelChunkDifficulty::Easy, LevelChunkTransitionType::None, 30.0f, {});
        // Several zones may be allowed, so one draw would prove little; many draws make a zone
        // outside the set likely to show.
        for (int draw = 0; draw < 40; ++draw) {
            const LevelZone zone = spawner->IntroZone(intro);
            // Needed beside the next check, since an empty zone would pass that one: None masked
            // with anything is still None.
            EXPECT_NE(zone, Z::None);
            EXPECT_EQ(zone & row.allowed, zone) << static_cast<int>(zone);
        }
    }
}

} // namespace
