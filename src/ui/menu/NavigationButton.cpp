/*
 * Runs one button of the navigation bar: Initialize fills in its icon, label, badge and dividers,
 * and a click publishes the button's index. SetSelected stores the new state in _selected before
 * anything else, since the height, the icon's target and the label all read it. Size, highlight
 * and badge switch at once, while icon and label either animate over several frames or jump to the
 * end. Both ways pass through BeginSelection and EndSelection, so they finish alike. Initialize
 * comes before any selecting, as it stores the content and base height used there.
 */
#include "ui/menu/NavigationButton.h"

#include "core/util/Easings.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "localization/IStrings.h"
#include "ui/menu/Breadcrumb.h"
#include "ui/menu/BreadcrumbAsset.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::UI::Menu {

namespace {
float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
// Changes the alpha alone and keeps the graphic's tint; a null graphic is skipped, so optional
// parts need no check by the caller.
void SetAlpha(Engine::Graphic* graphic, float alpha) {
    if (!graphic) return;
    Engine::Color color = graphic->color();
    color.a = alpha;
    graphic->setColor(color);
}
} // namespace

// Takes the references and tuning values only; index, content, selection and the click
// subscription start afresh and come from Initialize. The copied pointers still name the source's
// objects until OnCloned remaps them. A new designer field must be added to this list too, or
// copies lose it.
NavigationButton::NavigationButton(const NavigationButton& other)
    : Engine::Behaviour(other), INavigationButton(other), _button(other._button), _buttonText(other._buttonText),
      _LDivider(other._LDivider), _RDivider(other._RDivider), _unselectedGroup(other._unselectedGroup),
      _selectedGroup(other._selectedGroup), _buttonIconAnchor(other._buttonIconAnchor), _buttonIcon(other._buttonIcon),
      _buttonTextSplat(other._buttonTextSplat), _breadCrumb(other._breadCrumb),
      _selectedAnimationCurve(other._selectedAnimationCurve), _animationDuration(other._animationDuration),
      _textFadeTimeModifier(other._textFadeTimeModifier), _iconVerticalSpeedModifier(other._iconVerticalSpeedModifier) {
}

void NavigationButton::Initialize(int index, const ButtonContent& content, float baseHeight,
                                  const std::vector<BreadcrumbAsset*>& breadcrumbs,
                                  const Localization::IStrings& strings, DividerStyle dividers) {
    _buttonContent = content;
    _baseHeight = baseHeight;
    _buttonIndex = index;
    _rectTransform = Engine::RectTransform::Of(sceneObject());
    // The index is read when the click happens, not captured here, so listeners get the button's
    // current index.
    if (_button) _clicked = _button->onClick().Subscribe([this] { _onButtonClicked.Publish(_buttonIndex); });
    if (_buttonIcon) _buttonIcon->setSprite(content._buttonIcon);
    // A key without a text gives an empty label.
    if (_buttonText) _buttonText->setText(strings.Get(content._buttonTextIDKey).value_or(std::string{}));
    // The badge refreshes every frame, so currency changes show without a
    // wallet listener.
    if (_breadCrumb) _breadCrumb->_relevantBreadcrumbs = breadcrumbs;
    auto destroy = [](Engine::SceneObject*& divider) {
        if (divider) Engine::Object::Destroy(divider);
        divider = nullptr;
    };
    // The style names the divider that stays: Right destroys the left one, Left the right one,
    // None both, and any other style keeps both. The lambda also nulls the field, so no dangling
    // pointer is left.
    if (dividers == DividerStyle::Right || dividers == DividerStyle::None) destroy(_LDivider);
    if (dividers == DividerStyle::Left || dividers == DividerStyle::None) destroy(_RDivider);
    SetSelected(false, true);
}

void NavigationButton::SetSelected(bool selected, bool skipAnimation) {
    if (selected == _selected) return;
    _selected = selected;
    // Zero is the selected end: the selected group gets alpha 1 and the unselected one 0; at 1 it
    // is the reverse.
    SetProgression(selected ? 0.0f : 1.0f);
    ApplyHeight();
    if (_breadCrumb) _breadCrumb->sceneObject()->SetActive(!selected);
    // An animation still running for the previous state would go on moving the same icon, so it is
    // stopped before the new one starts.
    StopRoutine(_animationRoutine);
    const bool animate = !skipAnimation && sceneObject()->activeInHierarchy() && _animationDuration > 0.0f;
    if (animate) {
        _animationRoutine = StartRoutine(SelectionAnimation(_animationDuration));
    } else {
        // An inactive button, or a duration of zero or less, settles here without a routine, which
        // also keeps SelectionStep from dividing by a zero duration.
        BeginSelection();
        EndSelection(TargetIconY());
    }
}

