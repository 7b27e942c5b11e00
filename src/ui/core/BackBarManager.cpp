#include "ui/core/BackBarManager.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Core {

void BackBarManager::ShowBar(bool instant) {
    _shown = true;
    _lastAnimated = !instant;
}

void BackBarManager::HideBar(bool instant) {
    _shown = false;
    _lastAnimated = !instant;
}

void BackBarManager::Reflect(Engine::TypeBuilder<BackBarManager>& t) {
    t.Name("BackBarManager").Base<Engine::Behaviour>();
}

} // namespace Vellgate::UI::Core
