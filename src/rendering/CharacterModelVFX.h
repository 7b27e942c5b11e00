#pragma once
// The effects that are part of a skin's model (on the model's root): the
// magnet, the gloves and their expiring glow, the wing suit and its trail,
// the boots, hack bombs, cocoon, whirlwind, ghost trail, the matcap tint
// and the dazed stars, with one switch each. The runner's effects, the
// runner, the intro chunk and the animation event receiver call them; an
// unset effect is skipped. It also remembers the last state each switch
// was set to, for the intro's checks.
//
// Fails: ToggleDazedStarsActive without _dazedStarsObject logs "Dazed star
// object not set on current selected character" and does nothing.

#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class CloneMap;
class SceneObject;
class Texture;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Run::Character {
enum class CollisionType : std::int32_t;
}

namespace Vellgate::Rendering {

class CharacterTrail;
class MatcapBlender;
class PowerupVFXTimer;
class VFX;

class CharacterModelVFX : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<CharacterModelVFX>& t);

    VFX* _characterMagnetModel = nullptr;
    VFX* _powerGloveEffect = nullptr;
    VFX* _powerGloveExpiringEffect = nullptr;
    VFX* _slowFallWingSuitModel = nullptr;
    std::vector<VFX*> _hackBombs;
    PowerupVFXTimer* _doubleJumpTimer = nullptr;
    VFX* _doubleJumpBootsEffect = nullptr;
    VFX* _doubleJumpBootsGlowEffect = nullptr;
    VFX* _slowFallWingSuitTrailEffect = nullptr;
    PowerupVFXTimer* _magnetTimer = nullptr;
    VFX* _dangerEffect = nullptr;
    VFX* _cocoonModelEffect = nullptr;
    VFX* _whirlWindEffect = nullptr;
    CharacterTrail* _characterTrail = nullptr;
    MatcapBlender* _matcapBlender = nullptr;
    Engine::SceneObject* _dazedStarsObject = nullptr;
    Engine::Transform* _aroundHeadStarsTransform = nullptr;
    Engine::Transform* _fallUnderStarsTransform = nullptr;
    // Where magnet-attracted coins fly to when the magnet model is unset.
    Engine::Transform* _magnetTransform = nullptr;

    // The magnet model's transform; else _magnetTransform; else the model's own.
    Engine::Transform* magnetTransform() const;
    PowerupVFXTimer* magnetTimer() const { return _magnetTimer; }
    PowerupVFXTimer* doubleJumpTimer() const { return _doubleJumpTimer; }

    void ToggleCharacterTrail(bool on);
    void SetBlendMatcap(const Engine::Texture* texture);
    void ToggleMatcapPulse(bool on);
    void FullyBlendMatcap();
    void SoftDisableMatcapBlending();
    void SetPowerGlovesActive(bool on);
    void SetPowerGlovesExpiring(bool on);
    void SetSlowFallWingSuitActive(bool on);
    void ToggleMagnetActive(bool on);
    void ToggleDazedStarsActive(bool on, Run::Character::CollisionType collisionType);
    void ToggleDangerEffectActive(bool active);
    void ToggleDoubleJumpBoostEffectActive(bool on);
    void ToggleDoubleJumpBootsGlowActive(bool on);
    void ToggleSlowFallWingSuitEffectActive(bool on);
    void ToggleHackBombsActive(int numberOfBallsActive);
    void ToggleCocoonModelActive(bool active);
    void ToggleWhirlWindEffectActive(bool on);

    int hackBombsActive() const { return _hackBombsActive; }
    bool dangerEffectActive() const { return _dangerEffectActive; }
    bool cocoonModelActive() const { return _cocoonModelActive; }

    static const std::shared_ptr<Core::Logging::Log>& log();

protected:
    // A model made from a skin's template switches its own effects, never
    // the template's.
    void OnCloned(const Engine::CloneMap& map) override;

private:
    int _hackBombsActive = 0;
    bool _dangerEffectActive = false;
    bool _cocoonModelActive = false;
};

} // namespace Vellgate::Rendering