// A selected button is 4 units taller and its position 2 higher: base height 100 gives height 104
// at y 52, against 100 at y 50. With a centred pivot the bottom edge therefore stays put. The
// transform is looked up here if it is not known yet.
void NavigationButton::ApplyHeight() {
    if (!_rectTransform) _rectTransform = Engine::RectTransform::Of(sceneObject());
    if (!_rectTransform) return;
    _rectTransform->SetSizeWithCurrentAnchors(1, _selected ? _baseHeight + 4.0f : _baseHeight);
    _rectTransform->setAnchoredPosition(
        {_rectTransform->anchoredPosition().x, _selected ? _baseHeight * 0.5f + 2.0f : _baseHeight * 0.5f});
}

// The unselected group is all or nothing, while the selected one fades with the distance from
// zero: 0.25 gives alphas 1 and 0.75. Nothing is clamped, so values belong between -1 and 1.
void NavigationButton::SetProgression(float progression) {
    if (_unselectedGroup) _unselectedGroup->setAlpha(progression != 0.0f ? 1.0f : 0.0f);
    if (_selectedGroup) _selectedGroup->setAlpha(1.0f - std::fabs(progression));
}

void NavigationButton::SetBaseHeight(float height) {
    _baseHeight = height;
    ApplyHeight();
}

float NavigationButton::TargetIconY() const {
    return _selected ? _buttonContent._buttonIconPositionOffset.selected.y + 30.0f
                     : _buttonContent._buttonIconPositionOffset.unselected.y;
}

// The splat is enabled in both directions and EndSelection turns it off after deselecting; the
// label disappears at once when deselected.
void NavigationButton::BeginSelection() {
    if (_buttonContent._removeTextLabel) return;
    if (_buttonTextSplat) _buttonTextSplat->setEnabled(true);
    if (_buttonText) _buttonText->sceneObject()->SetActive(_selected);
}

// Selecting scales the icon, fades the text in and moves the icon; deselecting only moves it, and
// its scale changes in EndSelection.
void NavigationButton::SelectionStep(float timer, float duration, float startY, float targetY) {
    if (!_buttonIconAnchor) return;
    if (_selected) {
        const float pop = _selectedAnimationCurve.Evaluate(Clamp01(timer / duration));
        // The scale never drops below 1 on the way: with a selected scale of 1.2, a curve value of
        // 0.5 gives 0.6, raised to 1, and a value of 1 gives 1.2.
        _buttonIconAnchor->setLocalScale(
            Engine::Vector3(std::max(1.0f, pop * _buttonContent._buttonIconScale.selected)));
        if (!_buttonContent._removeTextLabel) {
            const float alpha =
                Vellgate::Core::Util::Easings::CircularEaseOut(Clamp01(timer / (duration / _textFadeTimeModifier)));
            SetAlpha(_buttonTextSplat, alpha);
            SetAlpha(_buttonText, alpha);
        }
    }
    // The modifier divides the duration, so a larger one is quicker: 0.4 seconds with modifier 2
    // brings the icon to its target after 0.2, where the clamp holds it.
    const float t = Clamp01(timer / (duration / _iconVerticalSpeedModifier));
    const Engine::Vector3 at = _buttonIconAnchor->localPosition();
    _buttonIconAnchor->setLocalPosition({at.x, startY + (targetY - startY) * t, at.z});
}

void NavigationButton::EndSelection(float targetY) {
    const SelectedFloatDifferences& scale = _buttonContent._buttonIconScale;
    if (_buttonIconAnchor)
        _buttonIconAnchor->setLocalScale(Engine::Vector3(_selected ? scale.selected : scale.unselected));
    if (_selected) {
        if (!_buttonContent._removeTextLabel) {
            SetAlpha(_buttonTextSplat, 1.0f);
            SetAlpha(_buttonText, 1.0f);
        }
    } else {
        if (_buttonTextSplat) _buttonTextSplat->setEnabled(false);
        if (_buttonText) _buttonText->sceneObject()->SetActive(false);
    }
    if (_buttonIconAnchor) {
        const Engine::Vector3 at = _buttonIconAnchor->localPosition();
        _buttonIconAnchor->setLocalPosition({at.x, targetY, at.z});
    }
}

