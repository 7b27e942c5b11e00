#pragma once
// The speech box of the tutorials: a titled text box with a pointer tip on
// its left or its right. It scales in (then plays its open sound), scales
// out, or swaps its text with an out-and-in animation (the tips change
// while it is closed); each call also has an instant form for skipped
// steps. The box's place is its anchored position at its first show plus
// the offset of each show (offsets never add up).
//
// Animated calls stop the running animation and return the new one (none
// when the box is not active in the hierarchy); instant forms leave a
// running animation alone and return the current handle: the caller stops
// it first. An instant hide leaves the box active at scale 0; an animated
// hide deactivates it at the end.

#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"
#include "ui/presentation/ShowSide.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class CloneMap;
class Label;
class RectTransform;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class IUISound;
}

namespace Vellgate::UI::Presentation {

class OnboardingDialogBox : public Engine::Behaviour {
public:
    // Designer data.
    Engine::SceneObject* _leftTip = nullptr;
    Engine::SceneObject* _rightTip = nullptr;
    Engine::Label* _title = nullptr;
    Engine::Label* _text = nullptr;
    float _scaleInDuration = 0.5f;
    Engine::Ease _scaleInEase = Engine::Ease::OutBack;
    float _scaleOutDuration = 0.5f;
    Engine::Ease _scaleOutEase = Engine::Ease::InBack;
    // A UI sound definition by name; empty: silent.
    std::string _openAudioDefinition;

    Engine::RoutineHandle ShowDialog(ShowSide side, const std::string& message, const std::string& title = "",
                                     bool instant = false, Engine::Vector2 offset = Engine::Vector2(0.0f));
    Engine::RoutineHandle ChangeDialog(ShowSide side, const std::string& message, const std::string& title = "",
                                       bool instant = false);
    Engine::RoutineHandle HideDialog(bool instant = false);
    void StopAnimation();
    void EnableTip(ShowSide side);
    Engine::RoutineHandle animationRoutine() const { return _animationRoutine; }

    static void Reflect(Engine::TypeBuilder<OnboardingDialogBox>& t);
    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::RectTransform* rect();
    void SetScale(float value);
    void Write(ShowSide side, const std::string& message, const std::string& title);
    Engine::Routine ScaleIn();
    Engine::Routine ScaleOut(bool deactivate);
    Engine::Routine Change(ShowSide side, std::string message, std::string title);

    Engine::RoutineHandle _animationRoutine;
    std::shared_ptr<Core::IUISound> _openAudioInstance;
    std::optional<Engine::Vector2> _startAnchoredPos;
    Engine::RectTransform* _rectTransform = nullptr;
};

} // namespace Vellgate::UI::Presentation
