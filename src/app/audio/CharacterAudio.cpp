/*
 * Turns events from the runner, its powerups and the pickups into plays and stops of prepared
 * sound instances. Start finds the runner and the clock, builds the whole set of instances and
 * then subscribes, in that order, because many handlers use the set without checking it. Simple
 * events play a sound straight from their handler, while powerup changes, coins and deaths pass
 * through methods that choose a clip, a pitch or a delay first. An obstacle hit merely sets a
 * flag, which LateUpdate turns into a sound. OnDestroy releases the instances and drops the
 * subscriptions.
 */
#include "app/audio/CharacterAudio.h"

#include "app/audio/AudioDefinition.h"
#include "app/audio/AudioInstance.h"
#include "app/root/Service.h"
#include "core/values/IEventVariable.h"
#include "economy/CoinBagParameters.h"
#include "economy/CoinParameters.h"
#include "economy/HammerParameters.h"
#include "economy/TokenParameters.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "interactables/CoinMagnetPowerup.h"
#include "interactables/CoinMultiplierPowerup.h"
#include "interactables/CurrencyPickupReaction.h"
#include "interactables/DoubleJumpPowerup.h"
#include "interactables/DroneRidePowerup.h"
#include "interactables/ICurrencyPickup.h"
#include "interactables/PowerGlovesPowerup.h"
#include "interactables/PowerupHandler.h"
#include "interactables/ScoreBoostPowerup.h"
#include "interactables/ShieldPowerup.h"
#include "interactables/SlowFallPowerup.h"
#include "interactables/SpeedBoostPickup.h"
#include "interactables/SpeedSuitPowerup.h"
#include "run/HackBallGameMode.h"
#include "run/character/Character.h"
#include "run/character/CollisionType.h"
#include "run/guard/InGameDrone.h"
#include "run/level/IGameTime.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Vellgate::App::Audio {

namespace {
// These mirror the stored powerup state values, since OnPowerupStateChanged takes plain integers.
// A paused powerup matches neither of them, which is how pausing is told apart from starting and
// ending.
constexpr int Inactive = 0, Active = 1;
using CollisionType = Run::Character::CollisionType;
} // namespace

// Owns the sound instances as one block, so the component has either the full set or a null
// pointer. The event methods that test _instances rely on this and don't check members one by one
// for having been created.
struct CharacterAudio::Instances {
    std::unique_ptr<IAudioInstance> jump, doubleJump, roll, sideStep, hitObstacle, stumble, death, revive,
        droneRideStart, droneRideEnd, droneRideLoop, shieldDemolish, powerupEnding, powerupStarted, coinPickedUp,
        tokenPickedUp, hammerPickedUp, coinBagPickedUp, shieldStarted, shieldLoop, shieldEnded, magnetStarted,
        magnetLoop, magnetEnded, speedSuitLoop, slowFallLoop, powerGloveLoop, powerGloveDemolish, hackBallPickup,
        speedBoostPickup, getAwayDronePickup;
    // The second clip of a backwards fall, played from its own instance so
    // that each delayed play keeps the clip chosen for it.
    std::unique_ptr<IAudioInstance> fallingDeath;

    // Returns the addresses of the owning pointers, so the result is valid only while this object
    // lives. A new member must be listed here and the size raised with it: a size larger than the
    // list leaves null addresses at the end, which Release and InstanceFor would dereference. The
    // order matters to InstanceFor, which takes the first match, so death stands before
    // fallingDeath, built from the same definition.
    std::array<std::unique_ptr<IAudioInstance>*, 32> All() {
        return {&jump,
                &doubleJump,
                &roll,
                &sideStep,
                &hitObstacle,
                &stumble,
                &death,
                &revive,
                &droneRideStart,
                &droneRideEnd,
                &droneRideLoop,
                &shieldDemolish,
                &powerupEnding,
                &powerupStarted,
                &coinPickedUp,
                &tokenPickedUp,
                &hammerPickedUp,
                &coinBagPickedUp,
                &shieldStarted,
                &shieldLoop,
                &shieldEnded,
                &magnetStarted,
                &magnetLoop,
                &magnetEnded,
                &speedSuitLoop,
                &slowFallLoop,
                &powerGloveLoop,
                &powerGloveDemolish,
                &hackBallPickup,
                &speedBoostPickup,
                &getAwayDronePickup,
                &fallingDeath};
    }
};

