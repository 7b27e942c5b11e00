#pragma once
// One token place toward the next score multiplier: shown or hidden as a
// whole, with an active (owned) or inactive look.

#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {
class CloneMap;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Presentation {

class ScoreTokenSlot : public Engine::Behaviour {
public:
    Engine::SceneObject* _activeContainer = nullptr;
    Engine::SceneObject* _inactiveContainer = nullptr;

    void SetActive(bool shown);
    void ShowAsActive();
    void ShowAsInactive();

    static void Reflect(Engine::TypeBuilder<ScoreTokenSlot>& t);
    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Vellgate::UI::Presentation
