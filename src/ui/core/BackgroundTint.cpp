#include "ui/core/BackgroundTint.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Image.h"

namespace Vellgate::UI::Core {

Engine::Color BackgroundTint::startColor() {
    if (!_startColor && _image) _startColor = _image->color();
    return _startColor.value_or(Engine::Color::White);
}

void BackgroundTint::SetTintColor(Engine::Color tint) {
    if (!_image) return;
    const Engine::Color start = startColor();
    // Weighted on both ends, so alpha 0 and 1 give exactly the start colour
    // and the tint.
    const float t = tint.a;
    const float s = 1.0f - t;
    _image->setColor(
        Engine::Color(start.r * s + tint.r * t, start.g * s + tint.g * t, start.b * s + tint.b * t, start.a * s + t));
}

void BackgroundTint::ResetTint() {
    if (_image) _image->setColor(startColor());
}

void BackgroundTint::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _image = map.Map(_image);
}

void BackgroundTint::Reflect(Engine::TypeBuilder<BackgroundTint>& t) {
    t.Name("BackgroundTint").Base<Engine::Behaviour>().Field("_image", &BackgroundTint::_image);
}

} // namespace Vellgate::UI::Core
