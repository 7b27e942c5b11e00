/*
 * Draws one team slot and turns a tap on it into the assignee chooser or the crew-busy popup. Init
 * stores the slot, mission and assignee and redraws the whole card; RefreshCalculation afterwards
 * rewrites only the strength number for that stored assignee. A pick travels from the chooser
 * through OnMemberSelected into the mission's pending map and not into the card, which therefore
 * shows the old member until Init runs again. The assignment service and the popups come from two
 * file-level pointers shared by all cards, with the game's own as the fallback.
 */
#include "ui/menu/missions/MissionTeamCard.h"

#include "crew/abilities/ColorAffinityExtensions.h"
#include "crew/abilities/MissionAbilityCalculation.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hideout/ColorAffinity.h"
#include "hideout/IMissionAssignee.h"
#include "hideout/assignments/AssignmentService.h"
#include "hideout/missions/MissionAssignment.h"
#include "hideout/missions/MissionSlotData.h"
#include "onboarding/OnboardingSaveKey.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"
#include "ui/menu/missions/IMissionTeamPopups.h"
#include "ui/menu/missions/MissionAssigneeSelectionCell.h"
#include "ui/menu/missions/MissionAssigneeSelectionPopup.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/assignees/AssigneeParts.h"
#include "ui/presentation/assignees/AssigneeStarDisplay.h"

#include <algorithm>
#include <vector>

