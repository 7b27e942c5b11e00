#include "ui/core/SetGraphicColor.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "ui/core/ColorAsset.h"

namespace Vellgate::UI::Core {

void SetGraphicColor::setOpacity(float value) {
    _opacity = value;
    Apply();
}

void SetGraphicColor::Apply() {
    if (!_graphic || !_colorAsset) return;
    Engine::Color c = _colorAsset->value();
    if (_blendTarget) {
        const Engine::Color b = _blendTarget->value();
        c = Engine::Color(c.r + (b.r - c.r) * _blend, c.g + (b.g - c.g) * _blend, c.b + (b.b - c.b) * _blend, c.a);
    }
    c.a = _opacity;
    if (!(_graphic->color() == c)) _graphic->setColor(c);
}

void SetGraphicColor::Reflect(Engine::TypeBuilder<SetGraphicColor>& t) {
    t.Name("SetGraphicColor")
        .Base<Engine::Behaviour>()
        .Field("_graphic", &SetGraphicColor::_graphic)
        .Field("_colorAsset", &SetGraphicColor::_colorAsset)
        .Field("_blendTarget", &SetGraphicColor::_blendTarget)
        .Field("_blend", &SetGraphicColor::_blend)
        .Field("_opacity", &SetGraphicColor::_opacity);
}

} // namespace Vellgate::UI::Core
