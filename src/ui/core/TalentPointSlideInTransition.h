#pragma once
// The talent-point slide-in's transition. Showing, in a routine on the
// global runner: up by the element's height over _animateUpDuration, the
// view's count-up to its end, back down over the same time, then F and R.
// Hiding jumps to the hidden position (the bottom inset and half the
// height below the edge) and reports at once. A new Animate does not stop
// an earlier routine. Valid on an element carrying the talent-point
// slide-in; the insets come from the class's provider (InitializeType).
//
// Fails: SkipTransition, GoToStart and GoToEnd throw NotSupportedError.

#include "engine/routines/Routine.h"
#include "engine/scene/Handle.h"
#include "ui/core/BaseTransition.h"
#include "ui/core/SafeAreaUtility.h"

namespace Vellgate::UI::Menu {
class TalentPointSlideIn;
}

namespace Vellgate::UI::Core {

class TalentPointSlideInTransition : public BaseTransition {
public:
    float _animateUpDuration = 0.0f;

    static void InitializeType(SafeAreaUtility::InsetsProvider safeAreaHelperProvider);
    static void ResetForTests();
    float startYPosition() const { return _startYPosition; }

    bool Validate(Engine::RectTransform& rectTransform) override;
    void Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                 std::function<void()> finished, bool forward) override;
    void SkipTransition(Engine::RectTransform& rectTransform) override;
    void GoToStart(Engine::RectTransform& rectTransform) override;
    void GoToEnd(Engine::RectTransform& rectTransform) override;

    static void Reflect(Engine::TypeBuilder<TalentPointSlideInTransition>& t);

private:
    Engine::Routine Show(Engine::RectTransform* rect, Engine::Handle<Menu::TalentPointSlideIn> view,
                         std::function<void()> readyForNext, std::function<void()> finished);

    Engine::Handle<Menu::TalentPointSlideIn> _talentPointSlideIn;
    float _startYPosition = 0.0f;
};

} // namespace Vellgate::UI::Core
