// The normal run's generator: milestone chunks where the next milestone is
// near, rule chunks cut before it and a zone end postponed while it is
// close, tutorial chunks before rule chunks, and tutorial decks rewound by
// Terminate.
#include "level/generation/NormalLevelGenerator.h"

#include "../../level/generation/ChunkTemplates.h"
#include "../../level/generation/CompletedTutorials.h"
#include "FixedRunContext.h"
#include "NoRun.h"
#include "core/app/RoutineUtil.h"
#include "core/pools/PoolFactory.h"
#include "core/util/GameException.h"
#include "economy/BudgetedLootTable.h"
#include "economy/InRunLootParameters.h"
#include "engine/base/Random.h"
#include "engine/runtime/Runtime.h"
#include "level/chunks/ITrackRunner.h"
#include "level/chunks/IntroLevelChunk.h"
#include "level/chunks/MilestoneLevelChunk.h"
#include "level/chunks/TutorialLevelChunk.h"
#include "level/generation/ChunkRuleSelectionParameters.h"
#include "level/generation/ILevelGenerationRules.h"
#include "level/generation/ILevelGenerationRunContext.h"
#include "level/generation/LevelDifficultyData.h"
#include "level/generation/LevelGenerationSettingsData.h"
#include "level/generation/NormalRunChunkSpawner.h"
#include "level/generation/NormalRunLevelChunkDataProvider.h"
#include "level/generation/NormalRunLevelChunkTemplatesData.h"
#include "level/generation/SequentialRunRules.h"
#include "persistence/save/ResumeRunSaveData.h"
#include "run/milestones/MilestoneData.h"
#include "run/milestones/MilestoneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::Level;
using namespace Vellgate::Level::Generation;
using RunnerTest::FixedContext;
using RunnerTest::NoRun;
using RunnerTest::TestRunner;
using Vellgate::Tests::ChunkShape;
using Vellgate::Tests::MakeChunkTemplate;

// Normal-run-like rules: every record asks for the given section of Main
// Zone1, Easy; milestones and tutorials allowed.
class SectionRules final : public ILevelGenerationRules {
public:
    // The section is fixed for the life of the rules, so a test that sees another section on a
    // node knows the generator changed it.
    explicit SectionRules(LevelZoneSection section) : _section(section) {}
    bool allowMilestoneChunks() const override { return true; }
    bool allowTutorialChunks() const override { return true; }
    // Ignores the generation parameters and the cookie and gives the same answer each time. The
    // pointer it returns is to a member, so the next call overwrites what an earlier caller still
    // holds; copy the record if it has to last.
    ChunkSelectionParameters* GetNextChunkParameters(const LevelGenerationParameters&,
                                                     std::shared_ptr<IRuleCookie>&) override {
        ++asked;
        _record = ChunkRuleSelectionParameters(LevelWorld::Main, LevelZone::Zone1, _section, LevelChunkDifficulty::Easy,
                                               LevelChunkTransitionType::None);
        return &_record;
    }
    // The Middle given here is a placeholder: GetNextChunkParameters overwrites the whole record
    // before handing it out.
    ChunkRuleSelectionParameters _record{LevelWorld::Main, LevelZone::Zone1, LevelZoneSection::Middle,
                                         LevelChunkDifficulty::Easy, LevelChunkTransitionType::None};
    int asked = 0;

private:
    LevelZoneSection _section;
};

// A powerup tutorial that is needed until it is completed.
class NeededPowerupTutorial final : public PowerupTutorialData {
public:
    using PowerupTutorialData::PowerupTutorialData;
    // Asked afresh at each call, so completing the tutorial takes effect at once, without
    // rebuilding the provider.
    bool tutorialNeeded() const override { return !TutorialDataExtensions::IsCompleted(*this); }
};

