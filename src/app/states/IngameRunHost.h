#pragma once
// The in-run screens' view of the run (IIngameRunHost): the in-run state
// of the application state machine's run state, the game controller's
// pause, resume, give-up, resume-record save and micro missions, and the
// current run's data (score, coins, distance, multiplier, vault flag,
// extra score),
// the keycard service, the two score-raising powerups of the powerup
// handler with their upgrade tiers and icons, the bonus effects and the
// run camera. The controller and the services are looked up on each call
// (they are made after the states, and tests bind only some); without a
// run state, a controller or a service the questions answer false, 0 or
// none, the subscriptions are empty and the requests do nothing.

#include "engine/reflect/Provider.h"
#include "ui/run/IIngameRunHost.h"

#include <memory>

namespace Vellgate::Core::States {
template <class T>
class IStateMachine;
}
namespace Vellgate::Run {
class IGameController;
class IRunData;
} // namespace Vellgate::Run

namespace Vellgate::App::States {

class AppState;
class AppRunState;

class IngameRunHost final : public UI::Run::IIngameRunHost {
public:
    IngameRunHost(std::shared_ptr<Core::States::IStateMachine<AppState>> machine,
                  Engine::Provider<Run::IGameController> controller);

    bool inDeathState() const override;
    bool inNormalOrPauseState() const override;
    void PauseRun() override;
    void ResumeRun() override;
    void StopRun() override;
    void SaveResumeRunData() override;
    std::optional<UI::Run::MicroMissionState> currentMicroMission() const override;
    [[nodiscard]] Engine::Subscription SubscribeRunCompleted(std::function<void()> completed) override;
    bool inPauseOrDeathState() const override;
    int score() const override;
    int coins() const override;
    int distance() const override;
    [[nodiscard]] Engine::Subscription SubscribeScore(std::function<void(int)> changed) override;
    [[nodiscard]] Engine::Subscription SubscribeCoins(std::function<void(int)> changed) override;
    [[nodiscard]] Engine::Subscription SubscribeDistance(std::function<void(int)> changed) override;
    float baseScoreMultiplier() const override;
    float scoreBoost() const override;
    [[nodiscard]] Engine::Subscription SubscribeBaseScoreMultiplier(std::function<void(float)> changed) override;
    int additiveScoreMultiplierBonus() const override;
    bool hasKeycard() const override;
    [[nodiscard]] Engine::Subscription SubscribeKeycard(std::function<void(bool)> changed) override;
    [[nodiscard]] std::vector<Engine::Subscription> SubscribeScoreBoosts(UI::Run::ScoreBoostEvents events) override;
    float boostTimeRemaining() const override;
    bool boostsInactive() const override;
    int scoreBoostTier() const override;
    int speedSuitBoostTier() const override;
    std::string scoreBoostTierIcon(int tier) const override;
    [[nodiscard]] Engine::Subscription SubscribeHammerPickedUp(std::function<void(int)> picked) override;
    [[nodiscard]] Engine::Subscription SubscribeTokenPickedUp(std::function<void(int)> picked) override;
    [[nodiscard]] Engine::Subscription SubscribeVaultPickedUp(std::function<void(bool)> changed) override;
    [[nodiscard]] Engine::Subscription SubscribeAdditionalScore(std::function<void(int, bool)> gained) override;
    std::optional<Engine::Vector2> runnerScreenFraction(float yOffset) const override;
    [[nodiscard]] std::vector<Engine::Subscription> SubscribeMicroMissions(UI::Run::MicroMissionEvents events) override;
    void MicroMissionPowerupPickedUp() override;

private:
    AppRunState* runState() const;
    std::shared_ptr<Run::IGameController> controller() const;
    Run::IRunData* runData() const;

    std::shared_ptr<Core::States::IStateMachine<AppState>> _machine;
    Engine::Provider<Run::IGameController> _controller;
};

} // namespace Vellgate::App::States
