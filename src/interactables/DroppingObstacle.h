#pragma once
// An obstacle that falls into the runner's way: its model waits at its
// starting placement until the drop trigger fires, then drops to where
// _colliderObject stands (the collider is there all along) over _dropTime
// along _dropCurve, and shakes the run camera once as it lands. The
// approach trigger shows the approaching effect; the drop trigger swaps it
// for the dropped effect, and landing for the landing effect. The drop runs
// whatever the run's state. Enabling and every DoInit put it back to idle.
//
// Fails: a missing collider object or effect is logged at error level at
// each set-up ("No collider set for <name>", "No effect for character
// approaching was set for <name>", "No effect for obstacle dropped was set
// for <name>", "No effect for obstacle landing was set for <name>") and
// skipped.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Math.h"
#include "interactables/Obstacle.h"
#include "interactables/ObstacleCameraShake.h"

namespace Engine {
class Collider;
}

namespace Vellgate::Interactables {

class DroppingObstacle : public Obstacle {
public:
    DroppingObstacle() = default;
    DroppingObstacle(const DroppingObstacle& other) = default;

    bool needsUpdate() const override { return true; }
    void OnChunkEntered() override {}

    void OnApproachTriggerEnter(Engine::Collider& collider);
    void OnDropTriggerEnter(Engine::Collider& collider);

    bool isModelDropping() const { return _isModelDropping; }

    Engine::SceneObject* _colliderObject = nullptr;
    Engine::AnimationCurve _dropCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float _dropTime = 1.0f;
    Engine::SceneObject* _approachingEffect = nullptr;
    Engine::SceneObject* _droppedEffect = nullptr;
    Engine::SceneObject* _landingEffect = nullptr;
    ObstacleCameraShake _dropCameraShake;

    static void Reflect(Engine::TypeBuilder<DroppingObstacle>& t);

protected:
    void Awake() override;
    void OnEnable() override { SetUp(); }
    void OnCloned(const Engine::CloneMap& map) override;
    void OnInit(Run::Character::ICharacter* initCharacter) override;
    void OnUpdate(float dt, bool asLevelProgress) override;

private:
    void SetUp();
    Engine::Transform* Model() const;

    bool _isModelDropping = false;
    float _dropTimer = 0.0f;
    Engine::Vector3 _startingPosition{0.0f};
    Engine::Vector3 _targetPosition{0.0f};
    Engine::Quaternion _startingRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Quaternion _targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Vellgate::Interactables