// Copies the definitions, clips and tuning values but no running state: the runner, the clock, the
// instances, the subscriptions and the coin chain keep their defaults. The instances have a single
// owner and the handlers capture the address of the original, so a copy needs its own Start. A new
// configuration field has to be added to this list by hand, or copies silently get its default.
CharacterAudio::CharacterAudio(const CharacterAudio& other)
    : Engine::Behaviour(other), _jumpDefinition(other._jumpDefinition),
      _doubleJumpDefinition(other._doubleJumpDefinition), _rollDefinition(other._rollDefinition),
      _sideStepDefinition(other._sideStepDefinition), _hitObstacleDefinition(other._hitObstacleDefinition),
      _stumbleDefinition(other._stumbleDefinition), _deathDefinition(other._deathDefinition),
      _reviveDefinition(other._reviveDefinition), _droneRideStartDefinition(other._droneRideStartDefinition),
      _droneRideEndDefinition(other._droneRideEndDefinition), _droneRideLoopDefinition(other._droneRideLoopDefinition),
      _droneRideEndRegularClip(other._droneRideEndRegularClip), _droneRideEndCrashClip(other._droneRideEndCrashClip),
      _shieldDemolishDefinition(other._shieldDemolishDefinition),
      _powerupEndingDefinition(other._powerupEndingDefinition),
      _powerupStartedDefinition(other._powerupStartedDefinition),
      _coinPickedUpDefinition(other._coinPickedUpDefinition), _tokenPickedUpDefinition(other._tokenPickedUpDefinition),
      _hammerPickedUpDefinition(other._hammerPickedUpDefinition),
      _coinBagPickedUpDefinition(other._coinBagPickedUpDefinition),
      _shieldStartedDefinition(other._shieldStartedDefinition), _shieldLoopDefinition(other._shieldLoopDefinition),
      _shieldEndedDefinition(other._shieldEndedDefinition), _magnetStartedDefinition(other._magnetStartedDefinition),
      _magnetLoopDefinition(other._magnetLoopDefinition), _magnetEndedDefinition(other._magnetEndedDefinition),
      _speedSuitLoopDefinition(other._speedSuitLoopDefinition), _slowFallLoopDefinition(other._slowFallLoopDefinition),
      _powerGloveLoopDefinition(other._powerGloveLoopDefinition),
      _powerGloveDemolishDefinition(other._powerGloveDemolishDefinition),
      _hackBallPickupDefinition(other._hackBallPickupDefinition),
      _speedBoostPickupDefinition(other._speedBoostPickupDefinition),
      _getAwayDronePickupDefinition(other._getAwayDronePickupDefinition), _doubleCoinClip(other._doubleCoinClip),
      _deathClipDefault(other._deathClipDefault), _deathClipHitCamera(other._deathClipHitCamera),
      _deathClipFallBack(other._deathClipFallBack), _deathClipFallForward(other._deathClipFallForward),
      _deathClipFalling(other._deathClipFalling), _fallingDeathPlayDelay(other._fallingDeathPlayDelay),
      _pitchScale(other._pitchScale) {}

// Both are defaulted here and not in the header because the unique_ptr to Instances needs the
// complete type to destroy it, and that type is defined in this source alone.
CharacterAudio::CharacterAudio() = default;
// Members go in reverse order of declaration, so the subscriptions are destroyed before the
// instances their handlers use.
CharacterAudio::~CharacterAudio() = default;