namespace Vellgate::UI::Menu::Missions {

using Presentation::AssigneeParts;

namespace {

// The popup registry's chooser and crew-busy popup, through the UI system.
class RegistryTeamPopups final : public IMissionTeamPopups {
public:
    void ShowAssigneeChooser(AssigneeSelectionPayload<Hideout::IMissionAssignee> payload) override {
        Core::View::system()
            .popups()
            .Get<MissionAssigneeSelectionPopup>("missionAssigneeSelectionPopup")
            .Show(std::move(payload));
    }
    void ShowCrewBusy(CrewBusyPayload payload) override {
        Core::View::system().popups().Get<CrewBusyPopup>("crewBusyPopup").Show(std::move(payload));
    }
};

// Returned by reference so that SetServices can write it; null means the view services are asked
// instead.
Hideout::Assignments::AssignmentService*& Assignments() {
    static Hideout::Assignments::AssignmentService* service = nullptr;
    return service;
}

IMissionTeamPopups*& Popups() {
    static IMissionTeamPopups* popups = nullptr;
    return popups;
}

// Asked at each tap: a new game composes a new service.
Hideout::Assignments::AssignmentService* AssignmentServiceNow() {
    if (Assignments()) return Assignments();
    return Core::ViewServices::installed() ? Core::ViewServices::Get<Hideout::Assignments::AssignmentService>().get()
                                           : nullptr;
}

IMissionTeamPopups& PopupsNow() {
    static RegistryTeamPopups registry;
    return Popups() ? *Popups() : registry;
}

// Missing slot data and a slot without a bonus colour both come out as null, so callers handle one
// case.
const Hideout::ColorAffinity* SlotColor(const Hideout::Missions::MissionSlotData* slot) {
    return slot ? slot->bonusAffinityColor : nullptr;
}

} // namespace

Economy::INewItemFlags* MissionTeamCard::inventoryService = nullptr;

// Each argument stands alone: a null one brings back the game's own for that part. The pointers
// are kept for all cards and not owned, so they must outlive their use or be set to null again.
void MissionTeamCard::SetServices(Hideout::Assignments::AssignmentService* assignments, IMissionTeamPopups* popups) {
    Assignments() = assignments;
    Popups() = popups;
}

// The slot id, mission, assignee and click subscription keep their defaults, so a fresh copy
// ignores taps until Init gives it a mission. The copied pointers still name the template's parts
// until OnCloned maps them. A new designer field has to be added here and in Reflect, and in
// OnCloned too if it points into the cloned hierarchy.
MissionTeamCard::MissionTeamCard(const MissionTeamCard& o)
    : Engine::Behaviour(o), _button(o._button), _cardImage(o._cardImage), _defaultColor(o._defaultColor),
      _plusImage(o._plusImage), _renderedImage(o._renderedImage), _tokenImage(o._tokenImage), _powerIcon(o._powerIcon),
      _valueLabel(o._valueLabel), _valueTypeImage(o._valueTypeImage), _valueLayout(o._valueLayout),
      _abilityImage(o._abilityImage), _overlay(o._overlay), _filledContainer(o._filledContainer),
      _powerBorder(o._powerBorder), _powerBorderContainer(o._powerBorderContainer), _dropShadow(o._dropShadow),
      _usePowerBorder(o._usePowerBorder), _bottomTab(o._bottomTab), _bottomTabDefaultColor(o._bottomTabDefaultColor),
      _bonusLabel(o._bonusLabel), _bonusFontDefault(o._bonusFontDefault), _bonusFontStroked(o._bonusFontStroked),
      _starsDisplay(o._starsDisplay), _onboardingSaveKey(o._onboardingSaveKey) {}

MissionTeamCard::~MissionTeamCard() = default;

void MissionTeamCard::OnEnable() {
    if (_button) _clicked = _button->onClick().Subscribe([this] { OnButtonPressed(); });
}

void MissionTeamCard::OnDisable() { _clicked = {}; }

// The slot id doubles as the index into the calculation's entries. With three entries, ids 0 to 2
// are read, while 3, the initial -1 and an empty entry all give 0.
float MissionTeamCard::SlotStrength(const Crew::Abilities::MissionAbilityCalculation& calculation) const {
    const auto data = calculation.assigneeData();
    if (_slotId < 0 || static_cast<std::size_t>(_slotId) >= data.size()) return 0.0f;
    const auto& slot = data[static_cast<std::size_t>(_slotId)];
    return slot.empty() ? 0.0f : static_cast<float>(slot.totalAssigneeStrength());
}

void MissionTeamCard::SetValue(float value) {
    if (!_assignee) return;
    const MissionTeamCardContentProvider content(inventoryService, *_assignee, _powerIcon, value);
    if (_valueLabel) _valueLabel->setText(Engine::Format("{0:0}", content.value()));
    if (_valueLayout) _valueLayout->Align();
}

// Can run again on a card that was filled before, so both branches write the visibility, tab and
// font that the other one changes. The slot's colour goes on first because an assignee with an
// affinity colour of its own then repaints the card image; the token keeps the slot's icon.
void MissionTeamCard::Init(int slotId, const Hideout::Missions::MissionSlotData* slotData,
                           Hideout::Missions::MissionAssignment* assignment, Hideout::IMissionAssignee* assignee,
                           const Crew::Abilities::MissionAbilityCalculation& calculation, bool abilityUnlocked) {
    _slotId = slotId;
    _slotData = slotData;
    _assignment = assignment;
    _assignee = assignee;
    _abilityUnlocked = abilityUnlocked;

    const Hideout::ColorAffinity* slotColor = SlotColor(slotData);
    if (slotColor) {
        if (_cardImage) _cardImage->setColor(slotColor->affinityColor);
        if (_tokenImage) {
            _tokenImage->setSprite(slotColor->icon);
            AssigneeParts::SetActive(_tokenImage->sceneObject(), true);
        }
    } else {
        if (_cardImage && _defaultColor) _cardImage->setColor(_defaultColor->value());
        if (_tokenImage) AssigneeParts::SetActive(_tokenImage->sceneObject(), false);
    }

    // Cleared here because the empty branch leaves it alone, and a card emptied after a match
    // would still report one.
    _colorMatch = false;
    if (!assignee) {
        AssigneeParts::SetActive(_filledContainer, false);
        if (_powerBorder) AssigneeParts::SetActive(_powerBorder->sceneObject(), false);
        AssigneeParts::SetActive(_powerBorderContainer, false);
        AssigneeParts::SetActive(_dropShadow, true);
        if (_bottomTab && _bottomTabDefaultColor) _bottomTab->setColor(_bottomTabDefaultColor->value());
        if (_bonusLabel && _bonusFontDefault) _bonusLabel->setMaterial(_bonusFontDefault);
        AssigneeParts::SetActive(_overlay, false);
        if (_renderedImage) _renderedImage->Clear();
    } else {
        AssigneeParts::SetActive(_filledContainer, true);
        AssigneeParts::SetActive(_overlay, assignment && assignment->hasBeenStarted());
        const MissionTeamCardContentProvider content(inventoryService, *assignee, _powerIcon,
                                                     SlotStrength(calculation));
        if (_cardImage && content.colorAffinity()) _cardImage->setColor(content.colorAffinity()->affinityColor);
        if (_starsDisplay) {
            _starsDisplay->SetStarCount(assignee->stars());
            _starsDisplay->SetMaxStarCount(assignee->maxStars());
        }
        if (_valueLabel) _valueLabel->setText(Engine::Format("{0:0}", content.value()));
        if (_valueTypeImage) _valueTypeImage->setSprite(content.valueTypeIcon());
        if (_valueLayout) _valueLayout->Align();
        if (_abilityImage) {
            const std::string icon = content.abilityIcon();
            _abilityImage->setSprite(icon);
            AssigneeParts::SetActive(_abilityImage->sceneObject(), !icon.empty() && _abilityUnlocked);
        }
        if (_renderedImage) {
            // Emptied even when the new assignee has no template; otherwise the previous model
            // would stay, or two would stack.
            _renderedImage->Clear();
            if (const Engine::SceneObject* model = content.uiTemplate())
                _renderedImage->InstantiateAndAddObject(*model, content.uiTemplateTransformSetup());
        }

        // With _usePowerBorder off this is false even for a matching assignee, which then gets the
        // plain look throughout: no glow, drop shadow on, default tab and font.
        _colorMatch = _usePowerBorder && Crew::Abilities::ColorAffinityExtensions::Matches(slotColor, assignee);
        if (_powerBorder) {
            AssigneeParts::SetActive(_powerBorder->sceneObject(), _colorMatch);
            if (_colorMatch) _powerBorder->setColor(slotColor->missionGlowColor);
        }
        AssigneeParts::SetActive(_powerBorderContainer, _colorMatch);
        AssigneeParts::SetActive(_dropShadow, !_colorMatch);
        if (_bottomTab) {
            if (_colorMatch) _bottomTab->setColor(slotColor->affinityColor);
            else if (_bottomTabDefaultColor) _bottomTab->setColor(_bottomTabDefaultColor->value());
        }
        if (_bonusLabel) {
            const auto& font = _colorMatch ? _bonusFontStroked : _bonusFontDefault;
            if (font) _bonusLabel->setMaterial(font);
        }
    }
    AssigneeParts::SetActive(_plusImage, assignee == nullptr);
}

// Stars, colours, ability icon and model stay as Init left them, so a changed assignee needs Init
// instead.
void MissionTeamCard::RefreshCalculation(const Crew::Abilities::MissionAbilityCalculation& calculation) {
    if (!_assignee) return;
    SetValue(SlotStrength(calculation));
}

// The loop only finds out whether at least one person could join; the chooser is not told who it
// was. Example for empty slot 2 with A and B pending and the service listing A, C and D, all
// assignable: A is skipped as already in the team, C is tried as A, B, C and refused, D is tried
// as A, B, D and accepted, so the chooser opens with A and B as the current team.
void MissionTeamCard::OnButtonPressed() {
    if (!_assignment || _assignment->hasBeenStarted()) return;
    // Done before the service lookup, so the key is completed even when no popup can open.
    if (_onboardingSaveKey && !_onboardingSaveKey->completed()) _onboardingSaveKey->setCompleted(true);
    Hideout::Assignments::AssignmentService* service = AssignmentServiceNow();
    if (!service) return;

    std::vector<Hideout::IMissionAssignee*> team;
    for (const auto& [slot, pending] : _assignment->pendingAssignees())
        team.push_back(pending);
    // Holds the team plus one trial member at the end; a refused one is popped, so each pass
    // starts from the team alone.
    std::vector<Hideout::IMissionAssignee*> candidates = team;
    for (Hideout::IMissionAssignee* assignee : service->GetAssignees<Hideout::IMissionAssignee>()) {
        if (!assignee->isAssignable() || std::find(team.begin(), team.end(), assignee) != team.end()) continue;
        candidates.push_back(assignee);
        // On a filled card the group check is skipped: the first assignable person outside the
        // team is enough, since candidates can still contain the member about to be replaced.
        if (!_assignee && !service->CanAssignTo<Hideout::IMissionAssignee>(
                              std::span<Hideout::IMissionAssignee* const>(candidates), *_assignment)) {
            candidates.pop_back();
            continue;
        }
        AssigneeSelectionPayload<Hideout::IMissionAssignee> payload;
        payload.assignment = _assignment;
        payload.slotColorAffinity = SlotColor(_slotData);
        payload.onSelected = [this](Hideout::IMissionAssignee* selection) { OnMemberSelected(selection); };
        payload.initiallySelected = _assignee;
        payload.currentAssignees = team;
        PopupsNow().ShowAssigneeChooser(std::move(payload));
        return;
    }
    // Reached also when the service lists nobody at all.
    PopupsNow().ShowCrewBusy({CrewBusyPopup::MissionTitleKey, CrewBusyPopup::MissionDescriptionKey, HeaderSet::Mixed});
}

// Adds or replaces the entry under this slot's id. No selection erases the entry rather than
// storing null, so an emptied slot adds nothing to the team built on the next tap; erasing an
// unfilled slot does nothing.
void MissionTeamCard::OnMemberSelected(Hideout::IMissionAssignee* selection) {
    if (!_assignment) return;
    if (selection) _assignment->pendingAssignees()[_slotId] = selection;
    else _assignment->pendingAssignees().erase(_slotId);
}

// The two default colours, the fonts and the onboarding key are left out, so the clone goes on
// using the same objects as its template.
void MissionTeamCard::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _button = map.Map(_button);
    _cardImage = map.Map(_cardImage);
    _plusImage = map.Map(_plusImage);
    _renderedImage = map.Map(_renderedImage);
    _tokenImage = map.Map(_tokenImage);
    _valueLabel = map.Map(_valueLabel);
    _valueTypeImage = map.Map(_valueTypeImage);
    _valueLayout = map.Map(_valueLayout);
    _abilityImage = map.Map(_abilityImage);
    _overlay = map.Map(_overlay);
    _filledContainer = map.Map(_filledContainer);
    _powerBorder = map.Map(_powerBorder);
    _powerBorderContainer = map.Map(_powerBorderContainer);
    _dropShadow = map.Map(_dropShadow);
    _bottomTab = map.Map(_bottomTab);
    _bonusLabel = map.Map(_bonusLabel);
    _starsDisplay = map.Map(_starsDisplay);
}

