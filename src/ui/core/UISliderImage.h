#pragma once
// An image drawn by the slider shader: its look comes from the material
// properties its UISlider writes ("_Cutoff", "_HandleWidth",
// "_HandleColor", "_CanvasRect" and the keywords "SLIDER_REVERSE" and
// "SLIDER_VERTICAL"). The slider writes them into currentMaterial(), the
// variant the image is really drawn with (the modified-material hook is
// where it learns it), so they reach what is drawn.

#include "engine/ui/Image.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class UISliderImage : public Engine::Image {
public:
    static constexpr const char* ShaderName = "Halvex/UI/Slider";
    static constexpr const char* VerticalId = "SLIDER_VERTICAL";
    static constexpr const char* ReverseId = "SLIDER_REVERSE";
    // Property ids, looked up once per process.
    static int CutoffId();
    static int HandleColorId();
    static int HandleWidthId();
    static int CanvasRectId();

    UISliderImage() = default;

    // The material drawn (fetched on first use); null without a material.
    Engine::Material* currentMaterial();

    std::unique_ptr<Engine::Component> Clone() const override;
    static void Reflect(Engine::TypeBuilder<UISliderImage>& t);

protected:
    UISliderImage(const UISliderImage& other) : Engine::Image(other) {}
    Engine::Material* GetModifiedMaterial(Engine::Material* base) override;

private:
    Engine::Material* _currentMaterial = nullptr;
};

} // namespace Vellgate::UI::Core
