#pragma once
// The headline across the top of the onboarding view: a label that scales
// in (0.5 s, out-back), out (0.5 s, in-back) or swaps its text with an
// out-and-in animation. Animated calls start the animation on this
// component and return it; they do not stop one still running (both then
// act on the same scale). Instant calls return the last started animation
// and leave it running. Each animated show starts from scale 0.

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"

#include <memory>
#include <string>

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Presentation {

class OnboardingHeadline : public Engine::Behaviour {
public:
    // Designer data.
    Engine::Label* _headline = nullptr;
    float _scaleInDuration = 0.5f;
    Engine::Ease _scaleInEase = Engine::Ease::OutBack;
    float _scaleOutDuration = 0.5f;
    Engine::Ease _scaleOutEase = Engine::Ease::InBack;

    Engine::RoutineHandle ShowHeadline(const std::string& text, bool instant);
    Engine::RoutineHandle HideHeadline(bool instant);
    Engine::RoutineHandle ChangeHeadline(const std::string& text, bool instant);
    void StopAnimation(Engine::RoutineHandle handle);
    Engine::RoutineHandle animationRoutine() const { return _animationRoutine; }

    static void Reflect(Engine::TypeBuilder<OnboardingHeadline>& t);
    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void SetScale(float value);
    void SetActive(bool value);
    Engine::Routine ScaleIn();
    Engine::Routine ScaleOut(bool deactivate);
    Engine::Routine Change(std::string text);

    Engine::RoutineHandle _animationRoutine;
};

} // namespace Vellgate::UI::Presentation