// Each entry pairs a member with a string equal to its name, so a renamed member needs both
// changed. The runner and clock pointers are not registered; Start fills them when they are still
// null.
void CharacterAudio::Reflect(Engine::TypeBuilder<CharacterAudio>& t) {
    t.Name("CharacterAudio")
        .Base<Engine::Behaviour>()
        .Field("_jumpDefinition", &CharacterAudio::_jumpDefinition)
        .Field("_doubleJumpDefinition", &CharacterAudio::_doubleJumpDefinition)
        .Field("_rollDefinition", &CharacterAudio::_rollDefinition)
        .Field("_sideStepDefinition", &CharacterAudio::_sideStepDefinition)
        .Field("_hitObstacleDefinition", &CharacterAudio::_hitObstacleDefinition)
        .Field("_stumbleDefinition", &CharacterAudio::_stumbleDefinition)
        .Field("_deathDefinition", &CharacterAudio::_deathDefinition)
        .Field("_reviveDefinition", &CharacterAudio::_reviveDefinition)
        .Field("_droneRideStartDefinition", &CharacterAudio::_droneRideStartDefinition)
        .Field("_droneRideEndDefinition", &CharacterAudio::_droneRideEndDefinition)
        .Field("_droneRideLoopDefinition", &CharacterAudio::_droneRideLoopDefinition)
        .Field("_droneRideEndRegularClip", &CharacterAudio::_droneRideEndRegularClip)
        .Field("_droneRideEndCrashClip", &CharacterAudio::_droneRideEndCrashClip)
        .Field("_shieldDemolishDefinition", &CharacterAudio::_shieldDemolishDefinition)
        .Field("_powerupEndingDefinition", &CharacterAudio::_powerupEndingDefinition)
        .Field("_powerupStartedDefinition", &CharacterAudio::_powerupStartedDefinition)
        .Field("_coinPickedUpDefinition", &CharacterAudio::_coinPickedUpDefinition)
        .Field("_tokenPickedUpDefinition", &CharacterAudio::_tokenPickedUpDefinition)
        .Field("_hammerPickedUpDefinition", &CharacterAudio::_hammerPickedUpDefinition)
        .Field("_coinBagPickedUpDefinition", &CharacterAudio::_coinBagPickedUpDefinition)
        .Field("_shieldStartedDefinition", &CharacterAudio::_shieldStartedDefinition)
        .Field("_shieldLoopDefinition", &CharacterAudio::_shieldLoopDefinition)
        .Field("_shieldEndedDefinition", &CharacterAudio::_shieldEndedDefinition)
        .Field("_magnetStartedDefinition", &CharacterAudio::_magnetStartedDefinition)
        .Field("_magnetLoopDefinition", &CharacterAudio::_magnetLoopDefinition)
        .Field("_magnetEndedDefinition", &CharacterAudio::_magnetEndedDefinition)
        .Field("_speedSuitLoopDefinition", &CharacterAudio::_speedSuitLoopDefinition)
        .Field("_slowFallLoopDefinition", &CharacterAudio::_slowFallLoopDefinition)
        .Field("_powerGloveLoopDefinition", &CharacterAudio::_powerGloveLoopDefinition)
        .Field("_powerGloveDemolishDefinition", &CharacterAudio::_powerGloveDemolishDefinition)
        .Field("_hackBallPickupDefinition", &CharacterAudio::_hackBallPickupDefinition)
        .Field("_speedBoostPickupDefinition", &CharacterAudio::_speedBoostPickupDefinition)
        .Field("_getAwayDronePickupDefinition", &CharacterAudio::_getAwayDronePickupDefinition)
        .Field("_doubleCoinClip", &CharacterAudio::_doubleCoinClip)
        .Field("_deathClipDefault", &CharacterAudio::_deathClipDefault)
        .Field("_deathClipHitCamera", &CharacterAudio::_deathClipHitCamera)
        .Field("_deathClipFallBack", &CharacterAudio::_deathClipFallBack)
        .Field("_deathClipFallForward", &CharacterAudio::_deathClipFallForward)
        .Field("_deathClipFalling", &CharacterAudio::_deathClipFalling)
        .Field("_fallingDeathPlayDelay", &CharacterAudio::_fallingDeathPlayDelay);
}

// Start calls this virtually once per instance, so an override can supply its own kind of
// instance. The override must not return null for the loops, the coin sound or the death sounds,
// which are used without the null check in Play.
std::unique_ptr<IAudioInstance> CharacterAudio::CreateInstance(const AudioDefinition* definition) {
    return std::make_unique<AudioInstance>(definition);
}

