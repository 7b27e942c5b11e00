#include "ui/core/DisableComponents.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Core {

void DisableComponents::Start() { StartRoutine(ExecuteNextFrame()); }

Engine::Routine DisableComponents::ExecuteNextFrame() {
    // A wait of no time: resumes in the next frame, not in this one.
    co_yield nullptr;
    DisableLayout();
}

void DisableComponents::DisableLayout() {
    for (Engine::Behaviour* component : _components) {
        if (component) component->setEnabled(false);
    }
}

std::unique_ptr<Engine::Component> DisableComponents::Clone() const {
    return std::unique_ptr<Engine::Component>(new DisableComponents(*this));
}

void DisableComponents::Reflect(Engine::TypeBuilder<DisableComponents>& t) {
    t.Name("DisableComponents").Base<Engine::Behaviour>().Field("_components", &DisableComponents::_components);
}

} // namespace Vellgate::UI::Core
