/*
 * Lays out a row of buttons by width and centre and slides the whole row in and out of view. A
 * selection change goes through AdjustButtonSizesAndPositions, which places the buttons at once or
 * starts a Transition for each of them; a moving strip calls ButtonProgressionChanged, which
 * writes the blended layout directly. Both share the same width formula and walk the buttons in
 * the order they were added. _navigationButtons and _transitionAnimation are parallel lists, so an
 * index must mean the same button in both.
 */
#include "ui/menu/NavigationButtonHandler.h"

#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::UI::Menu {

using Vellgate::Core::Util::Easings;

// The buttons, running routines, selected index and remembered shown position start afresh in a
// copy. The curve does too, so a copy eases linearly until Init is called on it.
NavigationButtonHandler::NavigationButtonHandler(const NavigationButtonHandler& other)
    : Engine::Behaviour(other), INavigationButtonHandler(other), _buttonContainerRect(other._buttonContainerRect),
      _sizeChangeOnSelected(other._sizeChangeOnSelected), _toggleTransitionDuration(other._toggleTransitionDuration) {}

// Null when neither rectangle exists; the callers check for that before they measure or move
// anything.
Engine::RectTransform* NavigationButtonHandler::bar() const {
    return _buttonContainerRect ? _buttonContainerRect : Engine::RectTransform::Of(sceneObject());
}

// Transition reads the curve at every step, so a change here also reaches eases already running.
void NavigationButtonHandler::Init(Easings::Functions animationCurve) { _animationCurve = animationCurve; }

void NavigationButtonHandler::RefreshButtonHeight() {
    const float height = bar() ? bar()->rect().height : 0.0f;
    for (INavigationButton* button : _navigationButtons)
        button->SetBaseHeight(height);
}

// The handle is added together with the button to keep the two lists parallel. One more button
// changes the width of the others, hence the immediate layout of the whole row.
void NavigationButtonHandler::ButtonAdded(INavigationButton& button) {
    _navigationButtons.push_back(&button);
    _transitionAnimation.emplace_back();
    button.SetSelected(false, true);
    AdjustButtonSizesAndPositions(-1.0f);
}

void NavigationButtonHandler::ButtonRemoved(INavigationButton& button) {
    auto found = std::find(_navigationButtons.begin(), _navigationButtons.end(), &button);
    if (found == _navigationButtons.end()) return;
    const auto index = found - _navigationButtons.begin();
    // The routine holds a raw pointer to the button, so it is stopped while its handle can still
    // be found, before either list shrinks.
    StopRoutine(_transitionAnimation[static_cast<std::size_t>(index)]);
    _navigationButtons.erase(found);
    _transitionAnimation.erase(_transitionAnimation.begin() + index);
    AdjustButtonSizesAndPositions(-1.0f);
}

void NavigationButtonHandler::SelectedButtonChanged(int buttonIndex, float transitionDuration) {
    _currentSelectedButtonIndex = buttonIndex;
    AdjustButtonSizesAndPositions(transitionDuration);
}

// For a bar 1000 wide with 5 buttons and a size change of 50, a plain button is 200 - 10 = 190
// wide and the selected one 240, so 4 x 190 + 240 fills the bar exactly. With button 1 selected,
// the first centres are 95, 310 and 525.
void NavigationButtonHandler::AdjustButtonSizesAndPositions(float transitionDuration) {
    Engine::RectTransform* rect = bar();
    if (!rect || _navigationButtons.empty() || transitionDuration == 0.0f) return;
    const float width = rect->rect().width;
    const float n = static_cast<float>(_navigationButtons.size());
    const float s = _sizeChangeOnSelected;
    float x = 0.0f;
    for (std::size_t i = 0; i < _navigationButtons.size(); ++i) {
        auto* button = Engine::RectTransform::Of(_navigationButtons[i]->sceneObject());
        // A button without a rectangle takes no space, so the next ones move up to its place,
        // though it still counts in n.
        if (!button) continue;
        const bool selected = static_cast<int>(i) == _currentSelectedButtonIndex;
        // This changes the sibling order only; the left-to-right order comes from
        // _navigationButtons.
        if (selected) button->SetAsLastSibling();
        const float w = width / n - s / n + (selected ? s : 0.0f);
        // Only the width and x are computed here; the height and y are carried over from the
        // button.
        const Engine::Vector2 size{w, button->sizeDelta().y};
        const Engine::Vector2 position{x + w / 2.0f, button->anchoredPosition().y};
        x += w;
        if (transitionDuration < 0.0f) {
            StopRoutine(_transitionAnimation[i]);
            button->setSizeDelta(size);
            button->setAnchoredPosition(position);
        } else if (isActiveAndEnabled()) {
            StopRoutine(_transitionAnimation[i]);
            _transitionAnimation[i] = StartRoutine(Transition(button, size, position, transitionDuration));
        }
    }
}