// Runs the set-up in an order that the handlers depend on: lookups, instances, subscriptions, and
// the initialized flag last. A runner or clock assigned beforehand is kept.
void CharacterAudio::Start() {
    if (!_character) _character = GetComponentInParent<Run::Character::Character>(true);
    if (!_gameTime) {
        // The shared pointer is stored as well as the raw one so that the service stays alive
        // while this component reads it. A clock assigned from outside is not owned here, and must
        // outlive its use.
        _gameTimeService = Root::Service::Get<Run::Level::IGameTime>();
        _gameTime = _gameTimeService.get();
    }
    // The set is built in a local first. If a creation throws, the instances made so far are
    // destroyed with it, _instances stays null and nothing has been subscribed.
    auto instances = std::make_unique<Instances>();
    Instances& i = *instances;
    // In declaration order; the first missing definition throws and leaves
    // the component uninitialized.
    i.jump = CreateInstance(_jumpDefinition);
    i.doubleJump = CreateInstance(_doubleJumpDefinition);
    i.roll = CreateInstance(_rollDefinition);
    i.sideStep = CreateInstance(_sideStepDefinition);
    i.hitObstacle = CreateInstance(_hitObstacleDefinition);
    i.stumble = CreateInstance(_stumbleDefinition);
    i.death = CreateInstance(_deathDefinition);
    i.revive = CreateInstance(_reviveDefinition);
    i.droneRideStart = CreateInstance(_droneRideStartDefinition);
    i.droneRideEnd = CreateInstance(_droneRideEndDefinition);
    i.droneRideLoop = CreateInstance(_droneRideLoopDefinition);
    i.shieldDemolish = CreateInstance(_shieldDemolishDefinition);
    i.powerupEnding = CreateInstance(_powerupEndingDefinition);
    i.powerupStarted = CreateInstance(_powerupStartedDefinition);
    i.coinPickedUp = CreateInstance(_coinPickedUpDefinition);
    i.tokenPickedUp = CreateInstance(_tokenPickedUpDefinition);
    i.hammerPickedUp = CreateInstance(_hammerPickedUpDefinition);
    i.coinBagPickedUp = CreateInstance(_coinBagPickedUpDefinition);
    i.shieldStarted = CreateInstance(_shieldStartedDefinition);
    i.shieldLoop = CreateInstance(_shieldLoopDefinition);
    i.shieldEnded = CreateInstance(_shieldEndedDefinition);
    i.magnetStarted = CreateInstance(_magnetStartedDefinition);
    i.magnetLoop = CreateInstance(_magnetLoopDefinition);
    i.magnetEnded = CreateInstance(_magnetEndedDefinition);
    i.speedSuitLoop = CreateInstance(_speedSuitLoopDefinition);
    i.slowFallLoop = CreateInstance(_slowFallLoopDefinition);
    i.powerGloveLoop = CreateInstance(_powerGloveLoopDefinition);
    i.powerGloveDemolish = CreateInstance(_powerGloveDemolishDefinition);
    i.hackBallPickup = CreateInstance(_hackBallPickupDefinition);
    i.speedBoostPickup = CreateInstance(_speedBoostPickupDefinition);
    i.getAwayDronePickup = CreateInstance(_getAwayDronePickupDefinition);
    // A second instance from the death definition, so a backwards fall can have two plays pending
    // with different clips.
    i.fallingDeath = CreateInstance(_deathDefinition);
    // Must come before Subscribe, which dereferences _instances at once and registers handlers
    // that do the same.
    _instances = std::move(instances);
    Subscribe();
    // Set last, so it is true only once both the instances and the subscriptions exist; OnDestroy
    // does its work on that condition.
    _initialized = true;
}

