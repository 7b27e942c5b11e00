#pragma once
// The game's progress bar: several UISliderImages (background, fill, glow)
// drawn by the slider shader share one value and one material instance,
// the slider's own copy of _material, made the first time it is asked for
// while an image and a material exist, and never replaced.
//
// Setting value writes "_Cutoff" into every image's drawn material at once
// (only stores it without an instance). Every late frame the keywords
// ("SLIDER_REVERSE", "SLIDER_VERTICAL"), "_HandleWidth", "_Cutoff",
// "_HandleColor" (when a colour asset is set) and "_CanvasRect" (the bar's
// rectangle in root-canvas units: lower-left x and y, width, height) follow.
// The root canvas is the UI system's, else the topmost canvas above the
// slider. The optional value labels beside the bar are set by SetText and
// their row aligned. Nothing here throws; missing images are skipped.

#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Canvas;
class CloneMap;
class Label;
class Material;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class ColorAsset;
class HorizontalLayout;
class UISliderImage;

class UISlider : public Engine::Behaviour {
public:
    std::vector<UISliderImage*> _sliderImages;
    std::shared_ptr<Engine::Material> _material;
    float _value = 0.5f;
    bool _vertical = false;
    bool _reverse = false;
    float _handleSize = 8.0f;
    ColorAsset* _handleColor = nullptr;
    Engine::Label* _currentValueLabel = nullptr;
    Engine::Label* _maxValueLabel = nullptr;
    HorizontalLayout* _valueLayout = nullptr;

    UISlider() = default;
    UISlider(const UISlider& other);

    float value() const { return _value; }
    void setValue(float value);
    float handleSize() const { return _handleSize; }
    void setHandleSize(float value) { _handleSize = value; }
    Engine::Material* materialInstance();
    Engine::Canvas* rootCanvas();
    void SetText(const std::string& current, const std::string& max);
    void SetText(const std::string& text);
    // Writes keywords, handle and value into every image (the late frame's
    // last step).
    void UpdateParameters();
    // A copy (an instantiated template) drives its own images and labels.
    void OnCloned(const Engine::CloneMap& map) override;

    static void Reflect(Engine::TypeBuilder<UISlider>& t);

protected:
    void LateUpdate() override;

private:
    std::shared_ptr<Engine::Material> _materialInstance;
    Engine::Canvas* _rootCanvas = nullptr;
};

} // namespace Vellgate::UI::Core
