/*
 * Turns the bank's amount and capacity into a fill value, then places the arrow, both labels and
 * the gradient around it. UpdateState computes the value first because the arrow's place and pulse
 * derive from it, and it measures every x against the width of its own rectangle. The base's
 * _initialized and state tracking separate what is set once or on a change from what is set on
 * each update.
 */
#include "liveops/progressionviews/PiggyBankPopupSlider.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "liveops/progressionviews/PiggyBankPopupSliderLabel.h"
#include "ui/core/AnimatedArrow.h"
#include "ui/core/SetGradientColor.h"
#include "ui/core/UISlider.h"

#include <string>

namespace Vellgate::LiveOps::ProgressionViews {

PiggyBankPopupSlider::PiggyBankPopupSlider(const PiggyBankPopupSlider& other)
    : PiggyBankPopupElement(other), _slider(other._slider), _fillGradient(other._fillGradient),
      _fillCap(other._fillCap), _defaultGradient(other._defaultGradient),
      _maxCapacityGradient(other._maxCapacityGradient), _animatedArrow(other._animatedArrow),
      _arrowOffset(other._arrowOffset), _minLabel(other._minLabel), _maxLabel(other._maxLabel) {}

// With a cap of 0.91, 50 of 100 gives 0.5, 95 of 100 gives 0.91 and 100 of 100 gives 1. An amount
// above the capacity passes through as a ratio above 1, and a capacity of 0 or less gives an empty
// bar instead of a division by zero.
float PiggyBankPopupSlider::BarValue(int amount, int capacity, float fillCap) {
    if (capacity <= 0) return 0.0f;
    const float ratio = static_cast<float>(amount) / static_cast<float>(capacity);
    return ratio >= fillCap && ratio < 1.0f ? fillCap : ratio;
}

void PiggyBankPopupSlider::UpdateState(const PiggyBankPopupData& data) {
    _value = BarValue(data.currentPayout, data.maxPayoutValue, _fillCap);
    if (_slider) _slider->setValue(_value);
    Engine::RectTransform* own = Engine::RectTransform::Of(sceneObject());
    const float width = own ? own->rect().width : 0.0f;
    if (_animatedArrow)
        if (Engine::RectTransform* arrow = Engine::RectTransform::Of(_animatedArrow->sceneObject())) {
            Engine::Vector2 at = arrow->anchoredPosition();
            // At width 400 a value of 0.75 puts the arrow at x = 100, and 0.5 puts it at 0.
            at.x = width * (_value - 0.5f);
            // The position is read back and written again, so adding the offset on later updates
            // would make the arrow drift.
            if (!_initialized) at.y += _arrowOffset;
            arrow->setAnchoredPosition(at);
        }
    const bool animate = _value > 0.0f && _value < 1.0f;
    // The first update passes the flag on even when it is false, because _arrowAnimating starts
    // out false and would show no change.
    if (animate != _arrowAnimating || !_initialized) {
        _arrowAnimating = animate;
        if (_animatedArrow) _animatedArrow->StartAnimate(animate);
    }
    const PiggyBankState state = currentState();
    // Uses the plain ratio without the cap: a minimum of 250 in 1000 at width 400 puts the label
    // at x = -100.
    const float minimumAt = data.maxPayoutValue > 0
                                ? static_cast<float>(data.minPayoutValue) / static_cast<float>(data.maxPayoutValue)
                                : 0.0f;
    if (_minLabel) _minLabel->Setup(state, std::to_string(data.minPayoutValue), width * (minimumAt - 0.5f));
    if (_maxLabel) _maxLabel->Setup(state, std::to_string(data.maxPayoutValue), width * 0.5f);
    if (stateChanged()) {
        _showsMaxGradient = state == PiggyBankState::MaxPayout;
        const UI::Core::ColorAssetPair& pair = _showsMaxGradient ? _maxCapacityGradient : _defaultGradient;
        if (_fillGradient) _fillGradient->Set(pair.value1(), pair.value2(), 1.0f, 1.0f);
    }
}

// The colour pairs are held by value and need no mapping.
void PiggyBankPopupSlider::OnCloned(const Engine::CloneMap& map) {
    PiggyBankPopupElement::OnCloned(map);
    _slider = map.Map(_slider);
    _fillGradient = map.Map(_fillGradient);
    _animatedArrow = map.Map(_animatedArrow);
    _minLabel = map.Map(_minLabel);
    _maxLabel = map.Map(_maxLabel);
}

void PiggyBankPopupSlider::Reflect(Engine::TypeBuilder<PiggyBankPopupSlider>& t) {
    using C = PiggyBankPopupSlider;
    t.Name("PiggyBankPopupSlider")
        .Base<PiggyBankPopupElement>()
        .Field("_slider", &C::_slider)
        .Field("_fillGradient", &C::_fillGradient)
        .Field("_fillCap", &C::_fillCap)
        .Field("_defaultGradient", &C::_defaultGradient)
        .Field("_maxCapacityGradient", &C::_maxCapacityGradient)
        .Field("_animatedArrow", &C::_animatedArrow)
        .Field("_arrowOffset", &C::_arrowOffset)
        .Field("_minLabel", &C::_minLabel)
        .Field("_maxLabel", &C::_maxLabel);
}

} // namespace Vellgate::LiveOps::ProgressionViews