// Registers the handlers and keeps each handle in _subscriptions, because the handlers capture
// this and must be dropped when the component is destroyed.
void CharacterAudio::Subscribe() {
    Instances& i = *_instances;
    // Without a runner, its own events and those of its powerups are skipped, but the pickup
    // events at the end are still subscribed.
    if (Run::Character::ICharacter* c = _character) {
        _subscriptions.push_back(c->onStumble().Subscribe([this](CollisionType) { Play(_instances->stumble.get()); }));
        _subscriptions.push_back(c->onDeath().Subscribe([this](CollisionType type) { OnDeath(type); }));
        _subscriptions.push_back(c->onReviveStarted().Subscribe([this] { Play(_instances->revive.get()); }));
        // The powerup is looked up at each jump, so the sound follows its state at that moment. A
        // missing handler, a missing powerup or a paused one gives the ordinary jump sound.
        _subscriptions.push_back(c->onJumpStarted().Subscribe([this] {
            Interactables::PowerupHandler* h = _character->powerupHandler();
            auto* doubleJump = h ? h->doubleJumpPowerup() : nullptr;
            const bool active = doubleJump && doubleJump->state() == Interactables::Powerup::State::Active;
            Play(active ? _instances->doubleJump.get() : _instances->jump.get());
        }));
        // The event carries a flag, and a false value is ignored, so the end of a roll makes no
        // sound.
        _subscriptions.push_back(c->onRoll().Subscribe([this](bool rolling) {
            if (rolling) Play(_instances->roll.get());
        }));
        // This handler plays nothing itself; it marks the hit for LateUpdate, which leaves OnDeath
        // the chance to cancel it.
        _subscriptions.push_back(
            c->onObstacleFirstHit().Subscribe([this](Engine::Collider&) { OnObstacleFirstHit(); }));
        _subscriptions.push_back(c->laneChangeStarted().Subscribe(
            [this](Vellgate::Level::Paths::RelativeDirection) { Play(_instances->sideStep.get()); }));
        _subscriptions.push_back(
            c->onDemolishedObstacle().Subscribe([this](bool) { Play(_instances->shieldDemolish.get()); }));
        _subscriptions.push_back(c->onDemolishedSingleObstacle().Subscribe(
            [this](Interactables::Obstacle&, bool) { Play(_instances->powerGloveDemolish.get()); }));
        // The slow-fall loop depends on two things, being off the ground and the powerup being
        // active, so it is driven from here and not from the powerup's state changes. It starts
        // when the runner leaves the ground with the powerup active and stops on landing; a state
        // change in mid-air doesn't touch it.
        _subscriptions.push_back(c->onGroundedStateChanged().Subscribe([this](bool grounded) {
            Interactables::PowerupHandler* h = _character->powerupHandler();
            auto* slowFall = h ? h->slowFallPowerup() : nullptr;
            IAudioInstance* loop = _instances->slowFallLoop.get();
            if (!grounded && slowFall && slowFall->state() == Interactables::Powerup::State::Active) loop->Play();
            else if (grounded && loop->isPlaying()) loop->Stop();
        }));
        if (Interactables::PowerupHandler* h = c->powerupHandler()) {
            using State = Interactables::Powerup::State;
            using Origin = Interactables::PowerupOrigin;
            // Routes one powerup's events to OnPowerupStateChanged, tagged with its kind. A null
            // powerup is skipped, so a handler may lack some of them. The inner handlers copy the
            // kind and this, and so remain valid after this local helper is gone.
            auto follow = [this](Interactables::Powerup* powerup, PowerupKind kind) {
                if (!powerup) return;
                _subscriptions.push_back(powerup->stateChanged().Subscribe(
                    [this, kind](Interactables::Powerup&, State now, State old, Origin) {
                        OnPowerupStateChanged(kind, static_cast<int>(now), static_cast<int>(old));
                    }));
                // A restart is passed on as Inactive to Active, so the start sounds are heard
                // again. For the shield that means powerup-started, shield-started and another
                // Play on its loop.
                _subscriptions.push_back(powerup->restarted().Subscribe(
                    [this, kind](Interactables::Powerup&, Origin) { OnPowerupStateChanged(kind, Active, Inactive); }));
            };
            follow(h->coinMagnetPowerup(), PowerupKind::CoinMagnet);
            follow(h->coinMultiplierPowerup(), PowerupKind::CoinMultiplier);
            follow(h->scoreBoostPowerup(), PowerupKind::ScoreBoost);
            follow(h->doubleJumpPowerup(), PowerupKind::DoubleJump);
            follow(h->shieldPowerup(), PowerupKind::Shield);
            follow(h->droneRidePowerup(), PowerupKind::DroneRide);
            follow(h->slowFallPowerup(), PowerupKind::SlowFall);
            follow(h->speedSuitPowerup(), PowerupKind::SpeedSuit);
            follow(h->powerGlovesPowerup(), PowerupKind::PowerGloves);
            // The end of a ride is taken from its descent and not from a state change. The hit
            // count is read when the descent begins: 0 hits selects the regular ending, 1 or more
            // the crash ending.
            if (Interactables::DroneRidePowerup* ride = h->droneRidePowerup())
                _subscriptions.push_back(ride->downTransitionStarted().Subscribe(
                    [this, ride] { OnDroneRideDownTransitionStarted(ride->obstacleHits() > 0); }));
            // Stops the suit's loop as it slows down, without waiting for the state change, which
            // calls Stop on the same loop again.
            if (Interactables::SpeedSuitPowerup* suit = h->speedSuitPowerup())
                _subscriptions.push_back(suit->speedingDown().Subscribe([this] { OnSpeedSuitSpeedingDown(); }));
        }
    }
    (void)i;
    // This event and the two below are static, belonging to the class and not to one runner, so
    // they need no character to subscribe to.
    _subscriptions.push_back(Interactables::CurrencyPickupReaction::pickedUpCurrency().Subscribe(
        [this](Interactables::ICurrencyPickup& pickup) { OnCurrencyPickedUp(pickup.currencyType()); }));
    _subscriptions.push_back(Interactables::SpeedBoostPickup::playerCollision().Subscribe(
        [this] { Play(_instances->speedBoostPickup.get()); }));
    _subscriptions.push_back(Run::HackBallGameMode::hackBallPickedUp().Subscribe([this] { OnHackBallPickedUp(); }));
}

