/*
 * Looks the run up afresh through the game controller on each run query, so no run pointer is kept
 * between calls and the answers follow whichever run is current. The chain from controller to run,
 * level and runner can break at several points, and a broken chain gives a neutral answer such as
 * false or null. Bind connects the powerup handler and the currency reaction to the run events;
 * the callbacks read both from members when an event fires, not when they are subscribed.
 */
#include "run/PickupRunContext.h"

#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "economy/CoinBagParameters.h"
#include "economy/CoinParameters.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/CurrencyPickupReaction.h"
#include "interactables/PowerupHandler.h"
#include "run/CharacterTokens.h"
#include "run/HackBallGameMode.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/IRunEvents.h"
#include "run/ISpeedBoostGameMode.h"
#include "run/NormalRunMode.h"
#include "run/character/Character.h"
#include "run/level/IGameSpeedProvider.h"
#include "run/level/ILevel.h"

namespace Vellgate::Run {

PickupRunContext::PickupRunContext(std::shared_ptr<IGameController> game,
                                   std::shared_ptr<Crew::ICharacterDataService> characters,
                                   std::shared_ptr<Level::IGameSpeedProvider> gameSpeed)
    : _game(std::move(game)), _characters(std::move(characters)), _gameSpeed(std::move(gameSpeed)) {}

void PickupRunContext::Bind(std::shared_ptr<Interactables::PowerupHandler> powerups,
                            std::shared_ptr<Interactables::CurrencyPickupReaction> currencyReaction) {
    // Held weakly, so this context keeps neither object alive; once one is gone, its lock fails
    // and the event passes it by.
    _powerups = powerups;
    _currencyReaction = currencyReaction;
    if (!_game) return;
    if (_game->runEvents()) HookRunEvents();
    else _subscriptions.push_back(_game->eventsHooked().Subscribe([this] { HookRunEvents(); }));
}

void PickupRunContext::HookRunEvents() {
    // Bind can be called twice and the controller can signal again, and a second set of
    // subscriptions would start and end the powerups twice per run. Returning while there are no
    // events leaves the flag false, so a later signal can still hook them.
    if (_hooked || !_game->runEvents()) return;
    _hooked = true;
    IRunEvents& events = *_game->runEvents();
    _subscriptions.push_back(events.runStarted().Subscribe([this](IRun& run) {
        if (auto powerups = _powerups.lock()) powerups->OnRunStarted(&run, IsNormalRunMode(run));
    }));
    _subscriptions.push_back(events.runEnded().Subscribe([this](IRun&) {
        if (auto reaction = _currencyReaction.lock()) reaction->OnEndRun();
        if (auto powerups = _powerups.lock()) powerups->OnEndRun();
    }));
}

bool PickupRunContext::IsNormalRunMode(const IRun& run) {
    // Classes derived from NormalRunMode match as well, and a null game mode gives false.
    return dynamic_cast<const NormalRunMode*>(run.gameMode()) != nullptr;
}

void PickupRunContext::PickedUpSpeedBoost() {
    IRun* run = _game ? _game->currentRun() : nullptr;
    auto* mode = run ? dynamic_cast<ISpeedBoostGameMode*>(run->gameMode()) : nullptr;
    // The boost is counted only if the mode could start it; without a run or a suitable mode
    // neither happens.
    if (!mode) return;
    mode->ActivateSpeedBoost();
    if (IRunData* data = run->runData()) data->PickedUpSpeedBoost();
}

Interactables::IHackBallMode* PickupRunContext::hackBallMode() const {
    IRun* run = _game ? _game->currentRun() : nullptr;
    // The pointer belongs to the current run's mode, so ask again for each use instead of keeping
    // it across runs.
    return run ? dynamic_cast<HackBallGameMode*>(run->gameMode()) : nullptr;
}

Engine::Transform* PickupRunContext::runnerTransform() const {
    IRun* run = _game ? _game->currentRun() : nullptr;
    Level::ILevel* level = run ? run->level() : nullptr;
    Character::ICharacter* runner = level ? level->character() : nullptr;
    return runner ? runner->transform() : nullptr;
}

bool PickupRunContext::isInRun() const { return _game && _game->isInRun(); }

bool PickupRunContext::isNormalRunMode() const {
    const IRun* run = _game ? _game->currentRun() : nullptr;
    return run && IsNormalRunMode(*run);
}

float PickupRunContext::baseChanceToUpgradeCoins(const Economy::CurrencyParameters* coinCurrency) const {
    const auto* coins = dynamic_cast<const Economy::CoinParameters*>(coinCurrency);
    // A null currency or one that is not a coin has no chance of an upgrade.
    return coins ? coins->baseChanceToUpgradeCoins() : 0.0f;
}

Economy::CurrencyParameters* PickupRunContext::selectedRunnerTokenCurrency() const {
    return _characters ? CharacterTokens::TokenCurrencyOf(&_characters->GetSelected()) : nullptr;
}

void PickupRunContext::CoinBagSpawn(Engine::Transform* modelTransform) {
    // Takes the run data straight from the controller, without going through the current run as
    // PickedUpSpeedBoost does.
    if (IRunData* data = _game ? _game->runData() : nullptr) data->CoinBagSpawn(modelTransform);
}

void PickupRunContext::CoinBagDespawn(Engine::Transform* modelTransform) {
    if (IRunData* data = _game ? _game->runData() : nullptr) data->CoinBagDespawn(modelTransform);
}

std::optional<std::string> PickupRunContext::CoinBagModelName(const Economy::CurrencyParameters* coinBagParameters,
                                                              int coinAmount) const {
    const auto* bags = dynamic_cast<const Economy::CoinBagParameters*>(coinBagParameters);
    return bags ? bags->GetCoinBagTemplate(coinAmount) : std::nullopt;
}

float PickupRunContext::normalizedSpeed() const { return _gameSpeed ? _gameSpeed->normalizedSpeed() : 1.0f; }

Engine::Transform* PickupRunContext::MagnetPickupTarget(Engine::Transform* player) const {
    if (!player) return nullptr;
    // The transform may sit below the runner in the hierarchy, so the component is searched for
    // upwards.
    auto* runner = player->sceneObject()->GetComponentInParent<Character::Character>(true);
    Engine::Transform* target = runner ? runner->magnetPickupTarget() : nullptr;
    // A non-null player therefore always gets a non-null target, if need be its own transform.
    return target ? target : player;
}

} // namespace Vellgate::Run
