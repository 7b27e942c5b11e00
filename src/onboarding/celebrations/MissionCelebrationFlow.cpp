/*
 * Fills the mission popup with its assignees' models and its rewards, then keeps the models
 * cheering. Init empties and hides the slots, places the models, fills the loot elements and hands
 * over to the general flow last, when the content is complete. ShowAssignees collects the
 * animatable models in one list, which PostFlowAnimation walks for as long as it runs. The bonus
 * service is reached through a static provider and affects the colour of the amounts, not their
 * values.
 */
#include "onboarding/celebrations/MissionCelebrationFlow.h"

#include "crew/CharacterData.h"
#include "crew/IBonusEffectService.h"
#include "crew/IRobotData.h"
#include "crew/MissionRewardBonusEffect.h"
#include "crew/robots/RobotModel.h"
#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "engine/animation/PositionConstraint.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "hideout/missions/MissionAssignmentLoot.h"
#include "onboarding/celebrations/CelebratedCharacter.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/presentation/IAssigneePresentation.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/UIAnimatable.h"

#include <string>

namespace Vellgate::Onboarding {

namespace {

// Empty until InitializeType sets it; Init then treats the bonus as inactive and uses the regular
// colour.
Engine::Provider<Crew::IBonusEffectService>& BonusEffects() {
    static Engine::Provider<Crew::IBonusEffectService> provider;
    return provider;
}

// Accepts null, so a slot or picture the designer left unassigned is skipped.
void SetActive(Engine::Component* part, bool active) {
    if (part && part->sceneObject()) part->sceneObject()->SetActive(active);
}

bool IsRobot(const Hideout::IAssignee* assignee) { return dynamic_cast<const Crew::IRobotData*>(assignee) != nullptr; }

// The model an assignee is drawn with and where it stands in its slot
// (null: the template's own placement).
struct AssigneeModel {
    const Engine::SceneObject* model = nullptr;
    const UI::Presentation::TransformSetup* setup = nullptr;
};

// Tries the assignee's presentation first, as it also brings a placement. If any link of that
// chain is null, it falls through to the character's own template, and an assignee with neither
// gives an empty model.
AssigneeModel ModelOf(const Hideout::IAssignee* assignee) {
    if (const auto* stats = dynamic_cast<const Crew::IAssigneeStats*>(assignee))
        if (const UI::Presentation::IAssigneePresentation* presentation = stats->presentation())
            if (const UI::Presentation::UIAnimatable* model = presentation->uiTemplate())
                return {model->sceneObject(), &presentation->uiTransformSetup()};
    if (const auto* character = dynamic_cast<const Crew::CharacterData*>(assignee))
        return {character->uiTemplate(), nullptr};
    return {};
}

} // namespace

void MissionCelebrationLootElement::SetActive(bool active) {
    if (_sceneObject) _sceneObject->SetActive(active);
}

// The amount and colour are set before the kind is looked at, so loot without a kind still shows
// its number.
void MissionCelebrationLootElement::SetLoot(const Economy::Loot& loot, UI::Core::ColorAsset* amountColor) {
    if (_amountText) _amountText->setText(Engine::Format("{0}", loot.amount()));
    if (_amountColorSetter) _amountColorSetter->setColor(amountColor);
    const Economy::LootParameters* kind = loot.parameters();
    if (!kind) return;
    const std::string icon = kind->icon();
    const std::string big = kind->iconBig();
    // One icon name is enough to choose the image; the big one wins when both are set. The UI
    // model is used only when both names are empty.
    if (!icon.empty() || !big.empty()) {
        if (_image) {
            _image->setSprite(big.empty() ? icon : big);
            // Qualified because the member SetActive(bool) hides the free function of the same
            // name inside this class.
            Onboarding::SetActive(_image, true);
        }
        // Image and render image exclude each other, so the one not used is switched off in case
        // an earlier loot had shown it.
        Onboarding::SetActive(_renderImage, false);
    } else if (kind->uiTemplate()) {
        if (_renderImage) {
            // Emptied first, so that the model of a previous showing does not remain beside the
            // new one.
            _renderImage->Clear();
            _renderImage->InstantiateAndAddObject(*kind->uiTemplate(), &kind->uiTemplateTransform());
            Onboarding::SetActive(_renderImage, true);
        }
        Onboarding::SetActive(_image, false);
    }
}

void MissionCelebrationLootElement::Map(const Engine::CloneMap& map) {
    _sceneObject = map.Map(_sceneObject);
    _image = map.Map(_image);
    _renderImage = map.Map(_renderImage);
    _amountText = map.Map(_amountText);
    _amountColorSetter = map.Map(_amountColorSetter);
}

void MissionCelebrationLootElement::Reflect(Engine::TypeBuilder<MissionCelebrationLootElement>& t) {
    t.Name("MissionCelebrationLootElement")
        .Field("_sceneObject", &MissionCelebrationLootElement::_sceneObject)
        .Field("_image", &MissionCelebrationLootElement::_image)
        .Field("_renderImage", &MissionCelebrationLootElement::_renderImage)
        .Field("_amountText", &MissionCelebrationLootElement::_amountText)
        .Field("_amountColorSetter", &MissionCelebrationLootElement::_amountColorSetter);
}

MissionCelebrationFlow::MissionCelebrationFlow() = default;

// Leaves out the list of animatables, since those belong to models created for the source; a copy
// gets its own at its Init. The loot elements are copied with pointers to the source's parts,
// which OnCloned then maps.
MissionCelebrationFlow::MissionCelebrationFlow(const MissionCelebrationFlow& other)
    : GeneralCelebrationFlow(other), _lootElements(other._lootElements), _lootLayout(other._lootLayout),
      _largeAssigneeRenders(other._largeAssigneeRenders), _smallAssigneeRenders(other._smallAssigneeRenders),
      _mediumAssigneeRenders(other._mediumAssigneeRenders),
      _mediumSmallAssigneeRenders(other._mediumSmallAssigneeRenders), _regularAmountColor(other._regularAmountColor),
      _modifiedAmountColor(other._modifiedAmountColor) {}

MissionCelebrationFlow::~MissionCelebrationFlow() = default;

void MissionCelebrationFlow::InitializeType(Engine::Provider<Crew::IBonusEffectService> bonusEffectServiceProvider) {
    BonusEffects() = std::move(bonusEffectServiceProvider);
}

void MissionCelebrationFlow::ResetForTests() { BonusEffects() = nullptr; }

void MissionCelebrationFlow::ClearRenders() {
    for (UI::Presentation::RenderedImage* render : _smallAssigneeRenders)
        if (render) render->Clear();
    for (UI::Presentation::RenderedImage* render : _largeAssigneeRenders)
        if (render) render->Clear();
}

void MissionCelebrationFlow::ShowAssignees() {
    // The reward is reached through _payload, so Init must store the payload before calling this.
    const auto* loot =
        _payload ? dynamic_cast<const Hideout::Missions::MissionAssignmentLoot*>(_payload->reward.get()) : nullptr;
    if (!loot) {
        CelebratedCharacter::LogError("The mission celebration's reward carries no assignees.", this);
        return;
    }
    // Crew first, robots last, each group in its own order.
    std::vector<Hideout::IAssignee*> ordered;
    for (Hideout::IAssignee* assignee : loot->assignees)
        if (assignee && !IsRobot(assignee)) ordered.push_back(assignee);
    for (Hideout::IAssignee* assignee : loot->assignees)
        if (assignee && IsRobot(assignee)) ordered.push_back(assignee);
    // Two assignees use the medium arrays, any other number the large and small ones. For crew A
    // and B with robot R the places are large 0, large 1 and small 2; for A with R they are medium
    // 0 and medium-small 1.
    const bool pair = ordered.size() == 2;
    const auto& crewSlots = pair ? _mediumAssigneeRenders : _largeAssigneeRenders;
    const auto& otherSlots = pair ? _mediumSmallAssigneeRenders : _smallAssigneeRenders;
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        const bool crew = !IsRobot(ordered[i]);
        const auto& slots = crew ? crewSlots : otherSlots;
        // The index is the place in the whole order and not within the group, so a robot that
        // follows two crew members needs a third slot in its array.
        UI::Presentation::RenderedImage* slot = i < slots.size() ? slots[i] : nullptr;
        if (!slot) {
            CelebratedCharacter::LogError("The mission celebration has no model slot " + std::to_string(i) +
                                              " for assignee " + ordered[i]->assigneeId(),
                                          this);
            // Skips this assignee alone; the remaining ones are still placed.
            continue;
        }
        SetActive(slot, true);
        const AssigneeModel shown = ModelOf(ordered[i]);
        // The slot is already active at this point, so an assignee without a model leaves it
        // switched on but adds nothing to it.
        if (!shown.model) continue;
        Engine::SceneObject* instance = slot->InstantiateAndAddObject(*shown.model, shown.setup);
        if (auto* animatable = instance ? instance->GetComponent<UI::Presentation::UIAnimatable>() : nullptr) {
            // A model without a UIAnimatable component is still shown, but it plays no celebration
            // and takes no turn in the later cheering.
            _assigneeAnimatables.push_back(animatable);
            animatable->PlayBigCelebrationAnimation();
        }
    }
    for (UI::Presentation::UIAnimatable* animatable : _assigneeAnimatables)
        if (auto* robot = dynamic_cast<Crew::Robots::RobotUIAnimation*>(animatable))
            if (Engine::PositionConstraint* shadow = robot->shadowConstraint()) SetActive(shadow, true);
}

