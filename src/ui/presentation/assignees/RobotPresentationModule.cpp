/*
 * Keeps the robot screen in step with one selected robot. The constructor listens to the card
 * panel and initialises the elements; SetActive fills the cards and picks a first robot if none is
 * selected. Selections, activation and successful level-ups all end in UpdateVisuals, which
 * rebuilds the model only when needed and then redraws title, stars, ability, power and the offer.
 * A press on the offer runs TryLevelUpRobot, whose success passes through LevelUpReaction back
 * into UpdateVisuals. InitializeType has to run before a module is constructed, because the shared
 * providers are read only in the constructor.
 */
#include "ui/presentation/assignees/RobotPresentationModule.h"

#include "analytics/IRobotAnalytics.h"
#include "core/logging/Log.h"
#include "crew/RobotEvolutionLevel.h"
#include "crew/abilities/EffectiveAbility.h"
#include "crew/robots/RobotData.h"
#include "economy/PurchaseHandler.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "hideout/RobotRoom.h"
#include "hideout/RoomEffectsStateKey.h"
#include "liveops/progression/IPiggyBankService.h"
#include "localization/StringID.h"
#include "ui/core/IUISound.h"
#include "ui/core/IUISystem.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/Widget.h"
#include "ui/presentation/AssigneeMaterials.h"
#include "ui/presentation/IAssigneePresentation.h"
#include "ui/presentation/TransformSetup.h"
#include "ui/presentation/UIAnimatable.h"
#include "ui/presentation/assignees/AssigneeSelectionCardsPanel.h"
#include "ui/presentation/assignees/AssigneeStarDisplay.h"
#include "ui/presentation/assignees/CrewPageParts.h"
#include "ui/presentation/assignees/LevelUpElementAssignee.h"
#include "ui/presentation/assignees/PowerElement.h"
#include "ui/presentation/assignees/TitleWithLevelElement.h"

#include <utility>

