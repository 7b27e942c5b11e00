#pragma once
// Fades in an obstacle's blob shadow as the runner comes near. Each frame:
// the shadow is wanted while the obstacle (the enabler's parent) is at
// most _enableDistance.x ahead of the runner and at most _enableDistance.y
// above it; the ahead test is one-sided, so the shadow stays on once the
// runner has passed. Switching on takes a copy of the projector's shared
// material from a pool shared by all enablers, gives it to the projector
// and fades "_FadeMultiplier" on it from 0 to 1 over LerpDuration seconds
// of frame time; switching off (not wanted, no run or runner, the object
// disabled) gives the copy back and restores the shared material. Copies
// are made only when no spare one exists and are never destroyed.
//
// The runner comes from the provider InitializeType was given (the
// composition root: the current run's runner); without one, or while it
// gives none, the shadow is off. Nothing here throws.

#include "engine/base/Math.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <memory>

namespace Engine {
class Material;
class Projector;
class Routine;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Interactables {

class BlobShadowMaterial;

class BlobShadowEnabler : public Engine::Behaviour {
public:
    static constexpr float LerpDuration = 0.5f;

    BlobShadowEnabler() = default;
    BlobShadowEnabler(const BlobShadowEnabler& other)
        : Engine::Behaviour(other), _projector(other._projector), _enableDistance(other._enableDistance),
          _shadowMaterial(other._shadowMaterial) {}

    bool projectorOn() const;
    Engine::Material* materialInstance() const { return _materialInstance.get(); }

    Engine::Projector* _projector = nullptr;
    Engine::Vector2 _enableDistance{30.0f, 5.0f};
    // Gives a projector without a material its shared material.
    const BlobShadowMaterial* _shadowMaterial = nullptr;

    static std::shared_ptr<Engine::Material> Allocate(const std::shared_ptr<Engine::Material>& shared);
    static void Release(const std::shared_ptr<Engine::Material>& shared, std::shared_ptr<Engine::Material> copy);
    // How many spare copies the pool holds for a shared material.
    static int SpareCopies(const Engine::Material* shared);

    static void InitializeType(std::function<Engine::Transform*()> runnerTransform);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<BlobShadowEnabler>& t);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnCloned(const Engine::CloneMap& map) override;
    void Update() override;

private:
    void EnableProjector();
    void DisableProjector();
    Engine::Routine Fade();

    Engine::RoutineHandle _lerpRoutine;
    std::shared_ptr<Engine::Material> _projectorMaterial;
    std::shared_ptr<Engine::Material> _materialInstance;
};

} // namespace Vellgate::Interactables