void MissionCelebrationFlow::Init(std::shared_ptr<PresentationObject> payload) {
    // Stored ahead of the base Init because ShowAssignees reads it. The stored pointer also keeps
    // the payload alive while the reward list below is referenced.
    _payload = payload;
    _assigneeAnimatables.clear();
    ClearRenders();
    // Hides all four arrays, since the number of assignees may differ from the last showing and
    // select other slots.
    for (const auto* slots :
         {&_largeAssigneeRenders, &_smallAssigneeRenders, &_mediumAssigneeRenders, &_mediumSmallAssigneeRenders})
        for (UI::Presentation::RenderedImage* render : *slots)
            SetActive(render, false);
    ShowAssignees();

    // Asked at each showing and not kept.
    const std::shared_ptr<Crew::IBonusEffectService> effects = BonusEffects() ? BonusEffects()() : nullptr;
    const bool modified = effects && effects->IsEffectActive<Crew::MissionRewardBonusEffect>();
    UI::Core::ColorAsset* amountColor = modified ? _modifiedAmountColor : _regularAmountColor;
    // Static, so that the reference below stays valid when the payload has no reward list.
    static const std::vector<std::shared_ptr<const Economy::Loot>> none;
    const auto& rewards = payload && payload->subRewards ? *payload->subRewards : none;
    for (std::size_t j = 0; j < _lootElements.size(); ++j) {
        MissionCelebrationLootElement& element = _lootElements[j];
        // Rewards keep their index: a null at place 1 hides element 1, and the reward at place 2
        // still goes to element 2.
        const bool listed = j < rewards.size() && rewards[j];
        element.SetActive(listed);
        if (listed) element.SetLoot(*rewards[j], amountColor);
    }
    // Aligned after the loop, once it is settled which elements are active.
    if (_lootLayout) _lootLayout->Align();
    // The payload is moved from here, so this has to stay the last use of it.
    GeneralCelebrationFlow::Init(std::move(payload));
}

