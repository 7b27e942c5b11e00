#pragma once
// The page strip's side of the navigation bar: one button per page
// (INavigationButton) and the bar that lays them out (
// INavigationButtonHandler, on the strip's NavigationButtonAnchor).
// Progressions follow the strip's rule: clamp(position - index, -1, 1).

#include "core/util/Easings.h"

#include <functional>

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Vellgate::UI::Menu {

class INavigationButton {
public:
    virtual ~INavigationButton() = default;
    virtual Engine::SceneObject* sceneObject() const = 0;
    virtual Engine::Transform* transform() const = 0;
    virtual void SetSelected(bool selected, bool skipAnimation) = 0;
    virtual void SetProgression(float progression) = 0;
    virtual void SetBaseHeight(float height) = 0;
};

class INavigationButtonHandler {
public:
    virtual ~INavigationButtonHandler() = default;
    virtual void Init(Vellgate::Core::Util::Easings::Functions animationCurve) = 0;
    virtual void ButtonAdded(INavigationButton& button) = 0;
    virtual void ButtonRemoved(INavigationButton& button) = 0;
    // A negative duration lays the buttons out at once; 0 changes nothing.
    virtual void SelectedButtonChanged(int buttonIndex, float transitionDuration) = 0;
    virtual void ButtonProgressionChanged(float progression) = 0;
    // Slides the bar in (active) or out; onFinished may be empty.
    virtual void ToggleButtons(bool active, bool instant, std::function<void()> onFinished) = 0;
};

} // namespace Vellgate::UI::Menu
