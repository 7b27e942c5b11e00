#pragma once
// An obstacle of a chunk that plays its effects once when the runner comes
// within _characterDistanceStart of it along z: initialised with the
// runner, it stops its effects and checks at once (a start already passed
// plays at once), then every physics step until it has played. Its chunk's
// despawn stops the effects.
//
// The runner's transform comes from the class-wide lookup the composition
// root hands to InitializeType (the obstacle sees the runner only as the
// run core's opaque type); without it nothing plays.

#include "interactables/Obstacle.h"

#include <functional>
#include <vector>

namespace Engine {
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Rendering {

class VFX;

class DistancePlayVFX : public Interactables::Obstacle {
public:
    using RunnerTransform = std::function<Engine::Transform*(Run::Character::ICharacter*)>;

    float _characterDistanceStart = 0.0f;
    std::vector<VFX*> _vfxs;

    static void Reflect(Engine::TypeBuilder<DistancePlayVFX>& t);
    static void InitializeType(RunnerTransform runnerTransform);
    static void ResetTypeForTests();

    bool hasRun() const { return _hasRun; }
    void OnChunkEntered() override {}

protected:
    bool needsUpdate() const override { return !_hasRun; }
    void OnInit(Run::Character::ICharacter* character) override;
    void OnUpdate(float dt, bool asLevelProgress) override;
    void OnChunkDespawned() override;

private:
    void CheckDistance();
    static RunnerTransform& runnerTransform();

    Engine::Transform* _characterTransform = nullptr;
    bool _hasRun = false;
};

} // namespace Vellgate::Rendering
