#pragma once
// An obstacle that shows one of two sets of objects instead of switching
// its colliders: initialisation shows the untransformed set
// (_objectsToDisableOnTransformation), a demolition the transformed one
// (_objectsToEnableOnTransformation) and hides the model root. The
// SetTransformed* calls are for designer-bound events.
//
// Fails: a physics demolition makes no sense for it and only logs
// "DoDemolishPhysics called on a TransformingObstacle of <name> which
// doesn't make sense..." (the runner reports these obstacles for plain
// demolition).

#include "interactables/Obstacle.h"

#include <memory>
#include <vector>

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Interactables {

class TransformingObstacle : public Obstacle {
public:
    TransformingObstacle() = default;
    TransformingObstacle(const TransformingObstacle&) = default;

    bool needsUpdate() const override { return false; }
    void OnChunkEntered() override {}

    void SetTransformed(bool transformed);
    void SetTransformedTrue() { SetTransformed(true); }
    void SetTransformedFalse() { SetTransformed(false); }
    // Design time: the list must not hold the obstacle's own object.
    bool ValidateDisableObjects(const std::vector<Engine::SceneObject*>& objects) const;

    std::vector<Engine::SceneObject*> _objectsToDisableOnTransformation;
    std::vector<Engine::SceneObject*> _objectsToEnableOnTransformation;

    static void Reflect(Engine::TypeBuilder<TransformingObstacle>& t);

protected:
    void OnInit(Run::Character::ICharacter* initCharacter) override;
    void ToggleColliders(bool active) override { SetTransformed(!active); }
    void DoDemolishPhysics() override;
    void OnCloned(const Engine::CloneMap& map) override;
    bool AcceptsAnyModelRoot() const override { return true; }

private:
    static const std::shared_ptr<Core::Logging::Log> _log;
};

} // namespace Vellgate::Interactables