namespace Vellgate::UI::Presentation {

using Crew::Robots::RobotData;

namespace {
// Shared by all modules. A module resolves these once while it is constructed, so providers
// replaced later do not reach modules that already exist.
struct RobotModuleProviders {
    Engine::Provider<Economy::PurchaseHandler> purchaseHandler;
    Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBank;
    Engine::Provider<Hideout::RobotRoom> robotRoom;
};
// The function-local static is built on first use, so it does not depend on the initialisation
// order of other globals.
RobotModuleProviders& RobotModuleShared() {
    static RobotModuleProviders providers;
    return providers;
}
// An unset provider gives null, which callers must accept. The raw pointer does not keep the
// service alive, so something else has to own it for as long as the module uses it.
template <class T>
T* ProvidedBy(const Engine::Provider<T>& provider) {
    return provider ? provider().get() : nullptr;
}
} // namespace

void RobotPresentationModule::InitializeType(Engine::Provider<Economy::PurchaseHandler> purchaseHandler,
                                             Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBank,
                                             Engine::Provider<Hideout::RobotRoom> robotRoom) {
    RobotModuleShared() = {std::move(purchaseHandler), std::move(piggyBank), std::move(robotRoom)};
}

// Modules constructed after this get null for the purchase handler, the piggy bank and the room.
void RobotPresentationModule::ResetTypeForTests() { RobotModuleShared() = {}; }

// The level-up effects key is not remapped and keeps pointing at the same object as the source. A
// new pointer to a part of the template needs its own line here, or the copy would go on driving
// the source's part.
void RobotPresentationModule::Payload::Remap(const Engine::CloneMap& map) {
    selectionCardPanel = map.Map(selectionCardPanel);
    inputBlocker = map.Map(inputBlocker);
    upgradeToLevelUpPanel = map.Map(upgradeToLevelUpPanel);
    _titleWithLevelElement = map.Map(_titleWithLevelElement);
    starsDisplay = map.Map(starsDisplay);
    levelUpElement = map.Map(levelUpElement);
    powerElement = map.Map(powerElement);
    abilityElement = map.Map(abilityElement);
}

// The registered names are plain text, so renaming a member in C++ does not rename its field here.
void RobotPresentationModule::Payload::Reflect(Engine::TypeBuilder<Payload>& t) {
    t.Name("RobotPresentationModulePayload")
        .Field("selectionCardPanel", &Payload::selectionCardPanel)
        .Field("inputBlocker", &Payload::inputBlocker)
        .Field("upgradeToLevelUpPanel", &Payload::upgradeToLevelUpPanel)
        .Field("levelUpEffectsKey", &Payload::levelUpEffectsKey)
        .Field("levelUpAudioDefinition", &Payload::levelUpAudioDefinition)
        .Field("_titleWithLevelElement", &Payload::_titleWithLevelElement)
        .Field("starsDisplay", &Payload::starsDisplay)
        .Field("levelUpElement", &Payload::levelUpElement)
        .Field("powerElement", &Payload::powerElement)
        .Field("abilityElement", &Payload::abilityElement);
}

// Every part and service may be null, and each is checked before use. Elements that need texts are
// initialised only when strings are present.
RobotPresentationModule::RobotPresentationModule(Payload payload, Services services)
    : _payload(std::move(payload)), _services(services),
      _log(Vellgate::Core::Logging::Log::Create("RobotPresentationModule")) {
    // The handler captures this, which holds because the module cannot be copied or moved. Unload
    // drops the subscription.
    if (_payload.selectionCardPanel)
        _assigneeSelected = _payload.selectionCardPanel->assigneeSelected().Subscribe(
            [this](Crew::IAssigneeStats& stats) { OnAssigneeSelected(stats); });
    _robotRoom = ProvidedBy(RobotModuleShared().robotRoom);
    if (_services.uiSystem && !_payload.levelUpAudioDefinition.empty())
        _levelUpAudioInstance = _services.uiSystem->CreateSound(_payload.levelUpAudioDefinition);
    if (_services.strings) {
        if (_payload._titleWithLevelElement) _payload._titleWithLevelElement->Init(*_services.strings);
        // The element takes texts, UI system and wallet by reference, so all three must exist. The
        // purchase handler and the piggy bank go in as pointers and may be null.
        if (_payload.levelUpElement && _services.uiSystem && _services.wallet)
            _payload.levelUpElement->Init(*_services.strings, *_services.uiSystem, *_services.wallet,
                                          ProvidedBy(RobotModuleShared().purchaseHandler),
                                          ProvidedBy(RobotModuleShared().piggyBank));
        if (_payload.powerElement) _payload.powerElement->Init(*_services.strings);
        if (_payload.abilityElement) _payload.abilityElement->Init(*_services.strings);
    }
    if (_payload.levelUpElement) _payload.levelUpElement->SetActiveTokenFooter(false);
}

// Defined here because the header only forward-declares IUISound, and destroying the unique_ptr
// needs the complete type.
RobotPresentationModule::~RobotPresentationModule() = default;

void RobotPresentationModule::SetSoundForTests(std::unique_ptr<Core::IUISound> levelUp) {
    _levelUpAudioInstance = std::move(levelUp);
}

// Disabling only switches the card panel off. The selected robot and its model stay, so the next
// activation goes on with the same selection.
void RobotPresentationModule::SetActive(bool enabled, std::vector<RobotData*> unlockedRobots) {
    _unlockedRobots = std::move(unlockedRobots);
    AssigneeSelectionCardsPanel* panel = _payload.selectionCardPanel;
    if (!enabled) {
        if (panel) panel->setEnabled(false);
        return;
    }
    if (panel) {
        panel->setEnabled(true);
        // The panel takes the stats interface, so the robot pointers are converted into a second
        // vector; the robots themselves are not copied.
        std::vector<Crew::IAssigneeStats*> assignees(_unlockedRobots.begin(), _unlockedRobots.end());
        panel->GenerateAssignees(assignees);
        // The cards hold no models yet: nothing to hold still.
    }
    // Runs after the cards are generated, since the first robot is picked from the panel.
    if (!_selectedRobotData) SelectFirst(true);
    UpdateVisuals(true);
}

void RobotPresentationModule::SelectFirst(bool skipAnimation) {
    if (!_payload.selectionCardPanel) return;
    Crew::IAssigneeStats* first = nullptr;
    // If nothing can be selected, the previous selection stays. If the first card is not a robot,
    // the cast makes the selection null and UpdateVisuals then shows the empty state.
    if (_payload.selectionCardPanel->TrySelectFirst(skipAnimation, first))
        _selectedRobotData = dynamic_cast<RobotData*>(first);
}

// An assignee that is not a robot leaves the selection as it was. Only the selected robot's card
// is refreshed, not the whole panel.
void RobotPresentationModule::OnAssigneeSelected(Crew::IAssigneeStats& stats) {
    if (auto* robot = dynamic_cast<RobotData*>(&stats)) _selectedRobotData = robot;
    UpdateVisuals(false);
}

// Looks up the room level for one star more than the robot has and adds one to the result. With 3
// stars the lookup is for 4; a result of 2 gives 3, and a result of -1 would give 0. Without a
// room the answer is 0 as well.
int RobotPresentationModule::RoomLevelNeededForNextStar(const RobotData& robot) const {
    if (!_robotRoom) return 0;
    return 1 + _robotRoom->GetRoomLevelForStars(robot.stars() + 1);
}

// Redraws everything from the selected robot's current data, so it can be called after any change.
// The refreshAll flag only decides whether all cards or just this robot's card are refreshed.
void RobotPresentationModule::UpdateVisuals(bool refreshAll) {
    RobotData* robot = _selectedRobotData;
    const bool selected = robot != nullptr;
    if (_payload._titleWithLevelElement) _payload._titleWithLevelElement->sceneObject()->SetActive(selected);
    if (_payload.abilityElement) _payload.abilityElement->SetActive(selected);
    if (_payload.powerElement) _payload.powerElement->SetActive(selected);
    // With no selection the old model is destroyed and both the offer and the room panel are
    // hidden.
    if (!robot) {
        CreateModel(nullptr);
        if (_payload.levelUpElement) _payload.levelUpElement->Hide();
        if (_payload.upgradeToLevelUpPanel) _payload.upgradeToLevelUpPanel->Hide();
        _lastSelectedRobotData = nullptr;
        return;
    }
    if (_payload.upgradeToLevelUpPanel) _payload.upgradeToLevelUpPanel->Hide();
    // Keeps the model when the same robot is drawn again, so its running animation is not cut off.
    // A robot that has no model yet gets another attempt on each call.
    if (robot != _lastSelectedRobotData || !_robotInstance) CreateModel(robot);
    if (_payload._titleWithLevelElement)
        _payload._titleWithLevelElement->Setup(robot->displayName(), robot->robotLevel().value_or(0),
                                               robot->maxLevel());
    if (_payload.starsDisplay) {
        _payload.starsDisplay->SetMaxStarCount(robot->maxStars());
        _payload.starsDisplay->SetStarCount(robot->stars());
    }
    if (_payload.levelUpElement) _payload.levelUpElement->Setup(robot);
    const bool away = robot->currentAssignment() != nullptr;
    // Must follow CreateModel, because the material is put on the renderers of the current model.
    SetAppearance(away ? AssigneeUIAppearanceState::Unavailable : AssigneeUIAppearanceState::Normal);
    ShowAbility(*robot);

    // A next level means a price and a power preview. Without one, the robot is either capped
    // below its maximum stars, which brings up the room panel, or fully upgraded. For example, 3
    // of 5 stars and no next level shows the room panel, while 5 of 5 shows the fully upgraded
    // state.
    if (const Crew::RobotEvolutionLevel* next = robot->nextLevel()) {
        if (!away && _payload.levelUpElement) {
            _payload.levelUpElement->Show();
            const std::string purchaseName =
                _services.strings
                    ? Core::LocalizedText::Of(*_services.strings, Localization::StringID::AssigneeStatusLevelUp)
                    : std::string(Localization::StringID::AssigneeStatusLevelUp);
            // The button calls TryLevelUpRobot, which reads the selection at the time of the
            // press. A missing cost becomes an empty price list.
            _payload.levelUpElement->SetUpgrade(
                robot->GetCostToLevelUp().value_or(std::vector<Economy::CurrencyItem>{}), [this] { TryLevelUpRobot(); },
                purchaseName, false);
        }
        if (_payload.powerElement) _payload.powerElement->Setup(robot->missionPowerProvided(), next->_missionPower);
    } else {
        // Comes after ShowAbility, so without a next level the available star ends up hidden
        // whatever was set there.
        if (_payload.starsDisplay) _payload.starsDisplay->HideStarAsAvailable();
        if (robot->stars() < robot->maxStars()) {
            if (_payload.levelUpElement) _payload.levelUpElement->Hide();
            if (_payload.upgradeToLevelUpPanel)
                _payload.upgradeToLevelUpPanel->Show(RoomLevelNeededForNextStar(*robot));
        } else {
            if (!away && _payload.levelUpElement) {
                _payload.levelUpElement->Show();
                _payload.levelUpElement->SetFullyUpgraded();
            }
            if (_payload.upgradeToLevelUpPanel) _payload.upgradeToLevelUpPanel->Hide();
        }
        if (_payload.powerElement) _payload.powerElement->Setup(robot->missionPowerProvided());
    }
    if (_payload.selectionCardPanel) {
        if (refreshAll) _payload.selectionCardPanel->RefreshSelectionCards();
        else _payload.selectionCardPanel->RefreshSelectionCard(*robot);
    }
    _lastSelectedRobotData = robot;
}

// The ability's next efficiency is previewed only when the next level brings a star; otherwise
// just the current value is shown.
void RobotPresentationModule::ShowAbility(const RobotData& robot) {
    const Crew::Abilities::EffectiveAbility* ability = robot.ability();
    std::string icon;
    std::string description;
    // Without an ability the icon and description stay empty and the efficiency is 0. The inner
    // ability is checked separately, because icon and description come from it while the
    // efficiency does not.
    if (ability && ability->ability()) {
        icon = ability->ability()->_icon;
        // Without strings the key itself is used as the text.
        const auto text = [this](std::string_view key) {
            return _services.strings ? Core::LocalizedText::Of(*_services.strings, key) : std::string(key);
        };
        description = ability->GetDescription(text, &robot);
    }
    const float efficiency = ability ? ability->efficiency() : 0.0f;
    if (robot.giveStarNextLevel()) {
        const Crew::Abilities::EffectiveAbility* next = robot.nextAbility();
        if (_payload.abilityElement)
            _payload.abilityElement->Setup(icon, efficiency,
                                           next ? std::optional<float>(next->efficiency()) : std::nullopt, description);
        if (_payload.starsDisplay) {
            // The star is offered only if the robot can level up now. The current count is passed,
            // so a robot with 2 stars passes 2.
            if (robot.canLevelUp()) _payload.starsDisplay->ShowStarAsAvailable(robot.stars());
            else _payload.starsDisplay->HideStarAsAvailable();
        }
    } else {
        if (_payload.starsDisplay) _payload.starsDisplay->HideStarAsAvailable();
        if (_payload.abilityElement) _payload.abilityElement->Setup(icon, efficiency, std::nullopt, description);
    }
}

// Destroys the old model first and clears the pointer, so an early return leaves no dangling model
// behind. Passing null is how the caller removes the model.
void RobotPresentationModule::CreateModel(RobotData* robot) {
    if (_robotInstance) Engine::Object::Destroy(_robotInstance->sceneObject());
    _robotInstance = nullptr;
    IAssigneePresentation* presentation = robot ? robot->presentation() : nullptr;
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!presentation || !presentation->uiTemplate() || !scenes) return;
    _robotInstance = scenes->Instantiate(*presentation->uiTemplate(), robotAnchor);
    _robotInstance->PlaySteadyIdleAnimation();
    presentation->inWorldTransformSetup().ApplyTo(*_robotInstance->transform());
}

