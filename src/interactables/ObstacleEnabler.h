#pragma once
// A trigger result that shows or hides groups of chunk objects: firing
// sets each entry's objects active = targetState, a reset active =
// defaultState.

#include "interactables/AbstractTriggerResult.h"

#include <vector>

namespace Engine {
class SceneObject;
}

namespace Vellgate::Interactables {

class ObstacleEnabler : public AbstractTriggerResult {
public:
    struct Entry {
        std::vector<Engine::SceneObject*> objects;
        bool defaultState = true;
        bool targetState = false;

        static void Reflect(Engine::TypeBuilder<Entry>& t);
    };

    ObstacleEnabler() = default;
    ObstacleEnabler(const ObstacleEnabler&) = default;

    void ResetState() override;
    void PerformAction() override;

    std::vector<Entry> _objectGroups;

    static void Reflect(Engine::TypeBuilder<ObstacleEnabler>& t);

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Vellgate::Interactables