// Tolerates a null instance, for example from an override of CreateInstance. The loops are called
// directly and don't have this protection.
void CharacterAudio::Play(IAudioInstance* instance) {
    if (instance) instance->Play();
}

// Returns 0 without a clock. The last coin time also begins at 0 and the coin check is strict, so
// 0 < 0 fails and no coin sound plays in that case.
float CharacterAudio::GameClock() const { return _gameTime ? _gameTime->time().value() : 0.0f; }

// Derives three independent tests from one change. Inactive to Active (0 to 1) is started and
// active; Active to Paused (1 to 2) is none of them, so loops can stop without an end sound;
// Paused to Active (2 to 1) is active but not started; Active to Inactive (1 to 0) is ended.
void CharacterAudio::OnPowerupStateChanged(PowerupKind kind, int newState, int oldState) {
    if (!_instances) return;
    Instances& i = *_instances;
    const bool started = oldState == Inactive;
    const bool ended = newState == Inactive;
    const bool active = newState == Active;
    switch (kind) {
    case PowerupKind::CoinMagnet:
        // The comma joins both plays into one statement, so both stay under the condition; a
        // semicolon there would make the second unconditional.
        if (started) Play(i.powerupStarted.get()), Play(i.magnetStarted.get());
        if (ended) Play(i.magnetEnded.get()), Play(i.powerupEnding.get());
        // Anything other than active stops the loop with the fade, so a pause and an end are
        // treated alike here.
        if (active) i.magnetLoop->Play();
        else i.magnetLoop->Stop(LoopFadeSeconds);
        break;
    case PowerupKind::CoinMultiplier:
        if (started) Play(i.powerupStarted.get());
        if (ended) Play(i.powerupEnding.get());
        // The clip is left on the shared coin instance, so later coins use it without
        // OnCurrencyPickedUp knowing about the multiplier. Pausing or ending sets the override
        // back to null.
        i.coinPickedUp->SetOverrideAudioClip(active ? _doubleCoinClip : nullptr);
        break;
    case PowerupKind::ScoreBoost:
    case PowerupKind::DoubleJump:
    case PowerupKind::SlowFall:
        // These three have no loop to manage here: the double jump is heard through the jump
        // handler and the slow-fall loop through the grounded handler.
        if (started) Play(i.powerupStarted.get());
        if (ended) Play(i.powerupEnding.get());
        break;
    case PowerupKind::Shield:
        if (started) Play(i.powerupStarted.get());
        // The shield is keyed on active and not on started or ended, and its own ended sound takes
        // the place of the general powerup-ending one.
        if (active) {
            Play(i.shieldStarted.get());
            i.shieldLoop->Play();
        } else {
            Play(i.shieldEnded.get());
            i.shieldLoop->Stop(LoopFadeSeconds);
        }
        break;
    case PowerupKind::SpeedSuit:
    case PowerupKind::PowerGloves: {
        // The suit and the gloves differ only in their loop, which stops without a fade time,
        // unlike those of the magnet and the shield.
        IAudioInstance* loop = kind == PowerupKind::SpeedSuit ? i.speedSuitLoop.get() : i.powerGloveLoop.get();
        if (started) Play(i.powerupStarted.get());
        if (ended) Play(i.powerupEnding.get());
        if (active) loop->Play();
        else loop->Stop();
        break;
    }
    case PowerupKind::DroneRide:
        // The drone is read when the ride starts. A get-away drone replaces the general started
        // sound with its own; no runner, no drone or another type falls back to the general one.
        if (started) {
            Run::Guard::InGameDrone* drone = _character ? _character->currentDrone() : nullptr;
            const bool getAway = drone && drone->droneType() == Run::Character::DroneType::GetAway;
            Play(getAway ? i.getAwayDronePickup.get() : i.powerupStarted.get());
        }
        // There is no else branch: leaving the active state doesn't stop this loop, which is the
        // task of OnDroneRideDownTransitionStarted.
        if (active) {
            Play(i.droneRideStart.get());
            i.droneRideLoop->Play();
        }
        break;
    }
}