// The state is stored before the early returns, so appearanceState() is right even when there is
// no model to repaint.
void RobotPresentationModule::SetAppearance(AssigneeUIAppearanceState state) {
    _appearanceState = state;
    if (!_robotInstance || !_selectedRobotData) return;
    IAssigneePresentation* presentation = _selectedRobotData->presentation();
    if (!presentation) return;
    std::shared_ptr<Engine::Material> material = presentation->defaultMaterial();
    if (state == AssigneeUIAppearanceState::Unavailable)
        material =
            presentation->assigneeMaterials() ? presentation->assigneeMaterials()->unavailableModelMaterial() : nullptr;
    // A robot without a material of its own for this state keeps its model's.
    if (!material) return;
    std::vector<Engine::MeshRenderer*> renderers;
    _robotInstance->sceneObject()->GetComponentsInChildren(renderers, true);
    // Every renderer found under the model gets the same material, whatever it had before.
    for (Engine::MeshRenderer* renderer : renderers)
        renderer->setSharedMaterial(material);
}

void RobotPresentationModule::TryLevelUpRobot() {
    RobotData* robot = _selectedRobotData;
    if (!robot) return;
    // Read before the attempt, because a successful level-up can change it: 2 before and 3 after
    // counts as a new star, 2 and 2 does not.
    const int starsBefore = robot->stars();
    std::optional<std::vector<Economy::CurrencyItem>> cost;
    if (robot->TryLevelUp(cost)) {
        if (_services.robotAnalytics) _services.robotAnalytics->LogRobotUpgraded(robot->id(), robot->level());
        LevelUpReaction(robot->stars() != starsBefore);
        return;
    }
    // The not-enough-currency prompt needs both a next level and a cost filled in by the attempt;
    // any other failure ends quietly.
    if (robot->hasNextLevel() && cost && _services.uiSystem)
        _services.uiSystem->HandleNotEnoughCurrency(
            *cost, _payload.levelUpElement ? _payload.levelUpElement->buttonRectTransform() : nullptr);
}

