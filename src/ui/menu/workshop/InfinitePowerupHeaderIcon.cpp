/*
 * Puts a 3D icon into a rendered image while the header is enabled and clears the image when it is
 * disabled, so each enabling starts with a new icon.
 */
#include "ui/menu/workshop/InfinitePowerupHeaderIcon.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "ui/presentation/RenderedImage.h"

namespace Vellgate::UI::Menu::Workshop {

// Without an image or template nothing is created and _icon stays null.
void InfinitePowerupHeaderIcon::OnEnable() {
    if (!_renderedImage || !_iconTemplate3D) return;
    _icon = _renderedImage->InstantiateAndAddObject(*_iconTemplate3D, &_iconTransformSetup);
}

void InfinitePowerupHeaderIcon::OnDisable() {
    if (_renderedImage) _renderedImage->Clear();
    // Dropped along with the cleared image so no pointer to the old icon is kept.
    _icon = nullptr;
}

// Only the image is remapped; the template stays as copied.
void InfinitePowerupHeaderIcon::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _renderedImage = map.Map(_renderedImage);
}

void InfinitePowerupHeaderIcon::Reflect(Engine::TypeBuilder<InfinitePowerupHeaderIcon>& t) {
    using H = InfinitePowerupHeaderIcon;
    t.Name("InfinitePowerupHeaderIcon")
        .Base<Engine::Behaviour>()
        .Field("_iconTemplate3D", &H::_iconTemplate3D)
        .Field("_iconTransformSetup", &H::_iconTransformSetup)
        .Field("_renderedImage", &H::_renderedImage);
}

} // namespace Vellgate::UI::Menu::Workshop
