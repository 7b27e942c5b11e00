#pragma once
// The bar with the back button at the bottom of the UI root, slid in and
// out with the views that want it. The bar is the scene object of _backBar;
// its rectangle (_backBarTransform) is shown at anchored y 0 and hidden at
// -(its height + 10), the height being its size delta's y when the manager
// woke. A slide tweens the anchored y over _transitionDuration (0.5 s) on
// the designer's curve, on the scaled frame time; only one slide runs: a
// show or hide stops the running one first, so an instant HideBar during an
// animated ShowBar leaves the bar hidden and inactive for good.
//
// ShowBar activates the bar (and places it at once, or slides it in);
// HideBar places it and deactivates it at once, or slides it out and
// deactivates it when the slide ends. Without a bar both do nothing but
// remember the request (isShown); without a tween manager a slide ends at
// once.

#include "engine/base/AnimationCurve.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <memory>

namespace Engine {
class CloneMap;
class RectTransform;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu {
class BottomBarBackButton;
}

namespace Vellgate::UI::Core {

class BackBarManager : public Engine::Behaviour {
public:
    static constexpr float HiddenMargin = 10.0f;

    BackBarManager() = default;
    // A copy (an instantiated template) takes the designer data only.
    BackBarManager(const BackBarManager& other);
    ~BackBarManager() override;

    Menu::BottomBarBackButton* _backBar = nullptr;
    Engine::RectTransform* _backBarTransform = nullptr;
    float _transitionDuration = 0.5f;
    Engine::AnimationCurve _transitionCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    void ShowBar(bool instant);
    void HideBar(bool instant);

    // The last request was a show.
    bool isShown() const { return _shown; }
    // A slide is running.
    bool isSliding() const;
    float targetShownYPosition();
    float targetHiddenYPosition();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<BackBarManager>& t);

protected:
    void Awake() override { ComputeTargets(); }

private:
    void ComputeTargets();
    void StopSlide();
    void Slide(float target, std::function<void()> completed);
    void SetY(float y);
    float y() const;

    std::shared_ptr<Engine::Tween> _hideAndShowRoutine;
    float _targetHiddenYPosition = 0.0f;
    float _targetShownYPosition = 0.0f;
    bool _targetsComputed = false;
    bool _shown = false;
};

} // namespace Vellgate::UI::Core
