#pragma once
// The season pass popup's guided tour: two guides point in turn at the
// free track (the first row's free reward), the XP bar and the premium
// track (the first row's premium reward), each with a dialog at (0, -127)
// waiting for a background tap without a time-out; the dark overlay fades
// in and out over 0.5 s; the save key is marked completed near the end.
//
// ShowOnboardingIfNeeded queues the 39 steps with the UI system's onboarding
// queue, unless the key is completed (so the tour runs once per player, also
// across restarts) or a sequence it built is still queued or running.
// Without a first row (a season with no tier) it shows nothing.
//
// The arrows are instantiated under their targets and destroyed when their
// dialog is dismissed.

#include "engine/scene/Behaviour.h"
#include "ui/presentation/TransformSetup.h"

#include <memory>

namespace Engine {
class CloneMap;
class RectTransform;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Crew {
class CharacterParameters;
}
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}
namespace Vellgate::UI::Core {
class IUISystem;
class OnboardingHandle;
} // namespace Vellgate::UI::Core

namespace Vellgate::LiveOps::Views {

class SeasonPassTierCell;

class SeasonPassPopupOnboarding : public Engine::Behaviour {
public:
    static constexpr float DialogOffsetY = -127.0f;
    static constexpr float OverlayFadeSeconds = 0.5f;

    SeasonPassPopupOnboarding() = default;
    // A copy (an instantiated template) takes the designer data only.
    SeasonPassPopupOnboarding(const SeasonPassPopupOnboarding& other)
        : Engine::Behaviour(other), _onboardingSaveKey(other._onboardingSaveKey), _xpBar(other._xpBar),
          _leftGuide(other._leftGuide), _leftGuideSetup(other._leftGuideSetup), _rightGuide(other._rightGuide),
          _rightGuideSetup(other._rightGuideSetup), _onScreenCelebrationRoot(other._onScreenCelebrationRoot),
          _onboardingArrowLeftSide(other._onboardingArrowLeftSide),
          _onboardingArrowRightSide(other._onboardingArrowRightSide),
          _onboardingArrowTopSide(other._onboardingArrowTopSide) {}

    // Designer data.
    Onboarding::OnboardingSaveKey* _onboardingSaveKey = nullptr;
    Engine::RectTransform* _xpBar = nullptr;
    Crew::CharacterParameters* _leftGuide = nullptr;
    UI::Presentation::TransformSetup _leftGuideSetup;
    Crew::CharacterParameters* _rightGuide = nullptr;
    UI::Presentation::TransformSetup _rightGuideSetup;
    Engine::RectTransform* _onScreenCelebrationRoot = nullptr;
    Engine::SceneObject* _onboardingArrowLeftSide = nullptr;
    Engine::SceneObject* _onboardingArrowRightSide = nullptr;
    Engine::SceneObject* _onboardingArrowTopSide = nullptr;

    void ShowOnboardingIfNeeded(SeasonPassTierCell* firstCell, UI::Core::IUISystem& uiSystem,
                                const Localization::IStrings& strings);
    // The sequence queued and not yet finished, or null.
    const std::shared_ptr<UI::Core::OnboardingHandle>& onboardingSequence() const { return _onboardingSequence; }
    int lastStepCount() const { return _lastStepCount; }
    Engine::SceneObject* arrowInstance() const { return _arrowInstance; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SeasonPassPopupOnboarding>& t);

private:
    void ShowArrow(Engine::SceneObject* arrowTemplate, Engine::RectTransform* under);
    void DestroyArrow();

    Engine::SceneObject* _arrowInstance = nullptr;
    std::shared_ptr<UI::Core::OnboardingHandle> _onboardingSequence;
    int _lastStepCount = 0;
};

} // namespace Vellgate::LiveOps::Views