// Sets up a real generator, spawner and provider over hand-made templates. A test first fills the
// templates, settings and tutorials, then calls Build with the intro length that puts the next
// milestone where it wants it, then StartRun. After StartRun, spawned and chunks hold the names
// and chunks laid beyond the intro, index for index. Terminate must come between two runs on one
// generator.
class NormalLevelGeneratorTest : public ::testing::Test {
protected:
    NormalLevelGeneratorTest() {
        // The shared random source is seeded anew for each test, so draws do not depend on which
        // tests ran before.
        Engine::Random::ResetShared(9);
        // Easy is the sole difficulty on offer, which matches what SectionRules asks for; other
        // templates would have to be Easy too to be drawn.
        difficulties._levelDifficultySettings = {
            LevelDifficultySetting("All", 60.0f, {AllowedDifficultyEntry(LevelChunkDifficulty::Easy, 1.0f)})};
        settings._levelDifficultyData = &difficulties;
        settings._enabledWorlds = {LevelWorld::Main};
        // The entry keeps the address of the coins member, so both must belong to the same
        // fixture.
        basicTable._entries = {Vellgate::Economy::BudgetedLootTableEntry(&coins, 10.0f, 1.0f, 0.0f, nullptr)};
        milestoneData->_basicMilestoneLootTable = &basicTable;
        primary._tutorialKey = "Primary";
    }
    ~NormalLevelGeneratorTest() override {
        // The generator goes while routines and pools still exist; these are shared by the whole
        // process and are emptied last, so that nothing of this test reaches the next one.
        generator.reset();
        Vellgate::Core::App::RoutineUtil::ResetForTests();
        Vellgate::Core::Pools::PoolFactory::ResetForTests();
    }

