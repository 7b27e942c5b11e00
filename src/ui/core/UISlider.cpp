/*
 * Keeps the slider shader's inputs in step with the component's fields. setValue pushes the cutoff
 * at once, while LateUpdate rewrites the rectangle, keywords, handle and cutoff every late frame.
 * Both start with materialInstance(), which makes the shared copy on first use, so no start-up
 * call is needed. Values go into each image's currentMaterial() rather than into the shared copy,
 * because an image may be drawn with another material than the one it was given.
 */
#include "ui/core/UISlider.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/core/IUISystem.h"
#include "ui/core/UISliderImage.h"
#include "ui/core/ViewServices.h"

#include <exception>

namespace Vellgate::UI::Core {

// The material instance and the cached root canvas are not copied: the new slider starts without
// them and makes or finds its own. The image and label pointers still name the source's objects
// until OnCloned maps them.
UISlider::UISlider(const UISlider& other)
    : Engine::Behaviour(other), _sliderImages(other._sliderImages), _material(other._material), _value(other._value),
      _vertical(other._vertical), _reverse(other._reverse), _handleSize(other._handleSize),
      _handleColor(other._handleColor), _currentValueLabel(other._currentValueLabel),
      _maxValueLabel(other._maxValueLabel), _valueLayout(other._valueLayout) {}

void UISlider::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // The loop variable is a reference to the pointer, so the mapped image replaces the entry in
    // place.
    for (UISliderImage*& image : _sliderImages)
        image = map.Map(image);
    _currentValueLabel = map.Map(_currentValueLabel);
    _maxValueLabel = map.Map(_maxValueLabel);
    _valueLayout = map.Map(_valueLayout);
}

Engine::Material* UISlider::materialInstance() {
    // Gives the existing instance, or null while there is nothing to build one from. Null entries
    // count here: a list holding one null image is not empty, so the instance is made.
    if (_materialInstance || !_material || _sliderImages.empty()) return _materialInstance.get();
    _materialInstance = std::make_shared<Engine::Material>(*_material);
    _materialInstance->setName(_material->name() + " (Instance)");
    for (UISliderImage* image : _sliderImages)
        if (image) image->setMaterial(_materialInstance);
    return _materialInstance.get();
}

void UISlider::setValue(float value) {
    _value = value;
    if (!materialInstance()) return;
    for (UISliderImage* image : _sliderImages)
        if (image)
            if (Engine::Material* m = image->currentMaterial()) m->SetFloat(UISliderImage::CutoffId(), _value);
}

Engine::Canvas* UISlider::rootCanvas() {
    // Found once and kept. A search that finds nothing leaves null and is repeated on the next
    // call.
    if (_rootCanvas) return _rootCanvas;
    if (ViewServices::installed()) {
        try {
            if (auto system = ViewServices::Get<IUISystem>()) _rootCanvas = system->rootCanvas();
        } catch (const std::exception&) {
            // No UI system behind the view services: the canvas above.
        }
    }
    if (!_rootCanvas) {
        // Without a UI system: the topmost canvas above the slider.
        for (Engine::Transform* t = transform(); t; t = t->parent())
            if (auto* canvas = t->sceneObject()->GetComponent<Engine::Canvas>()) _rootCanvas = canvas;
    }
    return _rootCanvas;
}

void UISlider::SetText(const std::string& current, const std::string& max) {
    if (_currentValueLabel) _currentValueLabel->setText(current);
    if (_maxValueLabel) _maxValueLabel->setText(max);
    if (_valueLayout) _valueLayout->Align();
}

void UISlider::SetText(const std::string& text) {
    if (_currentValueLabel) _currentValueLabel->setText(text);
    if (_valueLayout) _valueLayout->Align();
}

void UISlider::LateUpdate() {
    if (!materialInstance()) return;
    auto* own = Engine::RectTransform::Of(sceneObject());
    if (!own) return;
    const Engine::Rect rect = own->rect();
    const Engine::Vector3 lossy = own->lossyScale();
    const Engine::Vector3 position = own->position();
    // Position divided by scale is in the bar's own units, as rect is, so the two can be added; k
    // then turns own units into canvas units. With position.x 300, scale 1, xMin -50, width 100
    // and a canvas scale of 2, the corner is 250, k.x is 0.5, and x and width become 125 and 50.
    const Engine::Vector2 corner(position.x / lossy.x + rect.xMin(), position.y / lossy.y + rect.yMin());
    Engine::Canvas* canvas = rootCanvas();
    // Without a canvas the slider's own scale stands in, which makes k 1 on both axes.
    const Engine::Vector3 c = canvas ? canvas->transform()->lossyScale() : lossy;
    const Engine::Vector2 k(lossy.x / c.x, lossy.y / c.y);
    const Engine::Vector4 canvasRect(corner.x * k.x, corner.y * k.y, rect.width * k.x, rect.height * k.y);
    for (UISliderImage* image : _sliderImages)
        if (image)
            if (Engine::Material* m = image->currentMaterial()) m->SetVector(UISliderImage::CanvasRectId(), canvasRect);
    UpdateParameters();
}

void UISlider::UpdateParameters() {
    for (UISliderImage* image : _sliderImages) {
        Engine::Material* m = image ? image->currentMaterial() : nullptr;
        if (!m) continue;
        // Each keyword is switched off as well as on, so a flag changed at run time is followed.
        if (_reverse) m->EnableKeyword(UISliderImage::ReverseId);
        else m->DisableKeyword(UISliderImage::ReverseId);
        if (_vertical) m->EnableKeyword(UISliderImage::VerticalId);
        else m->DisableKeyword(UISliderImage::VerticalId);
        m->SetFloat(UISliderImage::HandleWidthId(), _handleSize);
        m->SetFloat(UISliderImage::CutoffId(), _value);
        if (_handleColor) m->SetColor(UISliderImage::HandleColorId(), _handleColor->value());
    }
}

void UISlider::Reflect(Engine::TypeBuilder<UISlider>& t) {
    t.Name("UISlider")
        .Base<Engine::Behaviour>()
        .Field("_sliderImages", &UISlider::_sliderImages)
        .Field("_material", &UISlider::_material)
        .Field("_value", &UISlider::_value)
        .Field("_vertical", &UISlider::_vertical)
        .Field("_reverse", &UISlider::_reverse)
        .Field("_handleSize", &UISlider::_handleSize)
        .Field("_handleColor", &UISlider::_handleColor)
        .Field("_currentValueLabel", &UISlider::_currentValueLabel)
        .Field("_maxValueLabel", &UISlider::_maxValueLabel)
        .Field("_valueLayout", &UISlider::_valueLayout);
}

} // namespace Vellgate::UI::Core
