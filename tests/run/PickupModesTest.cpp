// What speed-boost and hack-ball pickups do to the current game mode,
// through the pickups' run context: a speed-boost mode starts a boost and
// the run counts it; a hack ball reaches only the hack-ball mode; other
// modes take a speed boost and nothing more.

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "interactables/HackBallPickupReaction.h"
#include "interactables/SpeedBoostPickupReaction.h"
#include "liveops/events/ChallengeEventSaveData.h"
#include "liveops/services/events/CountChallengeEvent.h"
#include "liveops/services/events/CountChallengeEventData.h"
#include "online/IDateTimeProvider.h"
#include "persistence/save/ResumeRunSaveData.h"
#include "run/GameMode.h"
#include "run/HackBallGameMode.h"
#include "run/HackBallGameModePayload.h"
#include "run/IGameController.h"
#include "run/ISpeedBoostGameMode.h"
#include "run/PickupRunContext.h"
#include "run/Run.h"
#include "run/RunData.h"
#include "run/level/GameData.h"
#include "run/level/GameTime.h"
#include "run/level/Level.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Vellgate;
using namespace Vellgate::Run;

// Sends speed-boost and hack-ball contacts through the two reactions and checks what reaches the
// current mode and its run data. Controller::Use puts a new Run around a chosen mode, the
// PickupRunContext finds that run through the controller, and the reactions ask for the context
// through a lambda. A mode has to be set with Use before a contact is sent, since the controller
// has neither a run nor run data until then. Mode supplies fixed answers to a base mode's
// overrides, so the tests can build one with null collaborators.
template <class Base>
class Mode : public Base {
public:
    Mode() : Base(nullptr, nullptr, nullptr, nullptr) {}
    UI::Run::IngameScreenBase* ingameScreen() const override { return nullptr; }
    bool canRevive() const override { return true; }
    std::string analyticsAppendString() const override { return ""; }
    GameModeAreas area() const override { return GameModeAreas::NormalRun; }
};

// ISpeedBoostGameMode is the one thing that sets this mode apart from the plain Mode<GameMode> the
// first test compares it with. The counter shows how often a contact got through to the mode.
class SpeedBoostMode final : public Mode<GameMode>, public ISpeedBoostGameMode {
public:
    void ActivateSpeedBoost() override { ++boosts; }
    int boosts = 0;
};

// Only Use changes the run here; the interface's own start, rebuild, end and resume calls do
// nothing or answer false.
class Controller final : public IGameController {
public:
    IRunEvents* runEvents() const override { return nullptr; }
    Engine::EventView<> eventsHooked() override { return _hooked.view(); }
    IRun* currentRun() const override { return run.get(); }
    IRun* finishedRun() const override { return nullptr; }
    // The pointer belongs to the current run, so ask for it again after each Use rather than keep
    // it.
    IRunData* runData() const override { return run ? run->runData() : nullptr; }
    Economy::IMicroMissions* microMissions() const override { return nullptr; }
    bool isInRun() const override { return run != nullptr; }
    void RebuildRun() override {}
    bool TryStartNewRun(RunIntro, bool) override { return false; }
    void ResumeRunFromSave() override {}
    void RebuildRun(GameMode&) override {}
    void EndRun() override {}
    void StopRun() override {}
    void PauseRun() override {}
    void ResumeRun() override {}
    void Revive() override {}
    void SaveResumeRunData() override {}
    void StartGetawayDrone() override {}