// Needs a duration above zero, which the caller's sign checks ensure. The arguments are taken by
// value, so they outlive the caller's loop while the routine is suspended.
Engine::Routine NavigationButtonHandler::Transition(Engine::RectTransform* button, Engine::Vector2 size,
                                                    Engine::Vector2 position, float duration) {
    const Engine::Vector2 startSize = button->sizeDelta();
    const Engine::Vector2 startPosition = button->anchoredPosition();
    const Engine::Vector2 dSize = size - startSize;
    const Engine::Vector2 dPosition = position - startPosition;
    // Squared lengths: a button within about 0.00001 units of its target in both size and position
    // needs no ease.
    if (dSize.x * dSize.x + dSize.y * dSize.y < 1e-10f &&
        dPosition.x * dPosition.x + dPosition.y * dPosition.y < 1e-10f)
        co_return;
    float timer = 0.0f;
    while (timer < duration) {
        const float t = Easings::Interpolate(timer / duration, _animationCurve);
        button->setSizeDelta(startSize + dSize * t);
        button->setAnchoredPosition(startPosition + dPosition * t);
        timer += Engine::Time::deltaTime();
        co_yield nullptr;
    }
}

// Gives each button a share of the extra width that falls with its distance from the position. At
// 1.25, with the 190 and 50 of the layout example, button 1 gets 190 + 0.75 x 50 = 227.5 and
// button 2 gets 190 + 0.25 x 50 = 202.5, so the total stays the bar's width.
void NavigationButtonHandler::ButtonProgressionChanged(float progression) {
    Engine::RectTransform* rect = bar();
    if (!rect || _navigationButtons.empty()) return;
    const float width = rect->rect().width;
    const float n = static_cast<float>(_navigationButtons.size());
    const float s = _sizeChangeOnSelected;
    // The list is not empty here, so the upper bound is at least 0, as std::clamp requires.
    const float q = std::clamp(progression, 0.0f, n - 1.0f);
    float x = 0.0f;
    for (std::size_t i = 0; i < _navigationButtons.size(); ++i) {
        auto* button = Engine::RectTransform::Of(_navigationButtons[i]->sceneObject());
        if (!button) continue;
        const float c = std::clamp(q - static_cast<float>(i), -1.0f, 1.0f);
        const float w = width / n - s / n + (1.0f - std::fabs(c)) * s;
        button->setSizeDelta({w, button->sizeDelta().y});
        button->setAnchoredPosition({x + w / 2.0f, button->anchoredPosition().y});
        x += w;
    }
}

void NavigationButtonHandler::ToggleButtons(bool active, bool instant, std::function<void()> onFinished) {
    Engine::RectTransform* rect = bar();
    if (!rect) {
        if (onFinished) onFinished();
        return;
    }
    // Must be read before the bar is first moved, or a later toggle would take the hidden position
    // for the shown one.
    if (!_enabledYPos) _enabledYPos = rect->anchoredPosition().y;
    const float hidden = -2.0f * rect->rect().height;
    // Activated even when hiding, so that the bar can be seen while it slides; the end of the
    // slide sets the final state.
    rect->sceneObject()->SetActive(true);
    const float target = active ? *_enabledYPos : hidden;
    // A slide cut short here does not call its own callback; only the new toggle's callback will
    // run.
    StopRoutine(_slide);
    if (instant || !isActiveAndEnabled()) {
        rect->setAnchoredPosition({rect->anchoredPosition().x, target});
        rect->sceneObject()->SetActive(active);
        if (onFinished) onFinished();
        return;
    }
    _slide = StartRoutine(Slide(rect, rect->anchoredPosition().y, target, active, std::move(onFinished)));
}

Engine::Routine NavigationButtonHandler::Slide(Engine::RectTransform* rect, float from, float to, bool active,
                                               std::function<void()> onFinished) {
    float timer = 0.0f;
    while (timer < _toggleTransitionDuration) {
        const float t = timer / _toggleTransitionDuration;
        rect->setAnchoredPosition({rect->anchoredPosition().x, from + (to - from) * t});
        timer += Engine::Time::deltaTime();
        co_yield nullptr;
    }
    // The loop stops short of t = 1, so the exact end is set here. The callback comes last and
    // finds the bar in its final place and state.
    rect->setAnchoredPosition({rect->anchoredPosition().x, to});
    rect->sceneObject()->SetActive(active);
    if (onFinished) onFinished();
}

void NavigationButtonHandler::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // The copy constructor took the original's pointer as it was, so it has to be passed through
    // the clone map.
    _buttonContainerRect = map.Map(_buttonContainerRect);
}

void NavigationButtonHandler::Reflect(Engine::TypeBuilder<NavigationButtonHandler>& t) {
    t.Name("NavigationButtonHandler")
        .Base<Engine::Behaviour>()
        .Field("_buttonContainerRect", &NavigationButtonHandler::_buttonContainerRect)
        .Field("_sizeChangeOnSelected", &NavigationButtonHandler::_sizeChangeOnSelected)
        .Field("_toggleTransitionDuration", &NavigationButtonHandler::_toggleTransitionDuration);
}

} // namespace Vellgate::UI::Menu
