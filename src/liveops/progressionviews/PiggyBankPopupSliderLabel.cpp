/*
 * Switches a mark between its ticked and unticked objects and moves it along the bar; Setup does
 * all of this from its arguments, so it can be repeated on every update.
 */
#include "liveops/progressionviews/PiggyBankPopupSliderLabel.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"

namespace Vellgate::LiveOps::ProgressionViews {

void PiggyBankPopupSliderLabel::Setup(PiggyBankState currentState, const std::string& displayValue, float localXPos) {
    // Relies on the enum's rising order: with _checkedState at AboveMinPayout, both AboveMinPayout
    // and MaxPayout tick the mark, while NoPayout does not.
    _isChecked = static_cast<int>(currentState) >= static_cast<int>(_checkedState);
    if (_checked) _checked->SetActive(_isChecked);
    if (_unchecked) _unchecked->SetActive(!_isChecked);
    // A ticked mark keeps its old text, which belongs to the unticked look.
    if (!_isChecked && _uncheckedText) _uncheckedText->setText(displayValue);
    // Without an assigned rectangle the mark moves its own; y stays as laid out.
    Engine::RectTransform* rect = _rectTransform ? _rectTransform : Engine::RectTransform::Of(sceneObject());
    if (rect) rect->setAnchoredPosition(Engine::Vector2(localXPos, rect->anchoredPosition().y));
}

void PiggyBankPopupSliderLabel::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _uncheckedText = map.Map(_uncheckedText);
    _rectTransform = map.Map(_rectTransform);
    _unchecked = map.Map(_unchecked);
    _checked = map.Map(_checked);
}

void PiggyBankPopupSliderLabel::Reflect(Engine::TypeBuilder<PiggyBankPopupSliderLabel>& t) {
    using C = PiggyBankPopupSliderLabel;
    t.Name("PiggyBankPopupSliderLabel")
        .Base<Engine::Behaviour>()
        .Field("_uncheckedText", &C::_uncheckedText)
        .Field("_rectTransform", &C::_rectTransform)
        .Field("_unchecked", &C::_unchecked)
        .Field("_checked", &C::_checked)
        .Field("_checkedState", &C::_checkedState);
}

} // namespace Vellgate::LiveOps::ProgressionViews
