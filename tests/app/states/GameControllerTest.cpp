/*
 * Drives the run controller through starting, pausing, dying, reviving, ending and rebuilding a
 * run, and checks the state reached, the energy spent and the start event logged. A typical test
 * calls Prepare, then TryStartNewRun, then FinishMenuHide, because the menu's hide callback is
 * held until the test releases it. The controller and the tests share one in-memory energy
 * service, which begins empty, so a start that costs energy needs an amount set first. One test
 * leaves the fixture's machine aside and builds its own, to watch the controller hook up late.
 */
#include "app/states/GameController.h"

#include "AnalyticsJournal.h"
#include "RunStateFixture.h"
#include "economy/IEnergyService.h"
#include "run/InRunStateDeath.h"
#include "run/InRunStateGetawayDrone.h"
#include "run/InRunStateIntro.h"
#include "run/InRunStateNormal.h"
#include "run/InRunStatePause.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using Vellgate::Run::RunIntro;

// An intro sequence that finishes only when the test says so.
class HeldIntroChunkForController : public Vellgate::Level::IntroLevelChunk {
public:
    // Stores the callback instead of calling it, so the run stays in its intro until the test
    // calls pending.
    void ExecuteIntroSequence(std::function<void()> onFinished) override { pending = std::move(onFinished); }
    void SkipIntro() override {}
    std::function<void()> pending;
};

// Keeps a bare counter; apart from reading and spending it, the calls do nothing or return fixed
// values, so no regeneration, advert or purchase can change the amount during a test.
class CountedEnergy final : public Economy::IEnergyService {
public:
    void Initialize() override {}
    int energyAmount() const override { return amount; }
    // The logged MaxEnergy of 5 is expected from this value.
    int maxEnergyAmount() override { return 5; }
    bool TryConsumeEnergy() override {
        // Refusing at zero keeps the amount from going negative; from 3, one call leaves 2 and
        // succeeds.
        if (amount <= 0) return false;
        --amount;
        return true;
    }
    std::optional<Engine::DateTime> regenerationEndTime() const override { return std::nullopt; }
    Engine::TimeSpan regenerationTimeRemaining() const override { return Engine::TimeSpan::Zero; }
    void FillEnergy() override {}
    bool TryBuyEnergy() override { return false; }
    void TryWatchAdForEnergy(std::function<void(bool)>) override {}
    int amountOfEnergyGainedForAd() const override { return 0; }
    Economy::CurrencyItem energyCost() const override { return {}; }
    Economy::CurrencyItem priceIncreaseForChallengeAttemptWithEnergy() const override { return {}; }
    Economy::CurrencyItem runPrice() const override { return {}; }
    int amountOfEnergyGainedForPurchase() const override { return 0; }
    Engine::DateTime GetFullEnergyEndTime() override { return Engine::DateTime::MinValue; }
    void AddEnergyCapacityBoost(const std::string&, int, std::optional<Engine::DateTime>) override {}
    bool TryGetEnergyCapacityBoost(const std::string&, int&, std::optional<Engine::DateTime>&) const override {
        return false;
    }
    bool RemoveEnergyCapacityBoost(const std::string&) override { return false; }
    Engine::EventView<> capacityChanged() override { return _capacityChanged.view(); }
    int amount = 0;

private:
    Engine::Event<> _capacityChanged;
};

class GameControllerTest : public RunStateFixture {
protected:
    GameControllerTest() {
        // The energy member is declared further down but already made here, since default member
        // initializers run before the constructor body.
        controller = std::make_shared<Vellgate::Run::GameController>(
            NotOwned<Core::States::IStateMachine<App::States::AppState>>(&machine()), NotOwned(camera), energy);
    }
    // The run start as the run's analytics reported it.
    std::optional<TestSupport::LoggedEvent> Logged() const {
        // Returns the first matching event, so a test that starts several runs would still see the
        // first start.
        for (const TestSupport::LoggedEvent& event : sdks.EventSdkEvents())
            if (event.eventId == "RunStarted") return event;
        return std::nullopt;
    }
    void FinishMenuHide() {
        // The callback is moved out before it is called, so one that stores a new pending callback
        // isn't disturbed. With nothing pending, the call does nothing.
        if (auto pending = std::move(mainScreen.pending)) pending();
    }

    std::shared_ptr<CountedEnergy> energy = std::make_shared<CountedEnergy>();
    std::shared_ptr<Vellgate::Run::GameController> controller;
};

TEST_F(GameControllerTest, WithoutEnergyNothingStartsAndNothingIsLogged) {
    auto run = Prepare();
    // The second argument asks for energy to be spent: with true the empty service blocks the
    // start, while other tests pass false and start with the amount still at zero.
    EXPECT_FALSE(controller->TryStartNewRun(RunIntro::Normal, true));
    EXPECT_TRUE(InApp<App::States::AppMenuState>());
    EXPECT_FALSE(Logged().has_value());
    EXPECT_FALSE(controller->isInRun());
}

TEST_F(GameControllerTest, TheLoggedEnergyIsTheAmountBeforeSpending) {
    energy->amount = 3;
    auto run = Prepare();
    ASSERT_TRUE(controller->TryStartNewRun(RunIntro::Normal, true));
    FinishMenuHide();
    EXPECT_EQ(energy->amount, 2);
    ASSERT_TRUE(Logged().has_value());
    // Compares names, values and order. The log has to say 3 although the service already holds 2,
    // so the amount must be read before it is spent.
    EXPECT_EQ(Logged()->parameters, (std::vector<std::pair<std::string, std::string>>{
                                        {"TutorialRun", "False"}, {"EnergyBeforeRun", "3"}, {"MaxEnergy", "5"}}));
    EXPECT_EQ(controller->runData(), run->runData());
}

