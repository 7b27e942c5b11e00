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
    const float t = tint.a;
    _image->setColor(Engine::Color(start.r + (tint.r - start.r) * t, start.g + (tint.g - start.g) * t,
                                   start.b + (tint.b - start.b) * t, start.a + (1.0f - start.a) * t));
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
