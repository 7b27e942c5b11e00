/*
 * Gives the in-run screens their values, events and commands. Run states come from the state
 * machine, run data and micro missions from the game controller, and power-ups, upgrades and the
 * keycard from services found through TryGet. Sources are looked up again on each call, so a read
 * follows the run of that moment, while a subscription stays with the object found when it was
 * made. A missing source gives a neutral value or an empty subscription, so callers need no checks
 * of their own.
 */
#include "app/states/IngameRunHost.h"

#include "app/root/Service.h"
#include "app/states/AppRunState.h"
#include "app/states/CameraMachineBehaviour.h"
#include "core/states/IStateMachine.h"
#include "crew/IBonusEffectService.h"
#include "crew/ScoreMultiplierAdditiveBonusEffect.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/IMicroMission.h"
#include "economy/IMicroMissions.h"
#include "economy/MissionStartedEventArgs.h"
#include "economy/MissionUpdatedEventArgs.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "hideout/upgrades/Upgrade.h"
#include "hideout/upgrades/UpgradeHandler.h"
#include "interactables/KeycardService.h"
#include "interactables/MicroMissionPowerup.h"
#include "interactables/PowerupData.h"
#include "interactables/PowerupHandler.h"
#include "interactables/ScoreBoostPowerup.h"
#include "interactables/SpeedSuitPowerup.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/InRunStateDeath.h"
#include "run/InRunStateNormal.h"
#include "run/InRunStatePause.h"
#include "run/character/ICharacter.h"
#include "run/level/ILevel.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::App::States {

