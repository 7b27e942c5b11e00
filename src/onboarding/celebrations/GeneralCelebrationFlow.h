#pragma once
// The standard celebration flow: after 0.2 s it scales the content
// module's header, subline, picture and amount in (each 0.2 s, 0.05 s once
// tapped), runs the flow's own ContentAnimation, fades the tap label in
// (unless _requiresUserInput hands that to the derived flow), then accepts
// taps: the first tap after that ends the flow. Earlier taps only quicken
// the reveal. PostFlowAnimation runs from then on until DoEnd stops it.
//
// The tap area of the template (_tapButton) is bound to Clicked.

#include "engine/base/Subscription.h"
#include "onboarding/AbstractCelebrationFlowBase.h"

namespace Engine {
class Button;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::UI::Menu {
class StatusBarManager;
}

namespace Vellgate::UI::Presentation {
class CelebrationContentModule;
struct TemplateTransformSetup;
} // namespace Vellgate::UI::Presentation

namespace Vellgate::Onboarding {

class GeneralCelebrationFlow : public AbstractCelebrationFlowBase {
public:
    static constexpr float StartDelay = 0.2f;

    GeneralCelebrationFlow();
    GeneralCelebrationFlow(const GeneralCelebrationFlow& other);
    ~GeneralCelebrationFlow() override;

    // Designer data.
    UI::Presentation::CelebrationContentModule* _celebrationContentModule = nullptr;
    bool _requiresUserInput = false;
    Engine::Button* _tapButton = nullptr;

    void Init(std::shared_ptr<PresentationObject> payload) override;
    bool ShouldShow(const PresentationObject&) override { return true; }
    void DoEnd() override;
    Engine::Routine Flow() override;

    // The model shown instead of the reward's own; none here.
    virtual const UI::Presentation::TemplateTransformSetup* overrideRenderObject() const { return nullptr; }
    // The flow's tap area.
    virtual void Clicked();
    void Tap() override { Clicked(); }
    bool isClicked() const { return _isClicked; }
    bool canClick() const { return _canClick; }

    // The views' status bar, or null where none is installed.
    static UI::Menu::StatusBarManager* StatusBar();
    // The views' text service, or null where none is installed.
    static const Localization::IStrings* Strings();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<GeneralCelebrationFlow>& t);

protected:
    void Awake() override;
    virtual Engine::Routine ContentAnimation();
    virtual Engine::Routine PostFlowAnimation();

    bool _canClick = false;
    bool _isClicked = false;
    Engine::RoutineHandle _postFlowRoutine;

private:
    Engine::Subscription _tapped;
};

} // namespace Vellgate::Onboarding
