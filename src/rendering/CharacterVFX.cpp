/*
 * Turns events of the runner, its powerups, the pickups and the milestones into effect calls. Init
 * stores the runner, model and camera, sets up the timers and subscribes small lambdas, which
 * either play an effect directly or call one of the On... handlers. The handlers keep a few flags
 * (first danger, suit streaks, suit slowing down, time of leaving the ground), and
 * UpdateSpeedStreaks and UpdateMatcap work out their result afresh from those flags and the
 * powerups' current states. The class-wide providers must be set before Init, because Init looks
 * up the milestone manager and the hack-ball event once.
 */
#include "rendering/CharacterVFX.h"

#include "interactables/CoinMagnetPickup.h"
#include "interactables/CoinMagnetPowerup.h"
#include "interactables/CoinMultiplierPickup.h"
#include "interactables/CoinPickup.h"
#include "interactables/CoinPickupBag.h"
#include "interactables/CurrencyPickupReaction.h"
#include "interactables/DoubleJumpPickup.h"
#include "interactables/DoubleJumpPowerup.h"
#include "interactables/DroneRidePickup.h"
#include "interactables/DroneRidePowerup.h"
#include "interactables/FiveCoinPickup.h"
#include "interactables/MicroMissionPickup.h"
#include "interactables/PowerGlovesPickup.h"
#include "interactables/PowerGlovesPowerup.h"
#include "interactables/PowerupHandler.h"
#include "interactables/ScoreBoostPickup.h"
#include "interactables/ShieldPickup.h"
#include "interactables/ShieldPowerup.h"
#include "interactables/SlowFallPickup.h"
#include "interactables/SlowFallPowerup.h"
#include "interactables/SpeedBoostPickup.h"
#include "interactables/SpeedSuitPickup.h"
#include "interactables/SpeedSuitPowerup.h"
#include "interactables/TokenPickupPack.h"
#include "level/IMilestoneManager.h"
#include "level/MilestoneReachedEventArgs.h"
#include "rendering/CharacterModelVFX.h"
#include "rendering/GibVFX.h"
#include "rendering/ICharacterCamera.h"
#include "rendering/IPresentedRunner.h"
#include "rendering/PowerupVFXTimer.h"
#include "rendering/VFX.h"

#include <cmath>

