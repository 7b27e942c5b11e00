#pragma once
// The in-run feedback's transition, in a routine on the global runner:
// showing moves the body in (to 0.3 of its parent's height) and fades it in
// over InDuration, then widens the background band over WaitTime; hiding
// collapses the body vertically over OutDuration. Each reports F (the
// element already active when shown, inactive when hidden), then R; after
// a hide the body's scale is whole again. A new Animate stops the running
// routine, which then never reports. Skip and GoToEnd show the final look.
// Valid on an element with an in-run feedback view and its references.

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Handle.h"
#include "ui/core/BaseTransition.h"
#include "ui/core/SlideInDirection.h"

namespace Vellgate::UI::Core {

class TTTransitionReferences;

class TTIngameFeedBackTransition : public BaseTransition {
public:
    static constexpr float InDuration = 0.4f;
    static constexpr float OutDuration = 0.2f;
    static constexpr float WaitTime = 0.6f;

    bool Validate(Engine::RectTransform& rectTransform) override;
    void Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                 std::function<void()> finished, bool forward) override;
    void SkipTransition(Engine::RectTransform& rectTransform) override;
    void GoToStart(Engine::RectTransform& rectTransform) override;
    void GoToEnd(Engine::RectTransform& rectTransform) override;

    static void Reflect(Engine::TypeBuilder<TTIngameFeedBackTransition>& t);

private:
    Engine::Routine Run(bool forward, std::function<void()> readyForNext, std::function<void()> finished);
    void OutScaling(float p);
    void InPositionAndAlpha(float p);
    void BackgroundFlash(float p);

    Engine::Handle<TTTransitionReferences> _references;
    Engine::RoutineHandle _routine;
    LerpMethod _lerp = SineEaseInOut;
};

} // namespace Vellgate::UI::Core