namespace {

using Interactables::Powerup;
using Root::Service;

// A service whose subsystem may bind nothing yet (tests bind only some).
template <class T>
std::shared_ptr<T> TryGet() {
    try {
        // Get reports a missing binding by throwing; the catch turns that into null, which the
        // callers test for.
        return Service::Get<T>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The cast carries the number over, so both enums must keep the same values in the same order. A
// state added to one has to be added to the other.
UI::Run::BoostState StateOf(Powerup::State state) { return static_cast<UI::Run::BoostState>(state); }

UI::Run::MicroMissionState StateOf(const Economy::IMicroMission& mission) {
    // The braces fill the fields by position: objective, progress, goal, bonus.
    return {mission.objective(), mission.progress(), mission.goal(), mission.appliedBonus()};
}

} // namespace

IngameRunHost::IngameRunHost(std::shared_ptr<Core::States::IStateMachine<AppState>> machine,
                             Engine::Provider<Run::IGameController> controller)
    : _machine(std::move(machine)), _controller(std::move(controller)) {}

// Finds the state by its type, whether or not it is the current one, so a non-null result does not
// mean that a run is being played.
AppRunState* IngameRunHost::runState() const { return _machine ? _machine->GetState<AppRunState>() : nullptr; }

std::shared_ptr<Run::IGameController> IngameRunHost::controller() const {
    try {
        // Both an empty provider and one that throws end as null. Asking the provider on each call
        // allows this host to be built before the controller is.
        return _controller ? _controller() : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool IngameRunHost::inDeathState() const {
    AppRunState* state = runState();
    return state && dynamic_cast<Run::InRunStateDeath*>(state->currentInRunState()) != nullptr;
}

bool IngameRunHost::inNormalOrPauseState() const {
    AppRunState* state = runState();
    Run::InRunState* inRun = state ? state->currentInRunState() : nullptr;
    // The cast of a null state gives null, so without a run state or an inner state the answer is
    // false.
    return dynamic_cast<Run::InRunStateNormal*>(inRun) || dynamic_cast<Run::InRunStatePause*>(inRun);
}

void IngameRunHost::PauseRun() {
    // The local shared pointer keeps the controller alive until the call returns, even if the call
    // leads to other owners letting go of it. The commands below do the same.
    if (auto held = controller()) held->PauseRun();
}

void IngameRunHost::ResumeRun() {
    if (auto held = controller()) held->ResumeRun();
}

void IngameRunHost::StopRun() {
    if (auto held = controller()) held->StopRun();
}

void IngameRunHost::SaveResumeRunData() {
    if (auto held = controller()) held->SaveResumeRunData();
}

std::optional<UI::Run::MicroMissionState> IngameRunHost::currentMicroMission() const {
    auto held = controller();
    Economy::IMicroMissions* missions = held ? held->microMissions() : nullptr;
    Economy::IMicroMission* current = missions ? missions->current() : nullptr;
    // An empty optional stands for no mission at all, which differs from a mission whose progress
    // is 0.
    if (!current) return std::nullopt;
    return StateOf(*current);
}

Engine::Subscription IngameRunHost::SubscribeRunCompleted(std::function<void()> completed) {
    AppRunState* state = runState();
    if (!state) return {};
    return state->runCompleted().Subscribe(std::move(completed));
}

} // namespace Vellgate::App::States

namespace Vellgate::App::States {

Run::IRunData* IngameRunHost::runData() const {
    auto held = controller();
    return held ? held->runData() : nullptr;
}

bool IngameRunHost::inPauseOrDeathState() const {
    AppRunState* state = runState();
    Run::InRunState* inRun = state ? state->currentInRunState() : nullptr;
    // Overlaps with inNormalOrPauseState: while paused both are true, in the normal state only
    // that one, and in the death state only this one.
    return dynamic_cast<Run::InRunStatePause*>(inRun) || dynamic_cast<Run::InRunStateDeath*>(inRun);
}

int IngameRunHost::score() const {
    Run::IRunData* data = runData();
    return data ? data->score().value() : 0;
}

int IngameRunHost::coins() const {
    Run::IRunData* data = runData();
    auto currencies = TryGet<Economy::CurrencyData>();
    // The coin currency is the key to the run's counter, so coins need the currency data as well
    // as a run. This counts the run's coins, not the wallet's balance.
    if (!data || !currencies || !currencies->coinParameters()) return 0;
    return data->GetEventVariableForCurrency(*currencies->coinParameters()).value();
}

int IngameRunHost::distance() const {
    Run::IRunData* data = runData();
    return data ? data->totalDistance().value() : 0;
}

Engine::Subscription IngameRunHost::SubscribeScore(std::function<void(int)> changed) {
    Run::IRunData* data = runData();
    if (!data) return {};
    // The lambda calls changed without testing it, so the caller must pass a function that is set.
    // The same holds for the other value subscriptions here.
    return data->score().onChanged().Subscribe([changed = std::move(changed)](const int& value) { changed(value); });
}

Engine::Subscription IngameRunHost::SubscribeCoins(std::function<void(int)> changed) {
    Run::IRunData* data = runData();
    auto currencies = TryGet<Economy::CurrencyData>();
    // The same conditions as in coins(): where that falls back to 0 for a missing source, this
    // returns an empty subscription.
    if (!data || !currencies || !currencies->coinParameters()) return {};
    return data->GetEventVariableForCurrency(*currencies->coinParameters())
        .onChanged()
        .Subscribe([changed = std::move(changed)](const int& value) { changed(value); });
}

Engine::Subscription IngameRunHost::SubscribeDistance(std::function<void(int)> changed) {
    Run::IRunData* data = runData();
    if (!data) return {};
    return data->totalDistance().onChanged().Subscribe(
        [changed = std::move(changed)](const int& value) { changed(value); });
}

float IngameRunHost::baseScoreMultiplier() const {
    Run::IRunData* data = runData();
    // 1 is the neutral factor: a score multiplied by it stays unchanged, where 0 would wipe it
    // out.
    return data ? data->baseScoreMultiplier().value() : 1.0f;
}

float IngameRunHost::scoreBoost() const {
    Run::IRunData* data = runData();
    return data ? data->scoreBoost().value() : 0.0f;
}

Engine::Subscription IngameRunHost::SubscribeBaseScoreMultiplier(std::function<void(float)> changed) {
    Run::IRunData* data = runData();
    if (!data) return {};
    return data->baseScoreMultiplier().onChanged().Subscribe(
        [changed = std::move(changed)](const float& value) { changed(value); });
}

int IngameRunHost::additiveScoreMultiplierBonus() const {
    auto effects = TryGet<Crew::IBonusEffectService>();
    // 0 adds nothing, which suits a bonus that is summed rather than multiplied.
    return effects ? effects->GetAccumulativeEffect<Crew::ScoreMultiplierAdditiveBonusEffect, int>() : 0;
}

bool IngameRunHost::hasKeycard() const {
    auto keycards = TryGet<Interactables::KeycardService>();
    return keycards && keycards->HasKeycard();
}

Engine::Subscription IngameRunHost::SubscribeKeycard(std::function<void(bool)> changed) {
    auto keycards = TryGet<Interactables::KeycardService>();
    // Depends on the keycard service alone, so it can be subscribed without a run.
    if (!keycards) return {};
    return keycards->onKeycardAvailabilityChanged().Subscribe(std::move(changed));
}

std::vector<Engine::Subscription> IngameRunHost::SubscribeScoreBoosts(UI::Run::ScoreBoostEvents events) {
    std::vector<Engine::Subscription> subscriptions;
    auto handler = TryGet<Interactables::PowerupHandler>();
    if (!handler) return subscriptions;
    // Several handlers need the same set of callbacks, so they share one copy, which lives until
    // the last handler is gone. Each callback is optional and tested when its event fires.
    auto shared = std::make_shared<UI::Run::ScoreBoostEvents>(std::move(events));
    if (Interactables::SpeedSuitPowerup* suit = handler->speedSuitPowerup())
        subscriptions.push_back(suit->scoreBoostIncreased().Subscribe([shared] {
            if (shared->speedSuitScoreBoostIncreased) shared->speedSuitScoreBoostIncreased();
        }));
    if (Interactables::ScoreBoostPowerup* boost = handler->scoreBoostPowerup())
        subscriptions.push_back(boost->restarted().Subscribe([shared](Powerup&, Interactables::PowerupOrigin) {
            if (shared->scoreBoostRestarted) shared->scoreBoostRestarted();
        }));
    // Captures by reference because it runs only within this method. The handler inside outlives
    // the method and therefore captures shared and kind by value.
    const auto follow = [&](Powerup* powerup, UI::Run::ScoreBoostKind kind) {
        if (!powerup) return;
        subscriptions.push_back(powerup->stateChanged().Subscribe(
            [shared, kind](Powerup&, Powerup::State newState, Powerup::State oldState, Interactables::PowerupOrigin) {
                if (shared->stateChanged) shared->stateChanged(kind, StateOf(newState), StateOf(oldState));
            }));
    };
    // Each power-up that exists adds two subscriptions, one for its own event above and one for
    // its state. Both give four and the speed suit alone gives two, so a position in the vector
    // does not tell which event it belongs to.
    follow(handler->scoreBoostPowerup(), UI::Run::ScoreBoostKind::ScoreBoost);
    follow(handler->speedSuitPowerup(), UI::Run::ScoreBoostKind::SpeedSuit);
    return subscriptions;
}

float IngameRunHost::boostTimeRemaining() const {
    auto handler = TryGet<Interactables::PowerupHandler>();
    if (!handler) return 0.0f;
    // The longer of the two times wins: with 3.5 left on the score boost and 8 on the speed suit
    // the result is 8. Starting from 0 also keeps a negative time from getting through.
    float remaining = 0.0f;
    if (Interactables::ScoreBoostPowerup* boost = handler->scoreBoostPowerup())
        remaining = std::max(remaining, boost->timeLeft());
    if (Interactables::SpeedSuitPowerup* suit = handler->speedSuitPowerup())
        remaining = std::max(remaining, suit->timeLeft());
    return remaining;
}

bool IngameRunHost::boostsInactive() const {
    auto handler = TryGet<Interactables::PowerupHandler>();
    if (!handler) return true;
    // A power-up that does not exist counts as inactive, so the result is true unless one that
    // exists is in some other state.
    const auto inactive = [](Powerup* powerup) { return !powerup || powerup->state() == Powerup::State::Inactive; };
    return inactive(handler->scoreBoostPowerup()) && inactive(handler->speedSuitPowerup());
}

int IngameRunHost::scoreBoostTier() const {
    auto upgrades = TryGet<Hideout::Upgrades::UpgradeHandler>();
    if (!upgrades || !upgrades->scoreBoostPower) return 0;
    // The tier value is a float and loses its fraction toward zero: 2.9 becomes 2. An upgrade
    // without a current value gives 0.
    return static_cast<int>(std::trunc(upgrades->scoreBoostPower->currentTierValue().value_or(0.0f)));
}

int IngameRunHost::speedSuitBoostTier() const {
    auto data = TryGet<Interactables::PowerupData>();
    // The speed suit's figure comes straight from the power-up data, not from an upgrade as in
    // scoreBoostTier().
    return data ? data->speedSuit().scoreBoostIncreasePerDelay : 0;
}

std::string IngameRunHost::scoreBoostTierIcon(int tier) const {
    auto data = TryGet<Interactables::PowerupData>();
    // Without the data the icon name is empty, so the caller must cope with an empty string.
    return data ? data->scoreBoost().tierIconData.GetData(tier) : std::string();
}

Engine::Subscription IngameRunHost::SubscribeHammerPickedUp(std::function<void(int)> picked) {
    Run::IRunData* data = runData();
    if (!data) return {};
    return data->onHammerPickedUp().Subscribe(std::move(picked));
}

Engine::Subscription IngameRunHost::SubscribeTokenPickedUp(std::function<void(int)> picked) {
    Run::IRunData* data = runData();
    if (!data) return {};
    return data->onTokenPickedUp().Subscribe(std::move(picked));
}

Engine::Subscription IngameRunHost::SubscribeVaultPickedUp(std::function<void(bool)> changed) {
    Run::IRunData* data = runData();
    if (!data) return {};
    // The vault is a value that changes, not a one-time event, so the callback receives the new
    // flag and has to look at it.
    return data->vaultPickedUp().onChanged().Subscribe(
        [changed = std::move(changed)](const bool& value) { changed(value); });
}

Engine::Subscription IngameRunHost::SubscribeAdditionalScore(std::function<void(int, bool)> gained) {
    Run::IRunData* data = runData();
    if (!data) return {};
    return data->onAdditionalScoreGained().Subscribe(std::move(gained));
}

std::optional<Engine::Vector2> IngameRunHost::runnerScreenFraction(float yOffset) const {
    auto held = controller();
    Run::IRun* run = held ? held->currentRun() : nullptr;
    Run::Level::ILevel* level = run ? run->level() : nullptr;
    Run::Character::ICharacter* character = level ? level->character() : nullptr;
    Engine::Transform* runner = character ? character->transform() : nullptr;
    auto cameras = TryGet<CameraMachineBehaviour>();
    Engine::Camera* camera = cameras ? cameras->engineCamera() : nullptr;
    // The size check also keeps the divisions below from dividing by zero.
    if (!runner || !camera || camera->pixelWidth() <= 0 || camera->pixelHeight() <= 0) return std::nullopt;
    // yOffset is added in world units before the projection, so its effect on the screen depends
    // on the camera.
    const Engine::Vector3 at = camera->WorldToScreenPoint(runner->position() + Engine::Vector3(0.0f, yOffset, 0.0f));
    // On a camera of 1080 by 1920 pixels the point (540, 480) becomes (0.5, 0.25). The result is
    // not clamped: a runner outside the view gives fractions below 0 or above 1.
    return Engine::Vector2(at.x / static_cast<float>(camera->pixelWidth()),
                           at.y / static_cast<float>(camera->pixelHeight()));
}

std::vector<Engine::Subscription> IngameRunHost::SubscribeMicroMissions(UI::Run::MicroMissionEvents events) {
    std::vector<Engine::Subscription> subscriptions;
    auto held = controller();
    Economy::IMicroMissions* missions = held ? held->microMissions() : nullptr;
    if (!missions) return subscriptions;
    // One shared set of callbacks serves all four handlers, as in SubscribeScoreBoosts. Once the
    // missions exist, four subscriptions are made whichever callbacks are set.
    auto shared = std::make_shared<UI::Run::MicroMissionEvents>(std::move(events));
    subscriptions.push_back(missions->missionStarted().Subscribe([shared](const Economy::MissionStartedEventArgs& e) {
        // Skipped when the event carries no mission, since StateOf needs one to read from.
        if (e.started && shared->started) shared->started(StateOf(*e.started));
    }));
    subscriptions.push_back(missions->missionUpdated().Subscribe([shared](const Economy::MissionUpdatedEventArgs& e) {
        if (e.microMission && shared->updated) shared->updated(StateOf(*e.microMission));
    }));
    subscriptions.push_back(missions->missionSucceded().Subscribe([shared](const Economy::MissionUpdatedEventArgs& e) {
        if (e.microMission && shared->succeeded) shared->succeeded(StateOf(*e.microMission));
    }));
    // A stop passes no mission on: the callback takes no arguments.
    subscriptions.push_back(missions->missionStopped().Subscribe([shared](const Economy::MissionUpdatedEventArgs&) {
        if (shared->stopped) shared->stopped();
    }));
    return subscriptions;
}

void IngameRunHost::MicroMissionPowerupPickedUp() {
    Run::IRunData* data = runData();
    auto handler = TryGet<Interactables::PowerupHandler>();
    Interactables::MicroMissionPowerup* powerup = handler ? handler->microMissionPowerup() : nullptr;
    // Only reports the pickup to the run data, under the power-up's lower-case name; the power-up
    // itself is not started here. Without a run or without the power-up nothing is reported.
    if (data && powerup) data->PowerupPickedUp(powerup->lowerCaseName());
}

} // namespace Vellgate::App::States
