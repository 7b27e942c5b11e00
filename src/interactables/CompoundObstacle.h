#pragma once
// An obstacle built from a front and a row of appendages (a train, a line
// of vehicles) whose length is set when it is spawned. SetCompoundCount
// shows the unique front (when there is one) exactly when uniqueFront is
// set and appendage i when i < count, except appendage 0 while the unique
// front stands in its place.
//
// Fails: a count below 0 or above the number of appendages logs
// "Attempting to activate {0} appendages on an obstacle that only has {1}
// appendages" and changes nothing.

#include "interactables/Obstacle.h"

#include <memory>
#include <vector>

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Interactables {

class CompoundObstacle : public Obstacle {
public:
    CompoundObstacle() = default;
    CompoundObstacle(const CompoundObstacle&) = default;

    void SetCompoundCount(int count, bool uniqueFront);
    // It never moves.
    bool needsUpdate() const override { return false; }
    void OnChunkEntered() override {}

    Engine::SceneObject* _uniqueFront = nullptr;
    std::vector<Engine::SceneObject*> _appendages;

    static void Reflect(Engine::TypeBuilder<CompoundObstacle>& t);

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    static const std::shared_ptr<Core::Logging::Log> _log;
};

} // namespace Vellgate::Interactables
