/*
 * Looks up the slider shader's property ids on first use and hands out the material an image is
 * drawn with, so that UISlider can write its values there.
 */
#include "ui/core/UISliderImage.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Vellgate::UI::Core {

int UISliderImage::CutoffId() {
    static const int id = Engine::Shader::PropertyToID("_Cutoff");
    return id;
}

int UISliderImage::HandleColorId() {
    static const int id = Engine::Shader::PropertyToID("_HandleColor");
    return id;
}

int UISliderImage::HandleWidthId() {
    static const int id = Engine::Shader::PropertyToID("_HandleWidth");
    return id;
}

int UISliderImage::CanvasRectId() {
    static const int id = Engine::Shader::PropertyToID("_CanvasRect");
    return id;
}

Engine::Material* UISliderImage::currentMaterial() {
    // Asked anew each time: the material may have been replaced since.
    return materialForRendering();
}

Engine::Material* UISliderImage::GetModifiedMaterial(Engine::Material* base) {
    // The base is handed back unchanged, so this hook alters nothing in what is drawn.
    _currentMaterial = base;
    return _currentMaterial;
}

std::unique_ptr<Engine::Component> UISliderImage::Clone() const {
    // std::make_unique could not reach the protected copy constructor. That constructor passes on
    // only the Image part, so the copy starts with _currentMaterial null.
    return std::unique_ptr<Engine::Component>(new UISliderImage(*this));
}

void UISliderImage::Reflect(Engine::TypeBuilder<UISliderImage>& t) { t.Name("UISliderImage").Base<Engine::Image>(); }

} // namespace Vellgate::UI::Core
