/*
 * Shows or hides a slot as a whole and, separately, swaps its two containers. The two switches are
 * independent: choosing a look does not show a hidden slot, and hiding a slot leaves the chosen
 * look in place.
 */
#include "ui/presentation/ScoreTokenSlot.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::UI::Presentation {

// Acts on the component's own scene object, not on _activeContainer.
void ScoreTokenSlot::SetActive(bool shown) { sceneObject()->SetActive(shown); }

void ScoreTokenSlot::ShowAsActive() {
    if (_activeContainer) _activeContainer->SetActive(true);
    if (_inactiveContainer) _inactiveContainer->SetActive(false);
}

void ScoreTokenSlot::ShowAsInactive() {
    if (_activeContainer) _activeContainer->SetActive(false);
    if (_inactiveContainer) _inactiveContainer->SetActive(true);
}

std::unique_ptr<Engine::Component> ScoreTokenSlot::Clone() const {
    return std::unique_ptr<Engine::Component>(new ScoreTokenSlot(*this));
}

// The copied pointers still name the original's containers until they are mapped, so the base call
// alone is not enough.
void ScoreTokenSlot::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _activeContainer = map.Map(_activeContainer);
    _inactiveContainer = map.Map(_inactiveContainer);
}

void ScoreTokenSlot::Reflect(Engine::TypeBuilder<ScoreTokenSlot>& t) {
    t.Name("ScoreTokenSlot")
        .Base<Engine::Behaviour>()
        .Field("_activeContainer", &ScoreTokenSlot::_activeContainer)
        .Field("_inactiveContainer", &ScoreTokenSlot::_inactiveContainer);
}

} // namespace Vellgate::UI::Presentation
