#pragma once
// The celebration of a robot the player has just obtained (the flow a
// robot reward names): its name, its stars (none lit, up to its maximum),
// the mission power it provides, its ability's icon, efficiency (followed
// by "%") and description, its UI model in free idle, and a tap-to-continue
// button ("CelebrationModuleTapToContinue"). Init arms the button, so a
// press before Flow starts (the popup's first flow is live from the
// popup's opening) is remembered and the flow ends as soon as it starts.
// It pays nothing. Sits with the assignee elements because it shows the
// star display.
//
// Fails: a reward that is not a robot reward logs "Reward is not Robot,
// check the flow set on: " followed by the kind; the panel stays unfilled
// and ShouldShow keeps the flow from playing. A robot the robot service
// does not know (or no service) logs an error and leaves the panel
// unfilled; the button still ends the flow.

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "onboarding/AbstractCelebrationFlowBase.h"

#include <memory>

namespace Engine {
class Button;
class CloneMap;
class Image;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class IRobotService;
}
namespace Vellgate::UI::Core {
class BaseLayout;
}

namespace Vellgate::UI::Presentation {

class AssigneeStarDisplay;
class RenderedImage;
class UIAnimatable;

class RobotCelebrationFlow final : public Onboarding::AbstractCelebrationFlowBase {
public:
    static constexpr const char* NotRobotError = "Reward is not Robot, check the flow set on: ";
    static constexpr const char* TapToContinueKey = "CelebrationModuleTapToContinue";

    RobotCelebrationFlow();
    RobotCelebrationFlow(const RobotCelebrationFlow& other);
    ~RobotCelebrationFlow() override;

    // Designer data.
    Engine::Label* _robotNameLabel = nullptr;
    Engine::Label* _powerLabel = nullptr;
    Engine::Label* _abilityPowerLabel = nullptr;
    Engine::Label* _abilityDescriptionLabel = nullptr;
    Engine::Label* _tapToContinueLabel = nullptr;
    RenderedImage* _robotImage = nullptr;
    AssigneeStarDisplay* _assigneeStarDisplay = nullptr;
    Core::BaseLayout* _powerLayout = nullptr;
    Core::BaseLayout* _abilityHeaderLayout = nullptr;
    Core::BaseLayout* _blockLayouter = nullptr;
    Engine::Image* _abilityIcon = nullptr;
    Engine::Button* _tapToContinueButton = nullptr;

    void Init(std::shared_ptr<Onboarding::PresentationObject> payload) override;
    void DoEnd() override;
    bool ShouldShow(const Onboarding::PresentationObject& payload) override;
    Engine::Routine Flow() override;
    void Tap() override { CelebrationEndTap(); }

    // The tap-to-continue button's only listener once initialised.
    void CelebrationEndTap() { _continue = true; }
    bool continued() const { return _continue; }
    UIAnimatable* robotModel() const { return _robotModel; }

    static void InitializeType(Engine::Provider<Crew::IRobotService> robotServiceProvider);
    static void ResetForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<RobotCelebrationFlow>& t);

private:
    bool _continue = false;
    UIAnimatable* _robotModel = nullptr;
    Engine::Subscription _tapSubscription;
};

} // namespace Vellgate::UI::Presentation