    // Each root exit gets one child unless a test reaches further.
    static std::shared_ptr<FixedContext> MakeContext() {
        // A distance of 0 keeps the tree as short as it gets, which lets most tests compare
        // spawned with a single name.
        auto context = std::make_shared<FixedContext>();
        context->distance = 0.0f;
        context->estimatedRunSpeed = 12.5f;
        return context;
    }
    // The two vectors run in parallel: the flag at an index belongs to the template at that index,
    // so they must grow together. Call it before Build, which derives the enabled lists from them.
    void List(const std::string& name, ChunkShape shape = {}) {
        templates._levelChunkList._levelChunks.push_back(MakeChunkTemplate(name, shape));
        templates._levelChunkList._chunksSelectedForUse.push_back(true);
    }
    // The length goes into the name with its fraction cut off, so 120 gives Milestone_120, the
    // name the tests expect to see spawned.
    void Milestone(float length) {
        templates._milestoneChunkTemplates.push_back(MakeChunkTemplate<MilestoneLevelChunk>(
            "Milestone_" + std::to_string(static_cast<int>(length)), ChunkShape().Length(length)));
    }
    TutorialLevelChunk* TutorialChunk(const std::string& name) {
        return MakeChunkTemplate<TutorialLevelChunk>(name, ChunkShape().Length(50.0f));
    }
    // Wires everything in dependency order, once the templates are filled. The intro length
    // decides the distance to the first milestone: at 3 units to the metre the one at 500 m lies
    // at 1500 units, so an intro of 1410 leaves 90.
    void Build(float introLength) {
        templates._introChunkTemplates = {
            MakeChunkTemplate<IntroLevelChunk>("Intro", ChunkShape().Length(introLength))};
        // Has to follow the List calls and precede the provider's DoInit, which would otherwise
        // start from lists without the test's chunks.
        templates.BuildEnabledChunkLists();
        // Only the primary tutorial is given here; powerup tutorials reach the generator by way of
        // the templates.
        tutorialProvider = std::make_shared<TutorialProvider>(std::vector<TutorialData*>{&primary});
        // The provider gets plain pointers to fixture members and to the tutorial provider, so the
        // fixture has to keep all of them alive for as long as the provider is used.
        provider = std::make_unique<NormalRunLevelChunkDataProvider>(&templates, &settings, tutorialProvider.get());
        provider->DoInit();
        spawner = std::make_shared<NormalRunChunkSpawner>(&templates, provider.get(), nullptr, &settings,
                                                          tutorialProvider.get());
        spawner->DoInit();
        milestones = std::make_shared<Vellgate::Run::Milestones::MilestoneManager>(
            nullptr, milestoneData, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        // The context needs a runner before the generator starts to work with it.
        context->runner = Engine::SceneObject::Create("Runner")->AddComponent<TestRunner>();
        NormalLevelGenerator::Services services;
        services.milestoneManager = milestones;
        services.levelChunkDataProvider = provider.get();
        services.tutorialProvider = tutorialProvider;
        generator = std::make_unique<NormalLevelGenerator>(context, spawner, nullptr, services);
        // Records each spawned chunk twice, by name for comparing and by pointer for looking at
        // its node. Subscribing here, ahead of Initialize, means the lists also catch the intro,
        // which StartRun drops again.
        subscription = generator->onLevelChunkSpawned().Subscribe([this](LevelChunk* chunk) {
            spawned.push_back(NormalRunChunkSpawner::ChunkId(*chunk));
            chunks.push_back(chunk);
        });
    }
    // Can be called again after Terminate, with new rules, on the same generator; the deck and
    // rules tests rely on that.
    void StartRun(std::shared_ptr<ILevelGenerationRules> rules) {
        generator->setGenerationRules(std::move(rules));
        generator->Initialize(run, {0, 0, 0});
        // Whatever Initialize spawned is forgotten here, so index 0 is the first chunk after the
        // intro.
        spawned.clear();
        chunks.clear();
        generator->StartGeneration();
        // Generation goes on over several frames, so the lists are not complete until these have
        // run.
        runtime.RunFrames(3);
    }
    // Finds the tree node of the i-th recorded chunk through its middle path. An index beyond the
    // recorded chunks throws from at(); the chunk's path must still be in the tree, since the
    // result is dereferenced unchecked.
    LevelTreeNode& Node(std::size_t i) { return *generator->GetLevelTreeNodeForPath(chunks.at(i)->middlePath()); }

    // Declared first and so destroyed last: the members below make and hold scene objects that
    // need it.
    Engine::Runtime runtime;
    Vellgate::Tests::CompletedTutorials completed;
    LevelDifficultyData difficulties;
    LevelGenerationSettingsData settings;
    NormalRunLevelChunkTemplatesData templates;
    TutorialData primary;
    std::shared_ptr<TutorialProvider> tutorialProvider;
    std::unique_ptr<NormalRunLevelChunkDataProvider> provider;
    std::shared_ptr<NormalRunChunkSpawner> spawner;
    Vellgate::Economy::InRunLootParameters coins;
    Vellgate::Economy::BudgetedLootTable basicTable;
    // Left at its defaults apart from the loot table, and the expected distances in the tests
    // follow from those defaults.
    std::shared_ptr<Vellgate::Run::Milestones::MilestoneData> milestoneData =
        std::make_shared<Vellgate::Run::Milestones::MilestoneData>();
    std::shared_ptr<Vellgate::Run::Milestones::MilestoneManager> milestones;
    std::shared_ptr<FixedContext> context = MakeContext();
    std::unique_ptr<NormalLevelGenerator> generator;
    NoRun run;
    std::vector<std::string> spawned;
    std::vector<LevelChunk*> chunks;
    // Declared last, so it is destroyed before the two vectors its callback writes to.
    Engine::Subscription subscription;
};

using Names = std::vector<std::string>;

// The intro ends at 1000 units (333.3 m): the milestone at 500 m lies 500
// units ahead; milestone chunks of 100 cannot reach it, the longest regular
// chunk is 300.
TEST_F(NormalLevelGeneratorTest, AMilestoneWithinTwoLongestChunksPostponesTheZoneEnd) {
    // 500 units ahead is less than twice the longest regular chunk, 2 x 300 = 600, so the
    // milestone counts as close.
    List("Regular_300", ChunkShape().Length(300.0f));
    Milestone(100.0f);
    Build(1000.0f);
    StartRun(std::make_shared<SectionRules>(LevelZoneSection::End));
    ASSERT_EQ(spawned, Names{"Regular_300"});
    // 1500 - 1000 = 500, still measured from the end of the intro: the figures are those the new
    // chunk was chosen by, not the 200 units left after it.
    EXPECT_NEAR(generator->unitsToNextMilestone(), 500.0f, 0.01f);
    EXPECT_TRUE(generator->milestoneClose());
    // The 10 units missing from 500 are the end buffer kept free before the milestone. The chunk
    // of 300 fits under 490.
    EXPECT_NEAR(generator->maxLengthBeforeMilestone(), 490.0f, 0.01f);
    EXPECT_EQ(Node(0).zoneSection, LevelZoneSection::Middle) << "End became Middle";
}

// The intro ends at 1410 units (470 m): 90 units to the milestone, and a
// milestone chunk of 120 keeps more than the end buffer after it.
TEST_F(NormalLevelGeneratorTest, MilestoneChunksComeOnlyFromRulesThatAllowThem) {
    struct Case {
        const char* what;
        // A factory and not an object, so that each case starts with rules that have not yet
        // handed out anything.
        std::function<std::shared_ptr<ILevelGenerationRules>()> rules;
        Names spawned;
    };
    const std::vector<Case> cases{
        {"normal-like rules place the milestone chunk",
         [] { return std::make_shared<SectionRules>(LevelZoneSection::Middle); },
         {"Milestone_120"}},
        {"sequential rules take every chunk from their list",
         [] { return std::make_shared<SequentialRunRules>(std::vector<std::string>{"Regular_80"}); },
         {"Regular_80"}},
    };
    // Ends at 1490, exactly the 10 units of buffer before the milestone, so it is the longest
    // regular chunk that still fits.
    List("Regular_80", ChunkShape().Length(80.0f));
    Milestone(120.0f);
    // A chunk that must not be picked: 1410 + 60 = 1470 stops 30 short of the milestone at 1500,
    // while the one of 120 reaches 1530.
    Milestone(60.0f);
    Build(1410.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartRun(c.rules());
        EXPECT_EQ(spawned, c.spawned);
        // Both cases share one generator, so the first run has to be ended before the next
        // StartRun.
        generator->Terminate();
    }
}

// The rules ask for End and the expected section is Start, so a node that took its section from
// the rules would show up at once.
TEST_F(NormalLevelGeneratorTest, AMilestoneChunkKeepsItsParentsZoneAndLearnsItsDistance) {
    List("Regular_80", ChunkShape().Length(80.0f));
    Milestone(120.0f);
    Build(1410.0f);
    StartRun(std::make_shared<SectionRules>(LevelZoneSection::End));
    ASSERT_EQ(spawned, Names{"Milestone_120"});
    EXPECT_EQ(Node(0).zoneSection, LevelZoneSection::Start) << "the intro's section, not the rules'";
    auto* milestone = dynamic_cast<MilestoneLevelChunk*>(chunks[0]);
    ASSERT_NE(milestone, nullptr);
    // The distance is in metres, as milestones are defined, while the lengths around it are in
    // units.
    EXPECT_EQ(milestone->milestoneDistance(), 500);
    EXPECT_NEAR(milestone->_lengthInternalDontUse, 120.0f, 0.01f);
}

// Of three tutorials the first two are completed, and the one left sits last in the list, so the
// order of the search and both skips are tested together. The intro of 100 leaves 1400 units to
// the milestone, far more than twice the regular 80, which keeps milestones out of it.
TEST_F(NormalLevelGeneratorTest, ACompletedPrimaryTutorialIsSkippedForTheFirstPowerupTutorialThatNeedsChunks) {
    List("Regular_80", ChunkShape().Length(80.0f));
    primary._levelChunks = {TutorialChunk("Primary_1")};
    NeededPowerupTutorial done(Vellgate::Interactables::PowerupType::CoinMagnet);
    done._levelChunks = {TutorialChunk("Magnet_1")};
    NeededPowerupTutorial jump(Vellgate::Interactables::PowerupType::DoubleJump);
    jump._levelChunks = {TutorialChunk("Jump_1")};
    // The list is searched in this order; the completed one stands first so that it has to be
    // passed over.
    templates._powerupTutorialDataList = {&done, &jump};
    TutorialDataExtensions::Complete(primary);
    TutorialDataExtensions::Complete(done);
    Build(100.0f);
    StartRun(std::make_shared<SectionRules>(LevelZoneSection::Middle));
    EXPECT_EQ(spawned, Names{"Jump_1"});
}

TEST_F(NormalLevelGeneratorTest, AfterTerminateTheNextRunDrawsTutorialChunksFromTheFirstCardAgain) {
    List("Regular_80", ChunkShape().Length(80.0f));
    primary._levelChunks = {TutorialChunk("Primary_1"), TutorialChunk("Primary_2"), TutorialChunk("Primary_3")};
    // Reaches beyond one child per exit, so that a single run uses up all three tutorial chunks
    // and goes on to a regular one.
    context->distance = 120.0f;
    Build(100.0f);
    StartRun(std::make_shared<SectionRules>(LevelZoneSection::Middle));
    const Names firstRun = spawned;
    // Guards the comparison below: two runs that both stopped early would be equal without showing
    // that the deck was rewound.
    ASSERT_GE(firstRun.size(), 3u);
    generator->Terminate();
    StartRun(std::make_shared<SectionRules>(LevelZoneSection::Middle));
    // Without the rewind the second run would find the deck used up and begin with Regular_80.
    EXPECT_EQ(spawned, firstRun);
    EXPECT_EQ(spawned.back(), "Regular_80") << "a run-out deck gives way to the rules";
}

// Talks to the spawner directly instead of starting a run, since the record, the zone and the
// section all pass through CreateIntroChunk.
TEST_F(NormalLevelGeneratorTest, AResumedRunStartsOnItsWorldsResumeChunkInTheSavedZone) {
    // Sets state shared by all resume records, so it precedes the first record and is reset at the
    // end of the test. The checks between are EXPECTs, which let the test go on to that reset when
    // they fail.
    Vellgate::Persistence::Save::ResumeRunSaveData::InitializeType([] { return std::vector<LevelWorld>{}; }, "1.0");
    List("Regular_80", ChunkShape().Length(80.0f));
    templates._resumeChunkTemplates = {
        MakeChunkTemplate("Main_Resume", ChunkShape().Length(60.0f)),
        MakeChunkTemplate("Roof_Resume", ChunkShape().Length(60.0f).World(LevelWorld::Rooftops))};
    // Both worlds must be enabled before Build hands the settings to the provider.
    settings._enabledWorlds = {LevelWorld::Main, LevelWorld::Rooftops};
    Build(100.0f);
    // The spawner learns world and zone through this callback; a record without level data yields
    // nothing instead of a made-up area.
    spawner->SetResumedAreaReader(
        [](const Vellgate::Persistence::Save::ResumeRunSaveData& r) -> std::optional<ResumedArea> {
            if (!r.savedLevelData()) return std::nullopt;
            return ResumedArea{r.savedLevelData()->world, r.savedLevelData()->zone};
        });
    // Makes a record that holds only the saved level and the mode name; the other parts are left
    // empty.
    auto record = [](LevelWorld world) {
        return Vellgate::Persistence::Save::ResumeRunSaveData(
            std::nullopt, std::nullopt, std::nullopt,
            Vellgate::Persistence::Save::LevelCollection{world, LevelZone::Zone2, false}, std::nullopt,
            "NormalRunMode");
    };
    // Both are written by CreateIntroChunk. Starting from None shows that the values checked below
    // came from the call.
    LevelZone zone = LevelZone::None;
    LevelZoneSection section = LevelZoneSection::None;
    const auto roof = record(LevelWorld::Rooftops);
    LevelChunk* chunk = spawner->CreateIntroChunk(nullptr, {0, 0, 0}, {0, 0, 1}, &roof, zone, section);
    EXPECT_EQ(NormalRunChunkSpawner::ChunkId(*chunk), "Roof_Resume");
    EXPECT_EQ(zone, LevelZone::Zone2);
    // The record names no section, so Middle is the spawner's own choice for a resumed run.
    EXPECT_EQ(section, LevelZoneSection::Middle);
    // Underground is neither among the enabled worlds nor has it a resume chunk, and the spawner
    // throws instead of falling back to another world's.
    const auto under = record(LevelWorld::Underground);
    EXPECT_THROW(spawner->CreateIntroChunk(nullptr, {0, 0, 0}, {0, 0, 1}, &under, zone, section),
                 Vellgate::Core::Util::GameException);
    Vellgate::Persistence::Save::ResumeRunSaveData::ResetTypeForTests();
}

} // namespace
