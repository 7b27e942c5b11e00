/*
 * Presents a newly won robot on a celebration panel and holds the flow until the player continues.
 * InitializeType must first supply the robot service, which all instances share. ShouldShow
 * accepts only robot rewards, Init then arms the button, finds the robot and fills the panel, Flow
 * waits on _continue, and DoEnd removes the model. When the robot cannot be found, Init logs an
 * error and returns early, yet the button is already armed and the wait can still end.
 */
#include "ui/presentation/assignees/RobotCelebrationFlow.h"

#include "crew/IRobotData.h"
#include "crew/IRobotService.h"
#include "crew/RobotParameters.h"
#include "crew/abilities/EffectiveAbility.h"
#include "economy/Loot.h"
#include "economy/RobotLootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitUntil.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "onboarding/celebrations/CelebratedCharacter.h"
#include "onboarding/celebrations/CelebrationTexts.h"
#include "onboarding/celebrations/GeneralCelebrationFlow.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/LocalizedText.h"
#include "ui/presentation/IAssigneePresentation.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/UIAnimatable.h"
#include "ui/presentation/assignees/AssigneeStarDisplay.h"

namespace Vellgate::UI::Presentation {

using Onboarding::CelebratedCharacter;

namespace {
// A function-local static is built on first use, so it does not depend on the initialization order
// of other globals. It starts empty.
Engine::Provider<Crew::IRobotService>& SharedRobots() {
    static Engine::Provider<Crew::IRobotService> provider;
    return provider;
}

// Null for a missing payload, a missing reward, missing parameters or a reward of another kind;
// dynamic_cast of a null pointer simply yields null, so one check by the caller covers them all.
const Economy::RobotLootParameters* RobotKindOf(const Onboarding::PresentationObject* payload) {
    const Economy::LootParameters* kind = payload && payload->reward ? payload->reward->parameters() : nullptr;
    return dynamic_cast<const Economy::RobotLootParameters*>(kind);
}

void Align(Core::BaseLayout* layout) {
    if (layout) layout->Align();
}
} // namespace

RobotCelebrationFlow::RobotCelebrationFlow() = default;

// The tap subscription, the model pointer and the continue flag are not carried over, as they
// belong to a running celebration of the source object.
RobotCelebrationFlow::RobotCelebrationFlow(const RobotCelebrationFlow& other)
    : AbstractCelebrationFlowBase(other), _robotNameLabel(other._robotNameLabel), _powerLabel(other._powerLabel),
      _abilityPowerLabel(other._abilityPowerLabel), _abilityDescriptionLabel(other._abilityDescriptionLabel),
      _tapToContinueLabel(other._tapToContinueLabel), _robotImage(other._robotImage),
      _assigneeStarDisplay(other._assigneeStarDisplay), _powerLayout(other._powerLayout),
      _abilityHeaderLayout(other._abilityHeaderLayout), _blockLayouter(other._blockLayouter),
      _abilityIcon(other._abilityIcon), _tapToContinueButton(other._tapToContinueButton) {}

RobotCelebrationFlow::~RobotCelebrationFlow() = default;

// Replaces the provider for every instance, including existing ones, from their next Init on.
void RobotCelebrationFlow::InitializeType(Engine::Provider<Crew::IRobotService> robotServiceProvider) {
    SharedRobots() = std::move(robotServiceProvider);
}

// Leaves the provider empty, so a following Init with a robot reward takes the unknown-robot path.
void RobotCelebrationFlow::ResetForTests() { SharedRobots() = nullptr; }

// Uses the same test as Init, so a payload accepted here passes Init's kind check. It does not
// look up whether the service knows the robot.
bool RobotCelebrationFlow::ShouldShow(const Onboarding::PresentationObject& payload) {
    return RobotKindOf(&payload) != nullptr;
}

void RobotCelebrationFlow::Init(std::shared_ptr<Onboarding::PresentationObject> payload) {
    // Cleared before the button is armed, so a press left from an earlier run cannot end this one,
    // while a press after this point counts.
    _continue = false;
    _robotModel = nullptr;
    // The payload is moved away here; the code below must read _payload instead of the parameter.
    AbstractCelebrationFlowBase::Init(std::move(payload));
    // Armed first, so the button ends the flow whatever the panel shows.
    _tapSubscription = {};
    // The old subscription was dropped just before, so a repeated Init does not leave two
    // handlers, and a missing button leaves none.
    if (_tapToContinueButton)
        _tapSubscription = _tapToContinueButton->onClick().Subscribe([this] { CelebrationEndTap(); });
    if (_tapToContinueLabel) _tapToContinueLabel->setText(Onboarding::CelebrationTexts::Get(TapToContinueKey));
    const Economy::RobotLootParameters* kind = RobotKindOf(_payload.get());
    if (!kind) {
        // Looked up again as the general type, only to name the unexpected reward in the log.
        // Without a reward the message ends after the fixed text.
        const Economy::LootParameters* other = _payload && _payload->reward ? _payload->reward->parameters() : nullptr;
        CelebratedCharacter::LogError(std::string(NotRobotError) + (other ? other->ToString() : std::string()), this);
        return;
    }
    // The first pair of brackets fetches the provider to test whether it is set, the second calls
    // it. The local shared pointer keeps the service alive while its robot is used below.
    const std::shared_ptr<Crew::IRobotService> robots = SharedRobots() ? SharedRobots()() : nullptr;
    Crew::IRobotData* robot = nullptr;
    // Matches by id, not by pointer, and skips null entries. There is no early exit, so with
    // duplicate ids the last entry wins. Without a service or robot type the loop is skipped and
    // robot stays null.
    if (robots && kind->robotType())
        for (Crew::IRobotData* known : robots->GetRobots())
            if (known && known->id() == kind->robotType()->id()) robot = known;
    if (!robot) {
        CelebratedCharacter::LogError("The robot of " + kind->ToString() + " is not known; its panel is left out.",
                                      this);
        return;
    }
    if (_assigneeStarDisplay) {
        _assigneeStarDisplay->HideStarAsAvailable();
        _assigneeStarDisplay->SetMaxStarCount(robot->maxStars());
        // A robot with a maximum of 5 stars is shown with 0 of 5.
        _assigneeStarDisplay->SetStarCount(0);
    }
    if (_powerLabel) _powerLabel->setText(std::to_string(robot->missionPowerProvided()));
    Align(_powerLayout);
    // A robot without an ability leaves the ability icon, power and description as they were.
    if (const Crew::Abilities::EffectiveAbility* ability = robot->ability()) {
        if (_abilityIcon && ability->ability()) _abilityIcon->setSprite(ability->ability()->_icon);
        if (_abilityPowerLabel) _abilityPowerLabel->setText(ability->GetDisplayedEfficiency() + "%");
        Align(_abilityHeaderLayout);
        if (_abilityDescriptionLabel) {
            const Localization::IStrings* strings = Onboarding::GeneralCelebrationFlow::Strings();
            // Falls back to the key itself when no string table is available, so the description
            // still gets some text.
            const auto text = [strings](std::string_view key) {
                return strings ? Core::LocalizedText::Of(*strings, key) : std::string(key);
            };
            _abilityDescriptionLabel->setText(ability->GetDescription(text, robot));
        }
    }
    if (_robotNameLabel) _robotNameLabel->setText(robot->displayName());
    if (_robotImage) {
        // Emptied before a model is added, so repeated Inits do not stack models.
        _robotImage->Clear();
        const IAssigneePresentation* presentation = robot->presentation();
        // Each link may be missing: no presentation, no template or no instance leaves the image
        // empty and _robotModel null, as reset at the start.
        if (const UIAnimatable* model = presentation ? presentation->uiTemplate() : nullptr)
            if (Engine::SceneObject* instance =
                    _robotImage->InstantiateAndAddObject(*model->sceneObject(), &presentation->uiTransformSetup()))
                _robotModel = instance->GetComponent<UIAnimatable>();
    }
    if (_robotModel) _robotModel->PlayFreeIdleAnimation();
    // The enclosing block comes last, after the texts and inner layouts have their final content.
    Align(_blockLayouter);
}

// The wait condition reads the flag through this, so the object must outlive the routine.
Engine::Routine RobotCelebrationFlow::Flow() {
    // A press since Init ends it at once.
    if (!_continue) co_yield Engine::WaitUntil([this] { return _continue; });
}

void RobotCelebrationFlow::DoEnd() {
    AbstractCelebrationFlowBase::DoEnd();
    if (_robotImage) _robotImage->Clear();
    // The model belonged to the image that was just cleared, so the pointer must not be kept.
    _robotModel = nullptr;
}

// Remaps the same pointers that the copy constructor copies; one left out would make the clone
// write to the source's panel.
void RobotCelebrationFlow::OnCloned(const Engine::CloneMap& map) {
    AbstractCelebrationFlowBase::OnCloned(map);
    _robotNameLabel = map.Map(_robotNameLabel);
    _powerLabel = map.Map(_powerLabel);
    _abilityPowerLabel = map.Map(_abilityPowerLabel);
    _abilityDescriptionLabel = map.Map(_abilityDescriptionLabel);
    _tapToContinueLabel = map.Map(_tapToContinueLabel);
    _robotImage = map.Map(_robotImage);
    _assigneeStarDisplay = map.Map(_assigneeStarDisplay);
    _powerLayout = map.Map(_powerLayout);
    _abilityHeaderLayout = map.Map(_abilityHeaderLayout);
    _blockLayouter = map.Map(_blockLayouter);
    _abilityIcon = map.Map(_abilityIcon);
    _tapToContinueButton = map.Map(_tapToContinueButton);
}

// Besides the designer fields, this exposes InitializeType by name, so renaming it means changing
// the string and the member together.
void RobotCelebrationFlow::Reflect(Engine::TypeBuilder<RobotCelebrationFlow>& t) {
    t.Name("RobotCelebrationFlow")
        .Base<AbstractCelebrationFlowBase>()
        .Field("_robotNameLabel", &RobotCelebrationFlow::_robotNameLabel)
        .Field("_powerLabel", &RobotCelebrationFlow::_powerLabel)
        .Field("_abilityPowerLabel", &RobotCelebrationFlow::_abilityPowerLabel)
        .Field("_abilityDescriptionLabel", &RobotCelebrationFlow::_abilityDescriptionLabel)
        .Field("_tapToContinueLabel", &RobotCelebrationFlow::_tapToContinueLabel)
        .Field("_robotImage", &RobotCelebrationFlow::_robotImage)
        .Field("_assigneeStarDisplay", &RobotCelebrationFlow::_assigneeStarDisplay)
        .Field("_powerLayout", &RobotCelebrationFlow::_powerLayout)
        .Field("_abilityHeaderLayout", &RobotCelebrationFlow::_abilityHeaderLayout)
        .Field("_blockLayouter", &RobotCelebrationFlow::_blockLayouter)
        .Field("_abilityIcon", &RobotCelebrationFlow::_abilityIcon)
        .Field("_tapToContinueButton", &RobotCelebrationFlow::_tapToContinueButton)
        .Method("InitializeType", &RobotCelebrationFlow::InitializeType);
}

} // namespace Vellgate::UI::Presentation
