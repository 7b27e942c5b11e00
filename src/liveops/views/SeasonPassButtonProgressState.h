#pragma once
// The season pass button's face while nothing can be claimed: the text
// "SeasonPassName", the season's time left (hidden for a season without an
// end) and a bar of the XP within the current tier (full beyond the bank,
// empty without a season). While enabled, every XP booking animates the bar
// from its value to the new one over _animationDuration seconds (unscaled)
// along _animationCurve; onSliderAnimationDone is raised when it arrives.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::UI::Core {
class Countdown;
class UISlider;
} // namespace Vellgate::UI::Core

namespace Vellgate::LiveOps::Views {

class SeasonPassButtonProgressState : public Engine::Behaviour {
public:
    SeasonPassButtonProgressState() = default;
    // A copy (an instantiated template) takes the designer data only.
    SeasonPassButtonProgressState(const SeasonPassButtonProgressState& other)
        : Engine::Behaviour(other), _seasonName(other._seasonName), _timeRemaining(other._timeRemaining),
          _slider(other._slider), _animationDuration(other._animationDuration), _animationCurve(other._animationCurve) {
    }

    // Designer data.
    Engine::Label* _seasonName = nullptr;
    UI::Core::Countdown* _timeRemaining = nullptr;
    UI::Core::UISlider* _slider = nullptr;
    float _animationDuration = 0.5f;
    Engine::AnimationCurve _animationCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    void SetupValues();
    float GetSliderProgressValue() const;
    void UpdateSliderValue();
    bool animating() const { return _animating; }
    Engine::EventView<> onSliderAnimationDone() { return _onSliderAnimationDone.view(); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SeasonPassButtonProgressState>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine AnimateSlider();

    Engine::Event<> _onSliderAnimationDone;
    Engine::Subscription _xpAccumulated;
    bool _animating = false;
};

} // namespace Vellgate::LiveOps::Views