Engine::Routine NavigationButton::SelectionAnimation(float duration) {
    BeginSelection();
    // Starting from where the icon is now lets a selection that interrupts another continue
    // without a jump.
    const float startY = _buttonIconAnchor ? _buttonIconAnchor->localPosition().y : 0.0f;
    const float targetY = TargetIconY();
    float timer = 0.0f;
    while (timer < duration) {
        SelectionStep(timer, duration, startY, targetY);
        timer += Engine::Time::deltaTime();
        co_yield nullptr;
    }
    // The loop's last step falls short of the full duration: with 0.25 seconds and frames of 0.1
    // it steps at 0, 0.1 and 0.2. This call sets the exact final values.
    EndSelection(targetY);
}

// Each scene reference the copy constructor took over is remapped here; one left out would have
// the clone change the template's object.
void NavigationButton::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _button = map.Map(_button);
    _buttonText = map.Map(_buttonText);
    _LDivider = map.Map(_LDivider);
    _RDivider = map.Map(_RDivider);
    _unselectedGroup = map.Map(_unselectedGroup);
    _selectedGroup = map.Map(_selectedGroup);
    _buttonIconAnchor = map.Map(_buttonIconAnchor);
    _buttonIcon = map.Map(_buttonIcon);
    _buttonTextSplat = map.Map(_buttonTextSplat);
    _breadCrumb = map.Map(_breadCrumb);
}

void SelectedVectorDifferences::Reflect(Engine::TypeBuilder<SelectedVectorDifferences>& t) {
    t.Name("SelectedVectorDifferences")
        .Field("unselected", &SelectedVectorDifferences::unselected)
        .Field("selected", &SelectedVectorDifferences::selected);
}

void SelectedFloatDifferences::Reflect(Engine::TypeBuilder<SelectedFloatDifferences>& t) {
    t.Name("SelectedFloatDifferences")
        .Field("unselected", &SelectedFloatDifferences::unselected)
        .Field("selected", &SelectedFloatDifferences::selected);
}

void ButtonContent::Reflect(Engine::TypeBuilder<ButtonContent>& t) {
    t.Name("ButtonContent")
        .Field("_buttonTextIDKey", &ButtonContent::_buttonTextIDKey)
        .Field("_buttonIcon", &ButtonContent::_buttonIcon)
        .Field("_buttonBreadcrumbs", &ButtonContent::_buttonBreadcrumbs)
        .Field("_buttonIconPositionOffset", &ButtonContent::_buttonIconPositionOffset)
        .Field("_buttonIconScale", &ButtonContent::_buttonIconScale)
        .Field("_removeTextLabel", &ButtonContent::_removeTextLabel);
}

// Registers the scene references and timing values; what Initialize sets at run time, such as
// index and content, is not registered.
void NavigationButton::Reflect(Engine::TypeBuilder<NavigationButton>& t) {
    t.Name("NavigationButton")
        .Base<Engine::Behaviour>()
        .Field("_button", &NavigationButton::_button)
        .Field("_buttonText", &NavigationButton::_buttonText)
        .Field("_LDivider", &NavigationButton::_LDivider)
        .Field("_RDivider", &NavigationButton::_RDivider)
        .Field("_unselectedGroup", &NavigationButton::_unselectedGroup)
        .Field("_selectedGroup", &NavigationButton::_selectedGroup)
        .Field("_buttonIconAnchor", &NavigationButton::_buttonIconAnchor)
        .Field("_buttonIcon", &NavigationButton::_buttonIcon)
        .Field("_buttonTextSplat", &NavigationButton::_buttonTextSplat)
        .Field("_breadCrumb", &NavigationButton::_breadCrumb)
        .Field("_animationDuration", &NavigationButton::_animationDuration)
        .Field("_textFadeTimeModifier", &NavigationButton::_textFadeTimeModifier)
        .Field("_iconVerticalSpeedModifier", &NavigationButton::_iconVerticalSpeedModifier);
}

} // namespace Vellgate::UI::Menu
