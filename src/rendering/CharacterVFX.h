#pragma once
// The runner's effects (on the runner's scene object): listens to the
// runner, its powerups and the pickups and decides which effect plays when
// — pickup sparkles, landing dust, roll and jump-pad trails, the danger
// glow and dazed stars, camera shakes, the shield and heat-shield bubbles,
// speed streaks, the power-glove punch debris and the matcap tint of the
// model while powerups run. Init runs for each model the runner makes;
// destruction removes what Init subscribed.
//
// The first danger of a runner (the guard's chase at the start) shakes no
// camera. Landing dust needs more than _airTimeToTriggerDust game seconds
// in the air and no slow fall. The tint: speed suit at full speed pulses
// its tint, else a running shield blends its tint fully, else a fresh
// powerup flashes orange; the texture is set while any powerup runs.
//
// Unset single effects are skipped; the model's own effects report a
// missing dazed-stars object (CharacterModelVFX).

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Engine {
class Texture;
}

namespace Vellgate::Run::Camera {
class CameraShakeParameters;
}

namespace Vellgate::Level {
class IMilestoneManager;
struct MilestoneReachedEventArgs;
} // namespace Vellgate::Level

namespace Vellgate::Run::Character {
enum class CollisionType : std::int32_t;
}

namespace Vellgate::Rendering {

class CharacterModelVFX;
class GibVFX;
class ICharacterCamera;
class IPresentedRunner;
class PowerupVFXTimer;
class VFX;

class CharacterVFX : public Engine::Behaviour {
public:
    static constexpr float PowerGlovesExpiringRemainingSeconds = 3.0f;
    // The powerup states as the powerups raise them.
    enum class PowerupState : std::int32_t { Inactive = 0, Active = 1, Paused = 2 };

    const Run::Camera::CameraShakeParameters* _stumbleCameraShake = nullptr;
    const Run::Camera::CameraShakeParameters* _deathCameraShake = nullptr;
    const Run::Camera::CameraShakeParameters* _deathFallCameraShake = nullptr;
    PowerupVFXTimer* _shieldTimer = nullptr;
    PowerupVFXTimer* _heatShieldTimer = nullptr;
    GibVFX* _powerGlovesGibEffect = nullptr;
    VFX* _coinPickupEffect = nullptr;
    VFX* _genericPickupEffect = nullptr;
    VFX* _coinBagPickupEffect = nullptr;
    VFX* _hitObstacleEffect = nullptr;
    VFX* _milestoneCelebrationEffect = nullptr;
    VFX* _landingEffect = nullptr;
    VFX* _rollingEffect = nullptr;
    VFX* _jumpToRooftopsTrailEffect = nullptr;
    VFX* _speedStreaksVFX = nullptr;
    VFX* _powerGlovePunchVFX = nullptr;
    VFX* _speedBoostVFX = nullptr;
    std::vector<VFX*> _deathVFX;
    float _airTimeToTriggerDust = 0.5f;
    const Engine::Texture* _orangeMatcap = nullptr;
    const Engine::Texture* _shieldMatcap = nullptr;
    const Engine::Texture* _speedSuitMatcap = nullptr;

    // Class-wide, handed over by the composition root: the milestone
    // manager (null without milestones), whether a milestone's reward is
    // a coin bag, and the hack-ball mode's pickups.
    struct TypeProviders {
        std::function<Level::IMilestoneManager*()> milestoneManager;
        std::function<bool(const Level::MilestoneReachedEventArgs&)> isCoinBagLoot;
        std::optional<Engine::EventView<>> hackBallPickedUp;
    };
    static void InitializeType(TypeProviders providers);
    static void ResetTypeForTests();

    CharacterVFX() = default;
    // The designer fields content sets. Instantiated where the shake
    // parameters' type is complete (the run registers the component).
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CharacterVFX")
            .template Base<Engine::Behaviour>()
            .Field("_stumbleCameraShake", &CharacterVFX::_stumbleCameraShake)
            .Field("_deathCameraShake", &CharacterVFX::_deathCameraShake)
            .Field("_deathFallCameraShake", &CharacterVFX::_deathFallCameraShake)
            .Field("_airTimeToTriggerDust", &CharacterVFX::_airTimeToTriggerDust)
            .Field("_orangeMatcap", &CharacterVFX::_orangeMatcap)
            .Field("_shieldMatcap", &CharacterVFX::_shieldMatcap)
            .Field("_speedSuitMatcap", &CharacterVFX::_speedSuitMatcap);
    }
    // Copies the designer values only (templates are instantiated).
    CharacterVFX(const CharacterVFX& other);

    // runner, modelVFX and camera may be null (their part is skipped).
    void Init(IPresentedRunner* runner, CharacterModelVFX* modelVFX, ICharacterCamera* camera);

    // What the runner and the powerups report (Init subscribes what exists).
    void OnDangerStateChanged(bool inDanger);
    void OnDeath(Run::Character::CollisionType collisionType);
    void OnReviveStarted();
    void OnGroundedStateChanged(bool grounded);
    void OnDemolishedSingleObstacle();
    void OnPowerGlovesTimeLeft(float timeLeft);
    void OnSlowFallStateChanged(PowerupState newState);
    void OnSpeedSuitStateChanged(PowerupState newState);
    void OnSpeedSuitSpeedStreaksEnabled();
    void OnSpeedSuitSpeedingDown();
    void UpdateMatcap(bool activated);
    void UpdateSpeedStreaks();
    // A currency pickup's sparkle: coins (one and five) theirs, others the generic one.
    void OnCurrencyPickedUp(bool coin);
    void OnMilestoneReached(bool coinBagLoot);

    CharacterModelVFX* modelVFX() const { return _modelVFX; }
    IPresentedRunner* runner() const { return _runner; }
    int initCount() const { return _initCount; }

protected:
    void OnDestroy() override { UnsubscribeEvents(); }

private:
    void SubscribeEvents();
    void UnsubscribeEvents();
    bool IsActive(int powerupIndex) const;
    bool speedSuitActive() const;
    bool shieldActive() const;
    bool slowFallActive() const;
    bool droneRideActive() const;
    bool doubleJumpActive() const;
    bool anyPowerupActive() const;
    void Shake(const Run::Camera::CameraShakeParameters* parameters);
    static TypeProviders& Providers();

    IPresentedRunner* _runner = nullptr;
    CharacterModelVFX* _modelVFX = nullptr;
    ICharacterCamera* _camera = nullptr;
    std::vector<Engine::Subscription> _subscriptions;
    bool _subscribedToEvents = false;
    float _lastUngroundedTime = 0.0f;
    bool _firstDanger = true;
    bool _speedSuitStreaks = false;
    bool _speedSuitSpeedingDown = false;
    int _initCount = 0;
};

} // namespace Vellgate::Rendering
