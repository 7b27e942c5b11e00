#include "ui/menu/Breadcrumb.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::UI::Menu {

void Breadcrumb::ConsumeActiveBreadcrumb() {
    if (!sceneObject()->activeSelf()) return;
    _seen = true;
    sceneObject()->SetActive(false);
}

void Breadcrumb::Reflect(Engine::TypeBuilder<Breadcrumb>& t) { t.Name("Breadcrumb").Base<Engine::Behaviour>(); }

} // namespace Vellgate::UI::Menu