// Runs after the robot's data has changed, so nextLevel() is already the level after the one just
// reached. A robot raised from 4 to 5 previews level 6, and one with nothing further hides the
// preview.
void RobotPresentationModule::LevelUpReaction(bool newStar) {
    RobotData* robot = _selectedRobotData;
    if (_robotRoom && _payload.levelUpEffectsKey)
        _robotRoom->effectsStateMachine().TriggerOnce(_payload.levelUpEffectsKey);
    if (_robotInstance) _robotInstance->PlaySmallCelebrationAnimation(false);
    if (_payload.powerElement && robot) {
        if (const Crew::RobotEvolutionLevel* next = robot->nextLevel())
            _payload.powerElement->StartCountUpAndUpdatePower(next->_missionPower);
        else _payload.powerElement->StartCountUpAndHideNext();
    }
    if (newStar && _payload.abilityElement) _payload.abilityElement->CountUp();
    if (_payload._titleWithLevelElement) _payload._titleWithLevelElement->BounceCurrentLevel();
    // The robot is the same as before, so its existing model is kept and the celebration started
    // above is not lost to a rebuild.
    UpdateVisuals(true);
    if (_levelUpAudioInstance) _levelUpAudioInstance->Play();
}

void RobotPresentationModule::Unload() {
    // Assigning an empty subscription ends the listening, so card selections no longer reach this
    // module.
    _assigneeSelected = {};
    if (_payload.selectionCardPanel) _payload.selectionCardPanel->setEnabled(false);
    if (_payload.upgradeToLevelUpPanel) _payload.upgradeToLevelUpPanel->Unload();
}

void MissionBanner::Reflect(Engine::TypeBuilder<MissionBanner>& t) {
    t.Name("MissionBanner").Base<Engine::Behaviour>();
}

} // namespace Vellgate::UI::Presentation