namespace Vellgate::Rendering {

namespace {

// CharacterVFX.h declares CollisionType without its enumerators, so OnDeath compares stored
// numbers. These three must stay equal to the enum's values for the falling deaths.
constexpr std::int32_t FallKind = 10, FallbackKind = 11, FallBackwardsKind = 12;
using State = Interactables::Powerup::State;
using Origin = Interactables::PowerupOrigin;

void SetActive(VFX* effect, bool on) {
    if (!effect) return;
    if (on) effect->Play(0.0f);
    else effect->Stop();
}

void Play(VFX* effect) {
    if (effect) effect->Play(0.0f);
}

// Null counts as not active, and so does any state other than Active: a paused powerup gives false
// here, just like one that has ended.
bool Active(const Interactables::Powerup* powerup) { return powerup && powerup->state() == State::Active; }

// Each pickup kind raises its own type-wide collision event.
template <class... Pickups>
void PlayOnCollision(std::vector<Engine::Subscription>& subscriptions, VFX* const& effect) {
    (subscriptions.push_back(Pickups::playerCollision().Subscribe([&effect] { Play(effect); })), ...);
}

// Converts by number, not by name, so the two enums must keep the same values: an Active powerup
// has to arrive as 1 for the handlers to see PowerupState::Active.
CharacterVFX::PowerupState StateOf(State state) {
    return static_cast<CharacterVFX::PowerupState>(static_cast<std::int32_t>(state));
}

} // namespace

// Runner, model, camera, subscriptions, flags and the Init count keep their defaults, so a copy
// reacts to nothing until its own Init. A new designer field must be added to this list by hand,
// or copies silently get its default value.
CharacterVFX::CharacterVFX(const CharacterVFX& other)
    : Engine::Behaviour(other), _stumbleCameraShake(other._stumbleCameraShake),
      _deathCameraShake(other._deathCameraShake), _deathFallCameraShake(other._deathFallCameraShake),
      _shieldTimer(other._shieldTimer), _heatShieldTimer(other._heatShieldTimer),
      _powerGlovesGibEffect(other._powerGlovesGibEffect), _coinPickupEffect(other._coinPickupEffect),
      _genericPickupEffect(other._genericPickupEffect), _coinBagPickupEffect(other._coinBagPickupEffect),
      _hitObstacleEffect(other._hitObstacleEffect), _milestoneCelebrationEffect(other._milestoneCelebrationEffect),
      _landingEffect(other._landingEffect), _rollingEffect(other._rollingEffect),
      _jumpToRooftopsTrailEffect(other._jumpToRooftopsTrailEffect), _speedStreaksVFX(other._speedStreaksVFX),
      _powerGlovePunchVFX(other._powerGlovePunchVFX), _speedBoostVFX(other._speedBoostVFX), _deathVFX(other._deathVFX),
      _airTimeToTriggerDust(other._airTimeToTriggerDust), _orangeMatcap(other._orangeMatcap),
      _shieldMatcap(other._shieldMatcap), _speedSuitMatcap(other._speedSuitMatcap) {}

// A function-local static is built on first use, so InitializeType can run at any point of startup
// without depending on the order in which globals are built.
CharacterVFX::TypeProviders& CharacterVFX::Providers() {
    static TypeProviders providers;
    return providers;
}

void CharacterVFX::InitializeType(TypeProviders providers) { Providers() = std::move(providers); }

void CharacterVFX::ResetTypeForTests() { Providers() = {}; }

// May run again with another model. The timers are bound to their powerups and the model's effects
// are switched off before anything is subscribed, so the handlers start from a known state.
// _firstDanger is kept, so a model change later in the run does not mute another stumble shake.
void CharacterVFX::Init(IPresentedRunner* runner, CharacterModelVFX* modelVFX, ICharacterCamera* camera) {
    // Must come first: the old callbacks would otherwise stay beside the new ones, and each event
    // would then be handled twice.
    UnsubscribeEvents();
    _runner = runner;
    _modelVFX = modelVFX;
    _camera = camera;
    ++_initCount;

    Interactables::PowerupHandler* handler = _runner ? _runner->powerupHandler() : nullptr;
    if (handler) {
        if (_shieldTimer) _shieldTimer->Setup(handler->shieldPowerup());
        if (_heatShieldTimer) _heatShieldTimer->Setup(handler->speedSuitPowerup());
        if (_modelVFX && _modelVFX->doubleJumpTimer())
            _modelVFX->doubleJumpTimer()->Setup(handler->doubleJumpPowerup());
        if (_modelVFX && _modelVFX->magnetTimer()) _modelVFX->magnetTimer()->Setup(handler->coinMagnetPowerup());
    }
    if (_modelVFX) {
        _modelVFX->SetPowerGlovesActive(false);
        _modelVFX->SetSlowFallWingSuitActive(false);
        _modelVFX->ToggleMagnetActive(false);
        // Without the check a model that has no stars object would report it as missing just for
        // being switched off. The collision type is only a filler when switching off.
        if (_modelVFX->_dazedStarsObject) _modelVFX->ToggleDazedStarsActive(false, Run::Character::CollisionType{});
    }
    SubscribeEvents();
}

// Each callback captures this, so the handles in _subscriptions must be dropped before the object
// goes away; OnDestroy does that. Without a runner only the pickup, milestone and hack-ball events
// are subscribed.
void CharacterVFX::SubscribeEvents() {
    if (_runner) {
        IPresentedRunner& r = *_runner;
        _subscriptions.push_back(r.onDeath().Subscribe([this](Run::Character::CollisionType t) { OnDeath(t); }));
        _subscriptions.push_back(r.onReviveStarted().Subscribe([this] { OnReviveStarted(); }));
        _subscriptions.push_back(r.onDangerStateChanged().Subscribe([this](bool on) { OnDangerStateChanged(on); }));
        // The powerup is checked at the moment of the jump, while the end of a jump switches the
        // boost off without a check. A double jump that runs out in mid-air therefore leaves no
        // boost effect behind.
        _subscriptions.push_back(r.onJumpStarted().Subscribe([this] {
            if (_modelVFX && doubleJumpActive()) _modelVFX->ToggleDoubleJumpBoostEffectActive(true);
        }));
        _subscriptions.push_back(r.onJumpEnded().Subscribe([this] {
            if (_modelVFX) _modelVFX->ToggleDoubleJumpBoostEffectActive(false);
        }));
        _subscriptions.push_back(r.onTriggerShieldHitEffect().Subscribe([this](Run::Character::ShieldEffectOrigin o) {
            if (!_camera) return;
            // SpeedJuice is stored as 1.
            if (static_cast<std::int32_t>(o) == 1) _camera->PlaySpeedJuiceShieldHitEffect();
            else _camera->PlayShieldHitEffect();
        }));
        _subscriptions.push_back(
            r.onObstacleFirstHit().Subscribe([this](Engine::Collider&) { Play(_hitObstacleEffect); }));
        _subscriptions.push_back(
            r.droneRideObstacleHit().Subscribe([this](Engine::Collider&) { Play(_hitObstacleEffect); }));
        _subscriptions.push_back(r.onGroundedStateChanged().Subscribe([this](bool g) { OnGroundedStateChanged(g); }));
        _subscriptions.push_back(r.onRoll().Subscribe([this](bool rolling) { SetActive(_rollingEffect, rolling); }));
        _subscriptions.push_back(r.onJumpPadStarted().Subscribe([this] { Play(_jumpToRooftopsTrailEffect); }));
        _subscriptions.push_back(
            r.onJumpPadEnded().Subscribe([this] { SetActive(_jumpToRooftopsTrailEffect, false); }));
        _subscriptions.push_back(r.onDemolishedSingleObstacle().Subscribe(
            [this](Interactables::Obstacle&, bool) { OnDemolishedSingleObstacle(); }));

        if (Interactables::PowerupHandler* h = r.powerupHandler()) {
            if (auto* gloves = h->powerGlovesPowerup()) {
                _subscriptions.push_back(
                    gloves->timeLeftUpdated().Subscribe([this](Interactables::DurationPowerup&, float timeLeft, float) {
                        OnPowerGlovesTimeLeft(timeLeft);
                    }));
                _subscriptions.push_back(
                    gloves->stateChanged().Subscribe([this](Interactables::Powerup&, State now, State, Origin) {
                        if (!_modelVFX) return;
                        _modelVFX->SetPowerGlovesActive(now == State::Active);
                        // The last time update before the end normally leaves the expiring flag
                        // set; clearing it here keeps the next pair of gloves from starting with
                        // the warning on.
                        if (now != State::Active) _modelVFX->SetPowerGlovesExpiring(false);
                    }));
            }
            if (auto* magnet = h->coinMagnetPowerup())
                _subscriptions.push_back(
                    magnet->stateChanged().Subscribe([this](Interactables::Powerup&, State now, State, Origin) {
                        if (_modelVFX) _modelVFX->ToggleMagnetActive(now == State::Active);
                    }));
            if (auto* doubleJump = h->doubleJumpPowerup())
                _subscriptions.push_back(
                    doubleJump->stateChanged().Subscribe([this](Interactables::Powerup&, State now, State, Origin) {
                        if (!_modelVFX) return;
                        _modelVFX->ToggleDoubleJumpBootsGlowActive(now == State::Active);
                        // Covers a powerup that ends during a jump: the boost stops at once
                        // instead of waiting for onJumpEnded.
                        if (now != State::Active) _modelVFX->ToggleDoubleJumpBoostEffectActive(false);
                    }));
            if (auto* shield = h->shieldPowerup()) {
                // Captures this and is copied into both callbacks below, so it may go out of scope
                // here. The timer is tested on each call, not once at subscription.
                auto follow = [this](bool on) {
                    if (!_shieldTimer) return;
                    if (on) _shieldTimer->PlayVFX();
                    else _shieldTimer->StopVFX();
                };
                _subscriptions.push_back(shield->stateChanged().Subscribe(
                    [follow](Interactables::Powerup&, State now, State, Origin) { follow(now == State::Active); }));
                // A restart carries no state argument, so it is treated as switching on and plays
                // the bubble again.
                _subscriptions.push_back(
                    shield->restarted().Subscribe([follow](Interactables::Powerup&, Origin) { follow(true); }));
            }
            if (auto* drone = h->droneRidePowerup()) {
                // The new state is ignored on purpose: UpdateSpeedStreaks asks the drone and the
                // suit together, so a drone ride that ends while the suit still streaks does not
                // stop the streaks.
                _subscriptions.push_back(drone->stateChanged().Subscribe(
                    [this](Interactables::Powerup&, State, State, Origin) { UpdateSpeedStreaks(); }));
                _subscriptions.push_back(drone->collision().Subscribe([this] {
                    if (_runner) _runner->PlayCurrentDroneDamagedEffect();
                }));
            }
            if (auto* suit = h->speedSuitPowerup()) {
                _subscriptions.push_back(
                    suit->stateChanged().Subscribe([this](Interactables::Powerup&, State now, State, Origin) {
                        OnSpeedSuitStateChanged(StateOf(now));
                    }));
                _subscriptions.push_back(suit->restarted().Subscribe(
                    [this](Interactables::Powerup&, Origin) { OnSpeedSuitStateChanged(PowerupState::Active); }));
                _subscriptions.push_back(
                    suit->speedStreaksEnabled().Subscribe([this] { OnSpeedSuitSpeedStreaksEnabled(); }));
                _subscriptions.push_back(suit->speedingDown().Subscribe([this] { OnSpeedSuitSpeedingDown(); }));
            }
            if (auto* slowFall = h->slowFallPowerup())
                _subscriptions.push_back(
                    slowFall->stateChanged().Subscribe([this](Interactables::Powerup&, State now, State, Origin) {
                        OnSlowFallStateChanged(StateOf(now));
                    }));
            // Covers every powerup, also those with handlers of their own above. The suit's own
            // handler clears _speedSuitSpeedingDown, which UpdateMatcap reads, so it is subscribed
            // before this one; keep it first, or where events call in subscription order a new
            // suit could be tinted by the old flag.
            for (Interactables::Powerup* p : h->powerups()) {
                _subscriptions.push_back(p->stateChanged().Subscribe(
                    [this](Interactables::Powerup&, State now, State, Origin) { UpdateMatcap(now == State::Active); }));
                _subscriptions.push_back(
                    p->restarted().Subscribe([this](Interactables::Powerup&, Origin) { UpdateMatcap(true); }));
            }
        }
    }
    _subscriptions.push_back(Interactables::CurrencyPickupReaction::pickedUpCurrency().Subscribe(
        [this](Interactables::ICurrencyPickup& pickup) {
            // Both coin types are tested because either may arrive through the common currency
            // interface. A pickup that is neither gives false and plays the generic sparkle.
            OnCurrencyPickedUp(dynamic_cast<Interactables::CoinPickup*>(&pickup) ||
                               dynamic_cast<Interactables::FiveCoinPickup*>(&pickup));
        }));
    _subscriptions.push_back(Interactables::CoinPickupBag::playerCollision().Subscribe([this] {
        Play(_coinBagPickupEffect);
        Play(_genericPickupEffect);
    }));
    _subscriptions.push_back(
        Interactables::SpeedBoostPickup::playerCollision().Subscribe([this] { Play(_speedBoostVFX); }));
    // The effect is passed as a reference to the member, and the callbacks keep that reference.
    // They see a later change of _genericPickupEffect, but passing a local variable or a temporary
    // here would leave them dangling.
    PlayOnCollision<Interactables::TokenPickupPack, Interactables::CoinMagnetPickup,
                    Interactables::CoinMultiplierPickup, Interactables::DoubleJumpPickup,
                    Interactables::MicroMissionPickup, Interactables::ScoreBoostPickup, Interactables::ShieldPickup,
                    Interactables::SpeedSuitPickup, Interactables::DroneRidePickup, Interactables::SlowFallPickup,
                    Interactables::PowerGlovesPickup>(_subscriptions, _genericPickupEffect);
    TypeProviders& type = Providers();
    // The manager is asked for once per Init; if there is none at that moment, no milestone is
    // celebrated until the next Init.
    if (Level::IMilestoneManager* milestones = type.milestoneManager ? type.milestoneManager() : nullptr)
        _subscriptions.push_back(
            milestones->milestoneReached().Subscribe([this](const Level::MilestoneReachedEventArgs& e) {
                // Read when the milestone is reached, not when subscribing, so a test set by a
                // later InitializeType is used. With no test set, the milestone counts as having
                // no coin bag.
                const TypeProviders& p = Providers();
                OnMilestoneReached(p.isCoinBagLoot && p.isCoinBagLoot(e));
            }));
    if (type.hackBallPickedUp)
        _subscriptions.push_back(type.hackBallPickedUp->Subscribe([this] { Play(_genericPickupEffect); }));
    _subscribedToEvents = true;
}

void CharacterVFX::UnsubscribeEvents() {
    if (!_subscribedToEvents) return;
    // Destroying the handles is what ends the subscriptions. Before the first Init the flag is
    // false and the call does nothing.
    _subscriptions.clear();
    _subscribedToEvents = false;
}

bool CharacterVFX::speedSuitActive() const {
    auto* h = _runner ? _runner->powerupHandler() : nullptr;
    return h && Active(h->speedSuitPowerup());
}
bool CharacterVFX::shieldActive() const {
    auto* h = _runner ? _runner->powerupHandler() : nullptr;
    return h && Active(h->shieldPowerup());
}
bool CharacterVFX::slowFallActive() const {
    auto* h = _runner ? _runner->powerupHandler() : nullptr;
    return h && Active(h->slowFallPowerup());
}
bool CharacterVFX::droneRideActive() const {
    auto* h = _runner ? _runner->powerupHandler() : nullptr;
    return h && Active(h->droneRidePowerup());
}
bool CharacterVFX::doubleJumpActive() const {
    auto* h = _runner ? _runner->powerupHandler() : nullptr;
    return h && Active(h->doubleJumpPowerup());
}
bool CharacterVFX::anyPowerupActive() const {
    auto* h = _runner ? _runner->powerupHandler() : nullptr;
    if (!h) return false;
    for (const Interactables::Powerup* p : h->powerups())
        if (Active(p)) return true;
    return false;
}

void CharacterVFX::Shake(const Run::Camera::CameraShakeParameters* parameters) {
    if (_camera) _camera->Shake(parameters);
}

// Any call uses up the first-danger exemption, also one with false. If the first report is true
// there is no shake, and the next true shakes; if the first report is false, the very next true
// already shakes.
void CharacterVFX::OnDangerStateChanged(bool inDanger) {
    if (inDanger && !_firstDanger) Shake(_stumbleCameraShake);
    _firstDanger = false;
    if (_modelVFX) _modelVFX->ToggleDangerEffectActive(inDanger);
}

void CharacterVFX::OnDeath(Run::Character::CollisionType collisionType) {
    // Switches the danger glow off through the normal path. Passing false never shakes the camera,
    // so only the death shake below is played.
    OnDangerStateChanged(false);
    const std::int32_t kind = static_cast<std::int32_t>(collisionType);
    // Falls get their own shake and no dazed stars. Kind 12 also plays the obstacle hit, while 10
    // and 11 do not; any other number takes the else branch with stars and the normal death shake.
    if (kind == FallKind || kind == FallbackKind || kind == FallBackwardsKind) {
        Shake(_deathFallCameraShake);
        if (kind == FallBackwardsKind) Play(_hitObstacleEffect);
    } else {
        Shake(_deathCameraShake);
        if (_modelVFX) _modelVFX->ToggleDazedStarsActive(true, collisionType);
    }
    // The tint fades even if a powerup is still active; OnReviveStarted calls UpdateMatcap to
    // bring back what should show.
    if (_modelVFX) _modelVFX->SoftDisableMatcapBlending();
    for (VFX* effect : _deathVFX)
        Play(effect);
}

void CharacterVFX::OnReviveStarted() {
    if (_modelVFX && _modelVFX->_dazedStarsObject)
        _modelVFX->ToggleDazedStarsActive(false, Run::Character::CollisionType{});
    // False means nothing new was picked up: a suit or shield that is still active gets its tint
    // back after the fade at death, and otherwise the tint stays faded without an orange flash.
    UpdateMatcap(false);
    if (_camera) _camera->PlayShieldHitEffect();
}

void CharacterVFX::OnGroundedStateChanged(bool grounded) {
    const float t = _runner ? _runner->GameTimeNow() : 0.0f;
    if (!grounded) {
        _lastUngroundedTime = t;
        if (_modelVFX && slowFallActive()) _modelVFX->ToggleSlowFallWingSuitEffectActive(true);
        return;
    }
    // With the default of 0.5, leaving the ground at 12.0 and landing at 12.4 gives no dust, while
    // landing at 12.6 does. Exactly 0.5 gives none, since the comparison is strict.
    if (t - _lastUngroundedTime > _airTimeToTriggerDust && !slowFallActive()) Play(_landingEffect);
    if (_modelVFX) _modelVFX->ToggleSlowFallWingSuitEffectActive(false);
}

// Debris flies along the recent move direction, flattened to the ground. The forward part grows
// with the game speed and the sideways part does not, so fast runs throw it mostly ahead.
void CharacterVFX::OnDemolishedSingleObstacle() {
    const Engine::Vector3 d = _runner ? _runner->GetRecentMoveDirection() : Engine::Vector3{0.0f, 0.0f, 1.0f};
    const float s = _runner ? _runner->gameSpeed() : 0.0f;
    // For d = (0.6, 0, 0.8) and s = 10 this is (0.72, 0, 2), with a length of about 2.13. Scaled
    // to length 1 and then by 1.5 * 10, the debris gets about (5.1, 0, 14.1). Both weights are
    // equal at s = 4.8; below that the sideways part counts more.
    const Engine::Vector3 v{d.x * 1.2f, 0.0f, d.z * s * 0.25f};
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // The length is 0 when the runner stands still and has no sideways movement; dividing would
    // then give NaN, so a zero direction is used.
    const Engine::Vector3 unit = length > 0.0f ? v / length : Engine::Vector3{0.0f};
    if (_powerGlovesGibEffect) {
        _powerGlovesGibEffect->SetMoveDirection(unit * (1.5f * s), s);
        _powerGlovesGibEffect->Play(0.0f);
    }
    Play(_powerGlovePunchVFX);
}

// Sets the flag from every update, so it also clears again when the time is extended: 3.0 seconds
// left switches the warning on, and a refill to 10 switches it off.
void CharacterVFX::OnPowerGlovesTimeLeft(float timeLeft) {
    if (_modelVFX) _modelVFX->SetPowerGlovesExpiring(timeLeft <= PowerGlovesExpiringRemainingSeconds);
}

// Works as a pair with OnGroundedStateChanged: whichever comes second, leaving the ground or the
// powerup starting, switches the trail on, and whichever ends first switches it off. Pausing
// counts as ending.
void CharacterVFX::OnSlowFallStateChanged(PowerupState newState) {
    if (!_modelVFX) return;
    const bool on = newState == PowerupState::Active;
    _modelVFX->SetSlowFallWingSuitActive(on);
    // The trail shows only in the air; a slow fall taken on the ground
    // waits for the runner to leave it.
    if (on) {
        if (_runner && !_runner->isGrounded()) _modelVFX->ToggleSlowFallWingSuitEffectActive(true);
    } else {
        _modelVFX->ToggleSlowFallWingSuitEffectActive(false);
    }
}

void CharacterVFX::OnSpeedSuitStateChanged(PowerupState newState) {
    if (newState == PowerupState::Active) {
        _speedSuitSpeedingDown = false;
        // The bubble belongs to full speed. A restart while the streaks are on plays it again at
        // once; on a fresh start the flag is still false, so the bubble waits for
        // OnSpeedSuitSpeedStreaksEnabled.
        if (_heatShieldTimer && _speedSuitStreaks) _heatShieldTimer->PlayVFX();
        if (_modelVFX) _modelVFX->ToggleCharacterTrail(true);
    } else {
        _speedSuitStreaks = false;
        if (_heatShieldTimer) _heatShieldTimer->StopVFX();
        if (_modelVFX) _modelVFX->ToggleCharacterTrail(false);
    }
    UpdateSpeedStreaks();
}

void CharacterVFX::OnSpeedSuitSpeedStreaksEnabled() {
    _speedSuitStreaks = true;
    UpdateSpeedStreaks();
    if (_heatShieldTimer) _heatShieldTimer->PlayVFX();
}

// The suit can still be Active while it slows down, so its state alone cannot end the effects.
// Both flags must be set before the two update calls, which read them: the tint then passes to an
// active shield or fades, and the streaks stop unless a drone ride keeps them.
void CharacterVFX::OnSpeedSuitSpeedingDown() {
    _speedSuitSpeedingDown = true;
    _speedSuitStreaks = false;
    UpdateMatcap(false);
    UpdateSpeedStreaks();
    if (_heatShieldTimer) _heatShieldTimer->StopVFX();
    if (_modelVFX) _modelVFX->ToggleCharacterTrail(false);
}

// Safe to call after any change, as it acts only when the wanted state differs from isPlaying, so
// running streaks are not started over. It reads the powerups' own state, which must already be
// the new one when their event is raised.
void CharacterVFX::UpdateSpeedStreaks() {
    if (!_speedStreaksVFX) return;
    const bool show = droneRideActive() || (speedSuitActive() && _speedSuitStreaks);
    if (show && !_speedStreaksVFX->isPlaying()) _speedStreaksVFX->Play(0.0f);
    else if (!show && _speedStreaksVFX->isPlaying()) _speedStreaksVFX->Stop();
}

// Called for every powerup's change, so activated says only that some powerup has just started. A
// magnet picked up under a running shield passes true, yet the shield branch wins and there is no
// orange flash.
void CharacterVFX::UpdateMatcap(bool activated) {
    if (!_modelVFX) return;
    const Engine::Texture* texture = nullptr;
    if (speedSuitActive() && !_speedSuitSpeedingDown) {
        _modelVFX->ToggleMatcapPulse(true);
        texture = _speedSuitMatcap;
    } else if (shieldActive()) {
        _modelVFX->FullyBlendMatcap();
        texture = _shieldMatcap;
    } else if (activated) {
        // A flash: full blend, then the blender fades it out.
        _modelVFX->FullyBlendMatcap();
        _modelVFX->SoftDisableMatcapBlending();
        texture = _orangeMatcap;
    } else {
        // Returns without touching the texture, so the tint fades out in the colour it had instead
        // of changing during the fade.
        _modelVFX->SoftDisableMatcapBlending();
        return;
    }
    // Without an active powerup the previous texture stays. This matters for callers that pass
    // true without a powerup running, as the blend calls above are made in any case.
    if (anyPowerupActive()) _modelVFX->SetBlendMatcap(texture);
}

void CharacterVFX::OnCurrencyPickedUp(bool coin) { Play(coin ? _coinPickupEffect : _genericPickupEffect); }

// The coin-bag sparkle comes on top of the celebration, not in its place.
void CharacterVFX::OnMilestoneReached(bool coinBagLoot) {
    Play(_milestoneCelebrationEffect);
    if (coinBagLoot) Play(_coinBagPickupEffect);
}

} // namespace Vellgate::Rendering