    // Replaces the whole run, so its counters begin at zero again. The mode is shared, which lets
    // a test keep its own handle and read the mode after the contact.
    void Use(std::shared_ptr<GameMode> mode) {
        run = std::make_shared<Vellgate::Run::Run>(
            std::make_shared<Vellgate::Run::Level::Level>(), std::move(mode), nullptr, nullptr, nullptr, nullptr,
            std::make_shared<Vellgate::Run::Level::GameTime>(1.0f), nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, [](IRun&, const Persistence::Save::ResumeRunSaveData*) {
                // GameData is the one collaborator supplied, because RunData's constructor throws
                // on a null one. The callback ignores the saved data, so the run is always a new
                // one.
                return std::make_shared<RunData>(nullptr, nullptr, std::make_shared<Vellgate::Run::Level::GameData>(),
                                                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
            });
    }
    std::shared_ptr<Vellgate::Run::Run> run;

private:
    Engine::Event<> _hooked;
};

// The reactions' lambdas capture this, so a Pickups must stay where it was built. The context is
// made from game and has to be declared after it.
struct Pickups {
    Pickups() {
        // The runtime comes first: the scene objects and their components are created on top of
        // it.
        runtime = std::make_unique<Engine::Runtime>();
        speedBoost = Engine::SceneObject::Create("SpeedBoost")->AddComponent<Interactables::SpeedBoostPickup>();
        hackBall = Engine::SceneObject::Create("HackBall")->AddComponent<Interactables::HackBallPickup>();
    }
    std::shared_ptr<Controller> game = std::make_shared<Controller>();
    std::shared_ptr<PickupRunContext> context = std::make_shared<PickupRunContext>(game, nullptr, nullptr);
    Interactables::SpeedBoostPickupReaction speedBoosts{[this] { return context.get(); }};
    Interactables::HackBallPickupReaction hackBalls{[this] { return context.get(); }};
    std::unique_ptr<Engine::Runtime> runtime;
    Interactables::SpeedBoostPickup* speedBoost = nullptr;
    Interactables::HackBallPickup* hackBall = nullptr;
};

TEST(PickupModes, ASpeedBoostStartsOneOnlyInAModeThatOffersThem) {
    Pickups p;
    auto boostMode = std::make_shared<SpeedBoostMode>();
    p.game->Use(boostMode);
    p.speedBoosts.OnPlayerCollisionEnter(*p.speedBoost, nullptr);
    EXPECT_FALSE(p.speedBoost->active());
    EXPECT_EQ(boostMode->boosts, 1);
    EXPECT_EQ(p.game->runData()->speedBoostPickupCount().value(), 1);

    p.game->Use(std::make_shared<Mode<GameMode>>());
    // The same pickup is used again, so it is switched back on; otherwise the next active() check
    // would pass on what the first contact left behind.
    p.speedBoost->setActive(true);
    p.speedBoosts.OnPlayerCollisionEnter(*p.speedBoost, nullptr);
    EXPECT_FALSE(p.speedBoost->active());
    EXPECT_EQ(p.game->runData()->speedBoostPickupCount().value(), 0) << "another mode counts nothing";
}

class HackBallClock final : public Online::IDateTimeProvider {
public:
    Engine::DateTime utcNow() const override {
        return Engine::DateTime(2024, 3, 6, 12, 0, 0, Engine::DateTimeKind::Utc);
    }
};

// The test hands the event to the mode itself, so the event's own gameMode() can stay null.
class HackBallEvent final : public LiveOps::Events::CountChallengeEvent {
public:
    using CountChallengeEvent::CountChallengeEvent;
    std::string challengeType() const override { return "HackBall"; }
    std::shared_ptr<ChallengeGameMode> gameMode() override { return nullptr; }
};

// Only the hack-ball mode takes a hack ball's ball: elsewhere the contact
// hides the pickup and raises nothing.
TEST(PickupModes, AHackBallReachesOnlyTheHackBallMode) {
    Pickups p;
    int raised = 0;
    // The event belongs to the class, not to one mode, so a listener can be in place before a
    // hack-ball mode exists.
    Engine::Subscription counting = HackBallGameMode::hackBallPickedUp().Subscribe([&] { ++raised; });
    p.game->Use(std::make_shared<Mode<GameMode>>());
    EXPECT_EQ(p.context->hackBallMode(), nullptr);
    p.hackBalls.OnPlayerCollisionEnter(*p.hackBall, nullptr);
    EXPECT_FALSE(p.hackBall->active()) << "another mode takes the pickup and nothing more";
    EXPECT_EQ(raised, 0);

    HackBallGameModePayload payload;
    // The event's lambda holds a reference to this save, so it is declared first and outlives the
    // event.
    LiveOps::Events::ChallengeEventSaveData<int> save;
    auto data = std::make_shared<LiveOps::Events::CountChallengeEventData>();
    HackBallEvent event(
        std::make_shared<HackBallClock>(), [] { return nullptr; }, [&save]() -> auto& { return save; }, data);
    auto hackBallMode = std::make_shared<HackBallGameMode>(event, payload, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                           nullptr, nullptr, RunFactory{});
    p.game->Use(hackBallMode);
    // The same context gave null before, so it looks up the current mode on each call instead of
    // keeping an earlier answer.
    EXPECT_EQ(p.context->hackBallMode(), hackBallMode.get());
}

} // namespace