TEST_F(GameControllerTest, AChallengeStartWithoutIntroParametersIsASkip) {
    std::vector<std::pair<float, float>> skipModifiers;
    int skipIntroSkips = 0;
    // Skip has to go first, because its time modifiers and intro skips are the baseline for the
    // Challenge pass.
    for (RunIntro intro : {RunIntro::Skip, RunIntro::Challenge}) {
        SCOPED_TRACE(static_cast<int>(intro));
        // The fixture's recorder lives through both passes, so without clearing it the second
        // would also hold the first one's entries.
        gameTime.modifiers.clear();
        auto run = Prepare();
        ASSERT_TRUE(controller->TryStartNewRun(intro, false));
        FinishMenuHide();
        EXPECT_TRUE(InRun<Vellgate::Run::InRunStateNormal>());
        EXPECT_TRUE(challengeScreen.shown.empty());
        if (intro == RunIntro::Skip) {
            skipModifiers = gameTime.modifiers;
            skipIntroSkips = mode->lastLevel->runner.introSkips;
            // Pins the baseline to a real value; otherwise two empty lists would count as equal.
            EXPECT_EQ(skipModifiers, (std::vector<std::pair<float, float>>{{0.0f, 3.0f}}));
        } else {
            EXPECT_EQ(gameTime.modifiers, skipModifiers);
            EXPECT_EQ(mode->lastLevel->runner.introSkips, skipIntroSkips);
        }
        // Brings the app back to the menu so the next pass can prepare and start again.
        QuitToMenu();
    }
}

TEST_F(GameControllerTest, IsInRunInEveryInRunStateOnly) {
    EXPECT_FALSE(controller->isInRun()); // menu
    auto* chunk = Engine::SceneObject::Create("Intro")->AddComponent<HeldIntroChunkForController>();
    // With this chunk the run waits in the intro state, which would otherwise be hard to observe.
    mode->nextIntroChunk = chunk;
    Prepare();
    ASSERT_TRUE(controller->TryStartNewRun(RunIntro::Normal, false));
    FinishMenuHide();
    ASSERT_TRUE(InRun<Vellgate::Run::InRunStateIntro>());
    EXPECT_TRUE(controller->isInRun());
    // Finishing the sequence moves the run on within this call; no frame is stepped before the
    // next check.
    chunk->pending();
    ASSERT_TRUE(InRun<Vellgate::Run::InRunStateNormal>());
    EXPECT_TRUE(controller->isInRun());
    controller->PauseRun();
    ASSERT_TRUE(InRun<Vellgate::Run::InRunStatePause>());
    EXPECT_TRUE(controller->isInRun());
    controller->ResumeRun();
    // The death is published straight from the level's runner, and the controller's state is
    // expected to follow at once. The run is resumed first, so the death comes during play and not
    // from the pause.
    mode->lastLevel->runner.death.Publish(Vellgate::Run::Character::CollisionType::None);
    ASSERT_TRUE(InRun<Vellgate::Run::InRunStateDeath>());
    EXPECT_TRUE(controller->isInRun());
    // The run is revived before the drone is asked for, so the drone state is reached from a
    // living run.
    controller->Revive();
    controller->StartGetawayDrone();
    ASSERT_TRUE(InRun<Vellgate::Run::InRunStateGetawayDrone>());
    EXPECT_TRUE(controller->isInRun());
    controller->EndRun(); // game over hands on to the menu at once
    EXPECT_TRUE(InApp<App::States::AppMenuState>());
    EXPECT_FALSE(controller->isInRun());
}

TEST_F(GameControllerTest, RebuildRunMakesANewRunOfTheCurrentMode) {
    controller->RebuildRun(); // no run: nothing
    EXPECT_EQ(runState->currentRun(), nullptr);
    auto first = Prepare();
    controller->RebuildRun();
    // The first run is still held by the test, so its address can't be reused and different
    // pointers do mean a new run.
    EXPECT_NE(runState->currentRun(), first.get());
    EXPECT_EQ(runState->currentRun()->gameMode(), mode.get());
    // The replaced run isn't simply dropped: the run state keeps it as the finished one.
    EXPECT_EQ(runState->finishedRun(), first.get());
}

TEST_F(GameControllerTest, AControllerMadeBeforeTheMachineStartsHooksWhenItDoes) {
    // A separate machine is needed because this one must still be unstarted when the controller is
    // made. Its single state has no transitions, so starting it leads straight into the run state.
    // The controller is declared after both and is therefore destroyed before them, which matters
    // as it doesn't own the machine.
    Core::States::StateMachine<App::States::AppState> fresh;
    App::States::AppRunState freshRunState(fresh);
    fresh.SetTransitions({{&freshRunState, {}}});
    Vellgate::Run::GameController early(NotOwned<Core::States::IStateMachine<App::States::AppState>>(&fresh),
                                        NotOwned(camera), energy);
    int hooked = 0;
    // Subscribed before Start, so the one announcement made during it is counted.
    auto sub = early.eventsHooked().Subscribe([&] { ++hooked; });
    EXPECT_EQ(early.runEvents(), nullptr);
    fresh.Start();
    EXPECT_EQ(hooked, 1);
    // The events come from the run state itself, not from a run; none has been prepared here, and
    // isInRun is still true.
    EXPECT_EQ(early.runEvents(), &freshRunState);
    EXPECT_TRUE(early.isInRun());
}

} // namespace
} // namespace Vellgate::Tests
