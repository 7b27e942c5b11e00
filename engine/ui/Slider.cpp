/*
 * Keeps a value between 0 and 1 and shows it by moving a handle's x anchors. Both setters go
 * through Store, which places the handle even when the value is unchanged; Awake places it for a
 * value that did not come through a setter.
 */
#include "engine/ui/Slider.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Slider::Awake() { PlaceHandle(); }

void Slider::setValue(float value) {
    if (Store(value)) _onValueChanged.Publish(_value);
}

void Slider::setValueWithoutNotify(float value) { Store(value); }

bool Slider::Store(float value) {
    // Checked before clamping, because std::clamp would let NaN through.
    if (!std::isfinite(value)) return false;
    value = std::clamp(value, 0.0f, 1.0f);
    const bool changed = value != _value;
    _value = value;
    PlaceHandle();
    return changed;
}

void Slider::PlaceHandle() {
    if (!_handleRect) return;
    Vector2 min = _handleRect->anchorMin();
    Vector2 max = _handleRect->anchorMax();
    min.x = max.x = _value;
    _handleRect->setAnchorMin(min);
    _handleRect->setAnchorMax(max);
}

std::unique_ptr<Component> Slider::Clone() const { return std::unique_ptr<Component>(new Slider(*this)); }

// The copy constructor leaves the copy pointing at the source's handle; until this remaps it,
// placing the copy's handle would move the source's.
void Slider::OnCloned(const CloneMap& map) {
    Behaviour::OnCloned(map);
    _handleRect = map.Map(_handleRect);
}

void Slider::Reflect(TypeBuilder<Slider>& t) {
    t.Name("Slider").Base<Behaviour>().Field("_handleRect", &Slider::_handleRect).Field("_value", &Slider::_value);
}

} // namespace Engine