Engine::Routine MissionCelebrationFlow::PostFlowAnimation() {
    // Endless by design of the loop; the pause at its head yields even when the list is empty, so
    // the routine cannot spin without giving up control. With two models the cheers fall at 5 s
    // and 8 s, and the next round starts at 16 s (8 + 3 + 5).
    for (;;) {
        co_yield Engine::WaitForSeconds(CheerPause);
        for (std::size_t i = 0; i < _assigneeAnimatables.size(); ++i) {
            _assigneeAnimatables[i]->PlaySmallCelebrationAnimation(false);
            co_yield Engine::WaitForSeconds(CheerInterval);
        }
    }
}

void MissionCelebrationFlow::DoEnd() {
    GeneralCelebrationFlow::DoEnd();
    // Runs after the general flow has ended.
    ClearRenders();
}

void MissionCelebrationFlow::OnCloned(const Engine::CloneMap& map) {
    GeneralCelebrationFlow::OnCloned(map);
    for (MissionCelebrationLootElement& element : _lootElements)
        element.Map(map);
    _lootLayout = map.Map(_lootLayout);
    for (auto* slots :
         {&_largeAssigneeRenders, &_smallAssigneeRenders, &_mediumAssigneeRenders, &_mediumSmallAssigneeRenders})
        for (UI::Presentation::RenderedImage*& render : *slots)
            render = map.Map(render);
}

// Besides the designer fields this registers InitializeType, so the bonus provider can also be set
// through the reflected type.
void MissionCelebrationFlow::Reflect(Engine::TypeBuilder<MissionCelebrationFlow>& t) {
    t.Name("MissionCelebrationFlow")
        .Base<GeneralCelebrationFlow>()
        .Field("_lootElements", &MissionCelebrationFlow::_lootElements)
        .Field("_lootLayout", &MissionCelebrationFlow::_lootLayout)
        .Field("_largeAssigneeRenders", &MissionCelebrationFlow::_largeAssigneeRenders)
        .Field("_smallAssigneeRenders", &MissionCelebrationFlow::_smallAssigneeRenders)
        .Field("_mediumAssigneeRenders", &MissionCelebrationFlow::_mediumAssigneeRenders)
        .Field("_mediumSmallAssigneeRenders", &MissionCelebrationFlow::_mediumSmallAssigneeRenders)
        .Field("_regularAmountColor", &MissionCelebrationFlow::_regularAmountColor)
        .Field("_modifiedAmountColor", &MissionCelebrationFlow::_modifiedAmountColor)
        .Method("InitializeType", &MissionCelebrationFlow::InitializeType);
}

} // namespace Vellgate::Onboarding
