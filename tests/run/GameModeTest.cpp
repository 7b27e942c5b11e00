// Game modes preparing runs: the tutorial level until the primary tutorial
// is done, fresh rules per run, the resume record reaching the speed, the
// normal mode's answers, and the challenge mini-map's exit check.

#include "MemorySaveGame.h"
#include "analytics/SingleRunAnalytics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "level/chunks/ITrackRunner.h"
#include "level/generation/TutorialData.h"
#include "level/generation/TutorialProvider.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/ResumeRunSaveData.h"
#include "run/ChallengeGameMode.h"
#include "run/MiniMapInfo.h"
#include "run/NormalRunMode.h"
#include "run/Run.h"
#include "run/RunData.h"
#include "run/level/GameData.h"
#include "run/level/GameSpeedProvider.h"
#include "run/level/GameSpeedSettings.h"
#include "run/level/GameTime.h"
#include "run/level/LevelFactory.h"
#include "run/level/TutorialHintTrigger.h"
#include "run/level/TutorialLevel.h"
#include "ui/run/IngameScreen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

// The real speed provider, noting the record each run is initialised from.
class RecordingSpeed final : public Run::Level::GameSpeedProvider {
public:
    // The settings go in by address, so they live in a function-level static that outlasts every
    // provider.
    RecordingSpeed() : GameSpeedProvider(&Settings(), nullptr) {}
    void InitializeSpeed(const Persistence::Save::ResumeRunSaveData* resume) override {
        // Noted before the base call, so the list shows what came in. -1 marks a run without a
        // record or without speed data in it; the speeds used here are positive, so the two can't
        // be confused.
        initialisedFrom.push_back(resume && resume->savedGameSpeedData() ? resume->savedGameSpeedData()->gameSpeed
                                                                         : -1.0f);
        // The real initialisation still has to run: the 14 that a later run finds in its record
        // starts as the initial speed set below.
        GameSpeedProvider::InitializeSpeed(resume);
    }
    static const Run::Level::GameSpeedSettings& Settings() {
        static const Run::Level::GameSpeedSettings settings = [] {
            Run::Level::GameSpeedSettings s;
            s._initialGameSpeed = 14.0f;
            return s;
        }();
        return settings;
    }
    std::vector<float> initialisedFrom;
};

class GameModeTest : public ::testing::Test {
protected:
    // Sets type-wide state for the resume records, which the destructor has to take back.
    GameModeTest() {
        // The chunkless level stores no world: a record of world None resumes.
        Persistence::Save::ResumeRunSaveData::InitializeType(
            [] { return std::vector<Level::LevelWorld>{Level::LevelWorld::None}; }, "1.2.3");
        runtime.RunFrame();
        // Has to equal the key the tests pass to MarkTutorialCompleted; otherwise the tutorial
        // would never count as done.
        tutorial._tutorialKey = "PrimaryTutorial";
    }
    // The type's settings are static and would carry over into the next test in the same process.
    ~GameModeTest() override { Persistence::Save::ResumeRunSaveData::ResetTypeForTests(); }