void CharacterAudio::OnSpeedSuitSpeedingDown() {
    if (_instances) _instances->speedSuitLoop->Stop();
}

void CharacterAudio::OnDroneRideDownTransitionStarted(bool crashed) {
    if (!_instances) return;
    _instances->droneRideLoop->Stop(DroneRideLoopFadeSeconds);
    // The clip is chosen anew for each descent and before Play, so a crash ending doesn't carry
    // over to the next ride.
    _instances->droneRideEnd->SetOverrideAudioClip(crashed ? _droneRideEndCrashClip : _droneRideEndRegularClip);
    _instances->droneRideEnd->Play();
}

void CharacterAudio::OnHackBallPickedUp() {
    if (_instances) Play(_instances->hackBallPickup.get());
}

// Finds the kind of currency by its runtime type, and the first match wins. The bag is tested
// before the plain coin, so an object matching both would get the bag sound. Types matching none
// of the four are ignored, and only plain coins take part in the pitch chain.
void CharacterAudio::OnCurrencyPickedUp(const Economy::CurrencyParameters* currency) {
    if (!_instances || !currency) return;
    Instances& i = *_instances;
    if (dynamic_cast<const Economy::CoinBagParameters*>(currency)) return Play(i.coinBagPickedUp.get());
    if (dynamic_cast<const Economy::TokenParameters*>(currency)) return Play(i.tokenPickedUp.get());
    if (dynamic_cast<const Economy::HammerParameters*>(currency)) return Play(i.hammerPickedUp.get());
    if (!dynamic_cast<const Economy::CoinParameters*>(currency)) return;

    const float now = GameClock();
    // At most one coin sound per game-time step.
    if (!(_lastCoinPickupTime < now)) return;
    // Scaling the gap by speed lets a chain survive longer gaps when the runner is slow. A gap of
    // 2 seconds at speed 0.5 counts as 1.0 and continues the chain; at speed 1 it counts as 2.0
    // and breaks it. A value of exactly 1.5 breaks it too.
    const float normalizedSpeed = _character ? _character->normalizedGameSpeed() : 1.0f;
    float pitch = 1.0f;
    if ((now - _lastCoinPickupTime) * normalizedSpeed < MaxPitchIncreaseTime) {
        // The clamp holds the count at 48, so the pitch levels off while the chain goes on.
        _pickupCoinCount = std::clamp(_pickupCoinCount + 1, 0, MaxCoinPickups);
        // Counts 1 to 4 keep the normal pitch. Count 5 gives the scale to the power 1, about
        // 1.015; count 16 gives the power 12, about 1.19; count 48 gives the power 44, about 1.89.
        if (_pickupCoinCount >= 5) pitch = std::pow(_pitchScale, static_cast<float>(_pickupCoinCount - 4));
    } else {
        // The coin that opens a new chain leaves the count at 0 and plays at pitch 1, so the count
        // reaches 5 on the fifth coin after it.
        _pickupCoinCount = 0;
    }
    // Set before every play, including at pitch 1, since the same instance serves all coins and
    // could still hold the raised pitch of an earlier chain.
    i.coinPickedUp->SetPitch(pitch);
    i.coinPickedUp->Play();
    // Stored after the gap has been measured against the old value. Coins dropped in the same time
    // step return earlier, so they neither raise the count nor move this time.
    _lastCoinPickupTime = now;
}