void MissionTeamCard::Reflect(Engine::TypeBuilder<MissionTeamCard>& t) {
    using C = MissionTeamCard;
    // Only designer data is registered; the slot, mission and assignee are given at run time by
    // Init.
    t.Name("MissionTeamCard")
        .Base<Engine::Behaviour>()
        .Field("_button", &C::_button)
        .Field("_cardImage", &C::_cardImage)
        .Field("_defaultColor", &C::_defaultColor)
        .Field("_plusImage", &C::_plusImage)
        .Field("_renderedImage", &C::_renderedImage)
        .Field("_tokenImage", &C::_tokenImage)
        .Field("_powerIcon", &C::_powerIcon)
        .Field("_valueLabel", &C::_valueLabel)
        .Field("_valueTypeImage", &C::_valueTypeImage)
        .Field("_valueLayout", &C::_valueLayout)
        .Field("_abilityImage", &C::_abilityImage)
        .Field("_overlay", &C::_overlay)
        .Field("_filledContainer", &C::_filledContainer)
        .Field("_powerBorder", &C::_powerBorder)
        .Field("_powerBorderContainer", &C::_powerBorderContainer)
        .Field("_dropShadow", &C::_dropShadow)
        .Field("_usePowerBorder", &C::_usePowerBorder)
        .Field("_bottomTab", &C::_bottomTab)
        .Field("_bottomTabDefaultColor", &C::_bottomTabDefaultColor)
        .Field("_bonusLabel", &C::_bonusLabel)
        .Field("_bonusFontDefault", &C::_bonusFontDefault)
        .Field("_bonusFontStroked", &C::_bonusFontStroked)
        .Field("_starsDisplay", &C::_starsDisplay)
        .Field("_onboardingSaveKey", &C::_onboardingSaveKey);
}

} // namespace Vellgate::UI::Menu::Missions
