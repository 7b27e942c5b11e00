#pragma once
// The celebration after the player's very first run: one fixed character
// cheering under the title "CelebrationFirstRunTitle", then a tap hint
// ("CelebrationModuleTapToContinue"). Flow plays the character's big
// celebration and a tween sequence: 0.5 s, the headline grows from 0 to 1
// over 0.2 s (out-back, overshoot 1.7), taps count from then on, 1.5 s
// later the hint fades in over _tapToContinueFadeDuration. With the
// defaults taps count from 0.7 s (an earlier one is lost) and the hint is
// fully visible at 2.9 s. The first counted tap clears the model and ends
// the flow. It pays nothing.
//
// The tap area of the template (_tapButton) is bound to Tapped. A
// character the character data service does not know shows no model (an
// error is logged); the titles and the taps work as ever.

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "onboarding/AbstractCelebrationFlowBase.h"
#include "ui/presentation/TransformSetup.h"

#include <memory>

namespace Engine {
class Button;
class CanvasGroup;
class CloneMap;
class Label;
class Sequence;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class CharacterParameters;
class ICharacterDataService;
} // namespace Vellgate::Crew

namespace Vellgate::UI::Presentation {
class RenderedImage;
class UIAnimatable;
} // namespace Vellgate::UI::Presentation

namespace Vellgate::Onboarding {

class FirstRunCelebrationFlow final : public AbstractCelebrationFlowBase {
public:
    static constexpr const char* TitleKey = "CelebrationFirstRunTitle";
    static constexpr const char* TapToContinueKey = "CelebrationModuleTapToContinue";
    static constexpr float HeadlineDelay = 0.5f;
    static constexpr float HeadlineDuration = 0.2f;
    static constexpr float HintDelay = 1.5f;

    FirstRunCelebrationFlow();
    FirstRunCelebrationFlow(const FirstRunCelebrationFlow& other);
    ~FirstRunCelebrationFlow() override;

    // Designer data.
    Engine::Label* _headline = nullptr;
    Engine::Label* _tapToContinueText = nullptr;
    Crew::CharacterParameters* _character = nullptr;
    UI::Presentation::RenderedImage* _renderedImage = nullptr;
    UI::Presentation::TransformSetup _characterTransformSetup;
    Engine::CanvasGroup* _tapToContinueGroup = nullptr;
    float _tapToContinueFadeDuration = 0.7f;
    Engine::Button* _tapButton = nullptr;

    void Init(std::shared_ptr<PresentationObject> payload) override;
    bool ShouldShow(const PresentationObject&) override { return true; }
    void DoEnd() override;
    Engine::Routine Flow() override;
    void Tap() override { Tapped(); }

    // The flow's tap area.
    void Tapped();
    bool allowTap() const { return _allowTap; }
    bool tapped() const { return _tapped; }
    UI::Presentation::UIAnimatable* uiAnimatable() const { return _uiAnimatable; }

    static void InitializeType(Engine::Provider<Crew::ICharacterDataService> characterDataServiceProvider);
    static void ResetForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<FirstRunCelebrationFlow>& t);

protected:
    void Awake() override;

private:
    void KillSequence();

    bool _allowTap = false;
    bool _tapped = false;
    UI::Presentation::UIAnimatable* _uiAnimatable = nullptr;
    std::shared_ptr<Engine::Sequence> _sequence;
    Engine::Subscription _tapSubscription;
};

} // namespace Vellgate::Onboarding
