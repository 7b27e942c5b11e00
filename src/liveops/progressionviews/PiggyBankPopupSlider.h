#pragma once
// The piggy bank's bar: its value is amount / capacity, except that a bank
// at _fillCap or more but not full shows _fillCap (a nearly full bank never
// looks full). The arrow sits at local x = width x (value - 0.5) (moved by
// _arrowOffset vertically on the first update) and pulses only while
// 0 < value < 1. The minimum's label sits at minimum / capacity of the
// width, the capacity's at the right end. The fill takes
// _maxCapacityGradient when the bank is full, else _defaultGradient (only
// on the first update and on state changes).

#include "liveops/progressionviews/PiggyBankPopupElement.h"
#include "ui/core/ColorAssetPair.h"

namespace Engine {
class CloneMap;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class AnimatedArrow;
class SetGradientColor;
class UISlider;
} // namespace Vellgate::UI::Core

namespace Vellgate::LiveOps::ProgressionViews {

class PiggyBankPopupSliderLabel;

class PiggyBankPopupSlider : public PiggyBankPopupElement {
public:
    PiggyBankPopupSlider() = default;
    // A copy (an instantiated template) takes the designer data only.
    PiggyBankPopupSlider(const PiggyBankPopupSlider& other);

    UI::Core::UISlider* _slider = nullptr;
    UI::Core::SetGradientColor* _fillGradient = nullptr;
    float _fillCap = 0.91f;
    UI::Core::ColorAssetPair _defaultGradient;
    UI::Core::ColorAssetPair _maxCapacityGradient;
    UI::Core::AnimatedArrow* _animatedArrow = nullptr;
    float _arrowOffset = 0.0f;
    PiggyBankPopupSliderLabel* _minLabel = nullptr;
    PiggyBankPopupSliderLabel* _maxLabel = nullptr;

    static float BarValue(int amount, int capacity, float fillCap);

    float value() const { return _value; }
    bool arrowAnimating() const { return _arrowAnimating; }
    bool showsMaxGradient() const { return _showsMaxGradient; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PiggyBankPopupSlider>& t);

protected:
    void UpdateState(const PiggyBankPopupData& data) override;

private:
    float _value = 0.0f;
    bool _arrowAnimating = false;
    bool _showsMaxGradient = false;
};

} // namespace Vellgate::LiveOps::ProgressionViews
