#pragma once
// The runner's sounds: footwork, hits, stumbles, death and revive, the
// start, loop and end sounds of the powerups and the currency pickups,
// where a quick chain of coins climbs in pitch (a quarter semitone a coin
// from the fifth on, up to 2^(44/48) at the 48th). It sits on the runner's
// scene object; when it starts it creates one sound instance per
// definition (31) and listens to the runner, its powerups and the pickups;
// destruction releases them. It lives here, beside the audio instances,
// because it plays them; it hears the runner through the run core.
//
// A chain goes on while the gap since the last coin sound, in game seconds
// times the normalized game speed, stays below MaxPitchIncreaseTime; at
// most one coin sound plays per game-time step. A hit sound waits for the
// end of the frame's updates, so a death in the same frame replaces it.
// A powerup paused and resumed plays no start or end sound (its loop stops
// and plays again; the shield also plays shield-ended and shield-started).
//
// Fails: a missing definition makes its instance's creation throw at start
// (the audio instance's null-definition error) and the component stays
// uninitialized. A currency pickup without currency parameters is ignored.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class AudioClip;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Economy {
class CurrencyParameters;
}

namespace Vellgate::Run::Character {
class ICharacter;
enum class CollisionType : std::int32_t;
} // namespace Vellgate::Run::Character

namespace Vellgate::Run::Level {
class IGameTime;
}

namespace Vellgate::App::Audio {

class AudioDefinition;
class IAudioInstance;

class CharacterAudio : public Engine::Behaviour {
public:
    static constexpr float MaxPitchIncreaseTime = 1.5f;
    static constexpr int MaxCoinPickups = 48;
    static constexpr float LoopFadeSeconds = 0.5f;
    static constexpr float DroneRideLoopFadeSeconds = 0.25f;

    CharacterAudio();
    CharacterAudio(const CharacterAudio& other);
    ~CharacterAudio() override;
    static void Reflect(Engine::TypeBuilder<CharacterAudio>& t);

    // The runner whose events are heard; the runner on this object or a
    // parent when unset. The game time comes from the service locator when
    // unset.
    Run::Character::ICharacter* _character = nullptr;
    Run::Level::IGameTime* _gameTime = nullptr;

    const AudioDefinition *_jumpDefinition = nullptr, *_doubleJumpDefinition = nullptr, *_rollDefinition = nullptr,
                          *_sideStepDefinition = nullptr;
    const AudioDefinition *_hitObstacleDefinition = nullptr, *_stumbleDefinition = nullptr, *_deathDefinition = nullptr,
                          *_reviveDefinition = nullptr;
    const AudioDefinition *_droneRideStartDefinition = nullptr, *_droneRideEndDefinition = nullptr,
                          *_droneRideLoopDefinition = nullptr;
    Engine::AudioClip *_droneRideEndRegularClip = nullptr, *_droneRideEndCrashClip = nullptr;
    const AudioDefinition* _shieldDemolishDefinition = nullptr;
    const AudioDefinition *_powerupEndingDefinition = nullptr, *_powerupStartedDefinition = nullptr;
    const AudioDefinition *_coinPickedUpDefinition = nullptr, *_tokenPickedUpDefinition = nullptr,
                          *_hammerPickedUpDefinition = nullptr, *_coinBagPickedUpDefinition = nullptr;
    const AudioDefinition *_shieldStartedDefinition = nullptr, *_shieldLoopDefinition = nullptr,
                          *_shieldEndedDefinition = nullptr;
    const AudioDefinition *_magnetStartedDefinition = nullptr, *_magnetLoopDefinition = nullptr,
                          *_magnetEndedDefinition = nullptr;
    const AudioDefinition *_speedSuitLoopDefinition = nullptr, *_slowFallLoopDefinition = nullptr,
                          *_powerGloveLoopDefinition = nullptr;
    const AudioDefinition* _powerGloveDemolishDefinition = nullptr;
    const AudioDefinition *_hackBallPickupDefinition = nullptr, *_speedBoostPickupDefinition = nullptr,
                          *_getAwayDronePickupDefinition = nullptr;
    Engine::AudioClip* _doubleCoinClip = nullptr;
    Engine::AudioClip *_deathClipDefault = nullptr, *_deathClipHitCamera = nullptr, *_deathClipFallBack = nullptr,
                      *_deathClipFallForward = nullptr, *_deathClipFalling = nullptr;
    float _fallingDeathPlayDelay = 0.7f;
    // The 48th root of 2, as the designers' float holds it.
    float _pitchScale = 1.0145453f;

    // The powerups' state changes, by their stored values (Inactive 0,
    // Active 1, Paused 2); a restart counts as inactive to active.
    enum class PowerupKind : std::int32_t {
        CoinMagnet,
        CoinMultiplier,
        ScoreBoost,
        DoubleJump,
        Shield,
        DroneRide,
        SlowFall,
        SpeedSuit,
        PowerGloves,
    };
    void OnPowerupStateChanged(PowerupKind kind, int newState, int oldState);
    void OnCurrencyPickedUp(const Economy::CurrencyParameters* currency);
    void OnDeath(Run::Character::CollisionType collisionType);
    void OnObstacleFirstHit() { _shouldPlayHit = true; }
    void OnSpeedSuitSpeedingDown();
    void OnDroneRideDownTransitionStarted(bool crashed);
    void OnHackBallPickedUp();

    bool initialized() const { return _initialized; }
    // The instance made for a definition (the first, in declaration order);
    // null before Start and for a definition this component does not hold.
    const IAudioInstance* InstanceFor(const AudioDefinition* definition) const;
    int pickupCoinCount() const { return _pickupCoinCount; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    // One instance per definition; a test observes them through its own.
    virtual std::unique_ptr<IAudioInstance> CreateInstance(const AudioDefinition* definition);

private:
    struct Instances;
    void Subscribe();
    void Release();
    void Play(IAudioInstance* instance);
    void PlayDelayedClip(IAudioInstance* instance, Engine::AudioClip* clip, float delay);
    float GameClock() const;

    std::unique_ptr<Instances> _instances;
    std::vector<Engine::Subscription> _subscriptions;
    std::shared_ptr<Run::Level::IGameTime> _gameTimeService;
    float _lastCoinPickupTime = 0.0f;
    int _pickupCoinCount = 0;
    bool _shouldPlayHit = false;
    bool _initialized = false;
};

} // namespace Vellgate::App::Audio