void CharacterAudio::OnDeath(CollisionType collisionType) {
    // Cancels a hit flagged earlier in the frame, before LateUpdate can play it.
    _shouldPlayHit = false;
    if (!_instances) return;
    // Collision types not listed in the switch keep this clip, with no delay.
    Engine::AudioClip* clip = _deathClipDefault;
    float delay = 0.0f;
    switch (collisionType) {
    case CollisionType::StraightLow:
    case CollisionType::Stumble:
    case CollisionType::GrazingLeft:
    case CollisionType::GrazingRight:
    case CollisionType::HardLeft:
    case CollisionType::HardRight:
    // A backwards fall gets this clip at once, and the falling clip is added after the switch.
    case CollisionType::FallBackwards:
        clip = _deathClipFallForward;
        break;
    case CollisionType::StraightHigh:
        clip = _deathClipFallBack;
        break;
    case CollisionType::Moving:
        clip = _deathClipHitCamera;
        break;
    case CollisionType::Fall:
        clip = _deathClipFalling;
        // A plain fall is the one case where the first clip itself waits.
        delay = _fallingDeathPlayDelay;
        break;
    default:
        break;
    }
    PlayDelayedClip(_instances->death.get(), clip, delay);
    // With the default delay of 0.7, a backwards fall plays the fall-forward clip at delay 0 from
    // the death instance and the falling clip at 0.7 from the second instance.
    if (collisionType == CollisionType::FallBackwards)
        PlayDelayedClip(_instances->fallingDeath.get(), _deathClipFalling, _fallingDeathPlayDelay);
}

// The override is set before the play is scheduled, so each call names its own clip. The instance
// must not be null, as it isn't checked here.
void CharacterAudio::PlayDelayedClip(IAudioInstance* instance, Engine::AudioClip* clip, float delay) {
    instance->SetOverrideAudioClip(clip);
    instance->PlayWithDelay(delay);
}

// The hit waits for the frame's updates, so that a death in the same frame
// (which clears it) replaces it.
void CharacterAudio::LateUpdate() {
    // The flag is cleared as it is consumed, so several hits flagged in one frame give a single
    // sound.
    if (!_shouldPlayHit) return;
    _shouldPlayHit = false;
    if (_instances) Play(_instances->hitObstacle.get());
}

const IAudioInstance* CharacterAudio::InstanceFor(const AudioDefinition* definition) const {
    if (!_instances || !definition) return nullptr;
    // Definitions are compared by address, not by content. Asking for the death definition gives
    // the death instance, as fallingDeath comes last in the list.
    for (std::unique_ptr<IAudioInstance>* p : _instances->All())
        if (*p && &(*p)->audioDefinition() == definition) return p->get();
    return nullptr;
}

// Does nothing if Start never finished, since Release would then dereference a null _instances.
// Clearing the flag at the end makes a second call harmless.
void CharacterAudio::OnDestroy() {
    if (!_initialized) return;
    Release();
    _subscriptions.clear();
    _initialized = false;
}

// Needs _instances to be set. Each instance is told to release before the set is destroyed, and
// the null pointer left behind makes InstanceFor return null and the guarded event methods return
// early.
void CharacterAudio::Release() {
    for (std::unique_ptr<IAudioInstance>* p : _instances->All())
        if (*p) (*p)->Release();
    _instances.reset();
}

} // namespace Vellgate::App::Audio