    // Builds real runs around the fixture's save, with null for the parts these tests don't reach.
    // The lambda captures this, so neither it nor a mode holding it may be used after the fixture
    // is gone.
    Run::RunFactory Factory() {
        return [this](std::shared_ptr<Run::Level::ILevel> level, std::shared_ptr<Run::GameMode> mode,
                      std::shared_ptr<Run::Level::IGameSpeedProviderAdmin> speed) {
            // A copy of the shared pointer for the inner lambda, which then owns the game data
            // itself instead of reaching it through the fixture.
            auto data = gameData;
            return std::make_shared<Run::Run>(
                std::move(level), std::move(mode), std::move(speed), save, nullptr, nullptr,
                std::make_shared<Run::Level::GameTime>(1.0f), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                [data](Run::IRun&, const Persistence::Save::ResumeRunSaveData* resume) {
                    // Null for a new run and for a record without run data; otherwise it points at
                    // the record's own data and copies nothing.
                    const auto* saved = resume && resume->savedRunData() ? &*resume->savedRunData() : nullptr;
                    return std::make_shared<Run::RunData>(saved, std::make_shared<Analytics::SingleRunAnalytics>(),
                                                          data, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
                });
        };
    }
    // Each call makes a new, initialised mode, but all share the fixture's save and speed
    // provider, so records and noted speeds carry over between modes. The tutorial provider gets
    // the address of the tutorial member.
    std::shared_ptr<Run::NormalRunMode> Normal() {
        auto mode = std::make_shared<Run::NormalRunMode>(
            nullptr, std::make_shared<Vellgate::Run::Level::LevelFactory>(), speed, Factory(), save,
            std::make_shared<Vellgate::Level::Generation::TutorialProvider>(
                std::vector<Vellgate::Level::Generation::TutorialData*>{&tutorial}),
            nullptr);
        mode->Init();
        return mode;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    Engine::Runtime runtime;
    std::shared_ptr<MemorySaveGame> save = std::make_shared<MemorySaveGame>();
    std::shared_ptr<RecordingSpeed> speed = std::make_shared<RecordingSpeed>();
    std::shared_ptr<Run::Level::GameData> gameData = std::make_shared<Run::Level::GameData>();
    Vellgate::Level::Generation::TutorialData tutorial;
};

// One mode prepares both runs and only the save changes in between, so the tutorial question has
// to be asked anew at each PrepareRun, not once in Init.
TEST_F(GameModeTest, TheTutorialLevelUntilThePrimaryTutorialIsDone) {
    auto mode = Normal();
    auto first = mode->PrepareRun();
    EXPECT_NE(dynamic_cast<Run::Level::TutorialLevel*>(first->level()), nullptr);
    save->onboarding().MarkTutorialCompleted("PrimaryTutorial");
    auto next = mode->PrepareRun();
    EXPECT_EQ(dynamic_cast<Run::Level::TutorialLevel*>(next->level()), nullptr);
    // Needed beside the cast above, which also gives null when there is no level at all.
    EXPECT_NE(next->level(), nullptr);
}

TEST_F(GameModeTest, TheNormalModesAnswers) {
    auto mode = Normal();
    EXPECT_TRUE(mode->initialized());
    EXPECT_TRUE(mode->canRevive());
    EXPECT_EQ(mode->analyticsAppendString(), "");
    EXPECT_EQ(mode->area(), Run::GameModeAreas::NormalRun);
    // Compares addresses: the mode must hand out the very provider it was given.
    EXPECT_EQ(mode->gameSpeedProvider(), speed.get());
}

// Counts the rules it makes.
class RulesCountingMode final : public Run::ChallengeGameMode {
public:
    using ChallengeGameMode::ChallengeGameMode;
    UI::Run::IngameScreenBase* ingameScreen() const override { return nullptr; }
    std::string analyticsAppendString() const override { return "TimeTrial"; }
    Run::GameModeAreas area() const override { return Run::GameModeAreas::Downtown; }
    int rulesMade = 0;

protected:
    // PrepareRun gets here through the base class. Null rules are enough, since the test only
    // counts the calls.
    std::shared_ptr<Vellgate::Level::Generation::ILevelGenerationRules> CreateLevelGenerationRules() override {
        ++rulesMade;
        return nullptr;
    }
};

TEST_F(GameModeTest, EveryPreparedRunAsksForFreshRulesAndAChallengeRefusesRevives) {
    auto mode = std::make_shared<RulesCountingMode>(nullptr, nullptr, nullptr, nullptr,
                                                    std::make_shared<Vellgate::Run::Level::LevelFactory>(), speed,
                                                    Run::MiniMapInfo{}, Factory());
    auto a = mode->PrepareRun();
    auto b = mode->PrepareRun();
    // Both runs are still held here, so different addresses do mean different runs; a freed first
    // run could have given its address to the second.
    EXPECT_NE(a, b);
    EXPECT_EQ(mode->rulesMade, 2);
    EXPECT_FALSE(mode->canRevive());
}

// The tutorial is marked done first, so both runs use the normal level. The block then drops the
// first run without ending it, and its stored record is what the second run picks up.
TEST_F(GameModeTest, AResumedRunsSpeedComesFromTheRecord) {
    save->onboarding().MarkTutorialCompleted("PrimaryTutorial");
    auto mode = Normal();
    {
        auto first = mode->PrepareRun();
        first->StartRun(); // a new run stores its first record
    }
    ASSERT_TRUE(save->device().resumeRunData.DoesSaveExists());
    auto resumed = mode->PrepareRun();
    ASSERT_NE(resumed->resumeRunData(), nullptr);
    // The first run had no record and notes -1; it started at the settings' 14, which its record
    // hands to the second run.
    EXPECT_EQ(speed->initialisedFrom, (std::vector<float>{-1.0f, 14.0f}));
}

// A crash after the payout's user-data write but before the device write
// leaves the run's resume record behind: it must not be resumed (and paid)
// again, while a record of an unpaid run still is.
TEST_F(GameModeTest, ARunAlreadyPaidOutIsNotResumed) {
    save->onboarding().MarkTutorialCompleted("PrimaryTutorial");
    auto mode = Normal();
    std::string firstId;
    {
        auto first = mode->PrepareRun();
        first->StartRun();
        // Copied, because runId returns a reference and the run is gone after the block.
        firstId = first->runId();
    }
    ASSERT_EQ(save->device().resumeRunData.runId, firstId);
    auto resumed = mode->PrepareRun();
    ASSERT_NE(resumed->resumeRunData(), nullptr);
    EXPECT_EQ(resumed->runId(), firstId); // a resumed run keeps its id
    // Dropped without EndRun, so the record is still there for the next PrepareRun to judge.
    resumed.reset();

    // Only the user data changes; the device record keeps the same id. That is the state between
    // the two writes, and the matching ids are what must stop the resume.
    save->stats().setLastPaidRunId(firstId); // what the payout writes
    auto next = mode->PrepareRun();
    EXPECT_EQ(next->resumeRunData(), nullptr);
    // The new id matters as well: a fresh run under the old id would look already paid.
    EXPECT_NE(next->runId(), firstId);
}

TEST(MiniMapInfoTest, ExitsMustRiseAboveZeroAndStayShortOfTheLength) {
    Run::MiniMapInfo info;
    info._totalLevelLength = 30.0f;
    struct Case {
        std::optional<std::vector<float>> exits;
        bool valid;
    };
    // With a length of 30, {10, 20} rises and stays inside. {0} and {30} sit exactly on the bounds
    // and fail, so both bounds are exclusive, and {20, 10} fails for falling. No list and an empty
    // list both pass.
    const Case cases[] = {
        {std::nullopt, true},           {std::vector<float>{}, true},        {std::vector<float>{10, 20}, true},
        {std::vector<float>{0}, false}, {std::vector<float>{20, 10}, false}, {std::vector<float>{30}, false},
    };
    for (const Case& c : cases) {
        std::string message;
        EXPECT_EQ(info.ValidateGoals(c.exits, message), c.valid);
        // The message is filled in for valid exits too, so a caller has to go by the return value
        // and not by whether the text is empty.
        EXPECT_EQ(message, "additional exits must be longer than the previous entry, larger than 0 and shorter than "
                           "the total level length");
    }
}

// A stand-in runner that chunk triggers recognise.
class TriggerRunner final : public Engine::Component, public Vellgate::Level::ITrackRunner {
public:
    Run::Character::ICharacter* asCharacter() override { return nullptr; }
};

TEST_F(GameModeTest, ATutorialHintShowsOnlyInTheNormalRun) {
    auto screen = std::make_shared<UI::Run::IngameScreen>();
    // Has no tutorial provider, as this mode is only initialised and asked for its screen, never
    // for a run.
    auto normal = std::make_shared<Run::NormalRunMode>(nullptr, std::make_shared<Vellgate::Run::Level::LevelFactory>(),
                                                       speed, Factory(), save, nullptr, screen);
    normal->Init();
    auto challenge = std::make_shared<RulesCountingMode>(nullptr, nullptr, nullptr, nullptr,
                                                         std::make_shared<Vellgate::Run::Level::LevelFactory>(), speed,
                                                         Run::MiniMapInfo{}, Factory());
    Run::GameMode* current = challenge.get();
    // The lambda reads current by reference, so assigning current below switches the mode the
    // trigger sees without initialising the type again.
    Run::Level::TutorialHintTrigger::InitializeType([&current] { return current; }, nullptr);
    auto* hint = Engine::SceneObject::Create("Hint")->AddComponent<Run::Level::TutorialHintTrigger>();
    hint->_hintType = Run::Level::TutorialHintTrigger::TutorialHints::Text;
    hint->_hintDuration = 2.5f;
    auto* runnerObject = Engine::SceneObject::Create("Runner");
    // This component is what sets the runner's object apart from the "Other" one below, which has
    // a collider alone.
    runnerObject->AddComponent<TriggerRunner>();
    auto* runner = runnerObject->AddComponent<Engine::BoxCollider>();

    hint->OnTriggerEnter(*runner);
    EXPECT_TRUE(screen->shownTexts().empty()) << "a challenge shows no tutorial hints";
    current = normal.get();
    hint->OnTriggerEnter(*Engine::SceneObject::Create("Other")->AddComponent<Engine::BoxCollider>());
    EXPECT_TRUE(screen->shownTexts().empty()) << "only the runner's entry counts";
    hint->OnTriggerEnter(*runner);
    // An assertion that stops the test, because the next line reads element 0.
    ASSERT_EQ(screen->shownTexts().size(), 1u);
    EXPECT_FLOAT_EQ(screen->shownTexts()[0].duration, 2.5f);
    hint->_hintType = Run::Level::TutorialHintTrigger::TutorialHints::Arrow;
    hint->OnTriggerEnter(*runner);
    EXPECT_EQ(screen->shownTexts().size(), 1u) << "an arrow is no text";
    // Clears the static hooks, as the lambda refers to a local that ends with this test.
    Run::Level::TutorialHintTrigger::InitializeType({}, {});
}

} // namespace
} // namespace Vellgate::Tests
