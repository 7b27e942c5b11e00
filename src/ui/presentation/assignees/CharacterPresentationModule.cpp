/*
 * Runs the character side of the crew page: which character is shown, its model, its level-up, its
 * skin selection and the two skin onboardings. A card selection or SetActive picks the character,
 * and UpdateVisuals then chooses between the normal, onboarding and locked layouts. A purchase
 * saves first and then plays StatIncreaseSequence, which can lead on to the token onboarding and
 * from there to the purchase onboarding. The selected character, the level-up flags and the
 * pending skins unlock are shared by these paths, so the order in which they are set matters.
 * Payload parts and services are mostly optional and are tested before use.
 */
#include "ui/presentation/assignees/CharacterPresentationModule.h"

#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "core/util/NumberExtensions.h"
#include "crew/CharacterData.h"
#include "crew/CharacterEvolutionLevel.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/ICharacterDataService.h"
#include "crew/ICharactersSkinService.h"
#include "economy/Loot.h"
#include "economy/Wallet.h"
#include "economy/records/IUnlockService.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/routines/WaitWhile.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hideout/assignments/AssignmentService.h"
#include "localization/IStrings.h"
#include "onboarding/DelaySequence.h"
#include "onboarding/FadeDarkOverlaySequence.h"
#include "onboarding/HideGuideSequence.h"
#include "onboarding/HighlightObjectSequence.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/OnboardingSequence.h"
#include "onboarding/PresentationObject.h"
#include "onboarding/RevertHighlightSequence.h"
#include "onboarding/RunActionSequence.h"
#include "onboarding/SaveOnboardingCompletionSequence.h"
#include "onboarding/SetInputActiveSequence.h"
#include "onboarding/ShowGuideSequence.h"
#include "onboarding/WaitWhileSequence.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "persistence/save/ISaveGame.h"
#include "rendering/CharacterUIAnimation.h"
#include "run/IMultiplierService.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/IUISound.h"
#include "ui/core/IUISystem.h"
#include "ui/core/OnboardingHandle.h"
#include "ui/core/PopupResources.h"
#include "ui/core/Widget.h"
#include "ui/menu/IMainScreen.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/menu/ToolTipTextWithParameters.h"
#include "ui/presentation/AssigneeModelAppearance.h"
#include "ui/presentation/CharacterGuide.h"
#include "ui/presentation/IAssigneePresentation.h"
#include "ui/presentation/TransformSetup.h"
#include "ui/presentation/assignees/AssigneeParts.h"
#include "ui/presentation/assignees/AssigneeSelectionCard.h"
#include "ui/presentation/assignees/AssigneeSelectionCardsPanel.h"
#include "ui/presentation/assignees/AssigneeStarDisplay.h"
#include "ui/presentation/assignees/CharacterElements.h"
#include "ui/presentation/assignees/CrewPageParts.h"
#include "ui/presentation/assignees/LevelUpElementAssignee.h"
#include "ui/presentation/assignees/PowerElement.h"
#include "ui/presentation/assignees/SkinSelectionElement.h"
#include "ui/presentation/assignees/TitleWithLevelElement.h"
#include "ui/presentation/assignees/UnlockSkinButtonElement.h"

#include <algorithm>
#include <utility>

namespace Vellgate::UI::Presentation {

using Vellgate::Core::App::RoutineUtil;

namespace {
// A missing key counts as not completed. ShowNormalState treats a missing missions key the other
// way round, as completed, so the two checks are not interchangeable.
bool KeyCompleted(const Onboarding::OnboardingSaveKey* key) { return key && key->completed(); }

// A highlight of the behaviour's rectangle (of nothing without one).
std::shared_ptr<Onboarding::HighlightObjectSequence> HighlightOf(const Engine::Component* part) {
    std::vector<Engine::RectTransform*> rects;
    if (auto* rect = part ? dynamic_cast<Engine::RectTransform*>(part->transform()) : nullptr) rects.push_back(rect);
    return std::make_shared<Onboarding::HighlightObjectSequence>(rects);
}

// Created on first use and kept for the life of the program.
const Vellgate::Core::Logging::Log& ModuleLog() {
    static const auto log = Vellgate::Core::Logging::Log::Create("CharacterPresentationModule");
    return *log;
}
} // namespace

// Points the scene references at the clone's own objects. Audio definitions, save keys, the
// onboarding skin and the talents unlock are not mapped, so a clone shares them with its source.
void CharacterPresentationModule::Payload::Remap(const Engine::CloneMap& map) {
    selectionCardPanel = map.Map(selectionCardPanel);
    onboardingStateContainer = map.Map(onboardingStateContainer);
    standaloneNameLabel = map.Map(standaloneNameLabel);
    lockedOverlay = map.Map(lockedOverlay);
    inputBlocker = map.Map(inputBlocker);
    scoreTokenCelebration = map.Map(scoreTokenCelebration);
    // Both animation lists are walked by pointer and each element by reference, so the mapped
    // transforms replace the old ones in place instead of in a copy.
    for (auto* groups : {&normalStateSlideInAnimations, &skinSelectionSlideInAnimations})
        for (Core::Tweens::TweenGroup& group : *groups)
            for (Engine::RectTransform*& element : group._transforms)
                element = map.Map(element);
    skinRotationWidget = map.Map(skinRotationWidget);
    characterElement = map.Map(characterElement);
    levelUpElement = map.Map(levelUpElement);
    titleWithLevelElement = map.Map(titleWithLevelElement);
    characterLevelTooltipText = map.Map(characterLevelTooltipText);
    starDisplay = map.Map(starDisplay);
    powerElement = map.Map(powerElement);
    skinsButtonElement = map.Map(skinsButtonElement);
    skinSelectionElement = map.Map(skinSelectionElement);
    onboardingArrowTemplate = map.Map(onboardingArrowTemplate);
    skinOnboardingCharacter = map.Map(skinOnboardingCharacter);
    onboardingClaimButton = map.Map(onboardingClaimButton);
    onboardingClaimButtonLabel = map.Map(onboardingClaimButtonLabel);
    onboardingClaimButtonIcon = map.Map(onboardingClaimButtonIcon);
    onboardingClaimButtonLayout = map.Map(onboardingClaimButtonLayout);
    onboardingCharacterSelectionFade = map.Map(onboardingCharacterSelectionFade);
}

// Exposes the payload's fields by name. A new field that points into the scene needs a line here
// and one in Remap, or a cloned page would keep driving the source's object.
void CharacterPresentationModule::Payload::Reflect(Engine::TypeBuilder<Payload>& t) {
    t.Name("CharacterPresentationModulePayload")
        .Field("selectionCardPanel", &Payload::selectionCardPanel)
        .Field("onboardingStateContainer", &Payload::onboardingStateContainer)
        .Field("standaloneNameLabel", &Payload::standaloneNameLabel)
        .Field("lockedOverlay", &Payload::lockedOverlay)
        .Field("inputBlocker", &Payload::inputBlocker)
        .Field("scoreTokenCelebration", &Payload::scoreTokenCelebration)
        .Field("levelUpAudioDefinition", &Payload::levelUpAudioDefinition)
        .Field("scoreTokenAudioDefinition", &Payload::scoreTokenAudioDefinition)
        .Field("levelUpOnboardingKey", &Payload::levelUpOnboardingKey)
        .Field("missionsOnboardingKey", &Payload::missionsOnboardingKey)
        .Field("normalStateSlideInAnimations", &Payload::normalStateSlideInAnimations)
        .Field("skinSelectionSlideInAnimations", &Payload::skinSelectionSlideInAnimations)
        .Field("skinRotationWidget", &Payload::skinRotationWidget)
        .Field("characterElement", &Payload::characterElement)
        .Field("levelUpElement", &Payload::levelUpElement)
        .Field("titleWithLevelElement", &Payload::titleWithLevelElement)
        .Field("characterLevelTooltipText", &Payload::characterLevelTooltipText)
        .Field("starDisplay", &Payload::starDisplay)
        .Field("powerElement", &Payload::powerElement)
        .Field("skinsButtonElement", &Payload::skinsButtonElement)
        .Field("skinSelectionElement", &Payload::skinSelectionElement)
        .Field("skinOnboardingTokensSaveKey", &Payload::skinOnboardingTokensSaveKey)
        .Field("skinOnboardingPurchaseSaveKey", &Payload::skinOnboardingPurchaseSaveKey)
        .Field("onboardingArrowTemplate", &Payload::onboardingArrowTemplate)
        .Field("skinOnboardingCharacter", &Payload::skinOnboardingCharacter)
        .Field("onboardingClaimButton", &Payload::onboardingClaimButton)
        .Field("onboardingClaimButtonLabel", &Payload::onboardingClaimButtonLabel)
        .Field("onboardingClaimButtonIcon", &Payload::onboardingClaimButtonIcon)
        .Field("onboardingClaimButtonLayout", &Payload::onboardingClaimButtonLayout)
        .Field("onboardingCharacterSelectionFade", &Payload::onboardingCharacterSelectionFade)
        .Field("onboardingSkinToBuy", &Payload::onboardingSkinToBuy)
        .Field("talentsUnlock", &Payload::talentsUnlock);
}

// Wires the page up once: event subscriptions, sounds, the elements' own Init calls, the slide-in
// groups and the skin selection. Nothing is displayed yet; that starts with SetActive(true). The
// subscriptions are stored in members because their callbacks capture this.
CharacterPresentationModule::CharacterPresentationModule(Payload payload, Services services, Host host)
    : _payload(std::move(payload)), _services(services), _host(std::move(host)) {
    // Leaving the screen in the middle of a level-up cuts the power count-up short, while the rest
    // of the sequence keeps running.
    if (_services.uiSystem)
        _screenChanged = _services.uiSystem->screenChanged().Subscribe([this](Core::View*) {
            if (_isLevelingUp) StopCountUp();
        });
    if (_payload.selectionCardPanel)
        _assigneeSelected = _payload.selectionCardPanel->assigneeSelected().Subscribe(
            [this](Crew::IAssigneeStats& stats) { OnAssigneeSelected(stats); });
    // Only marks the unlock as pending. The onboarding itself is started by StatIncreaseSequence,
    // after the title's bounce, so it does not interrupt the level-up that may have caused the
    // unlock.
    if (_services.skins)
        _skinsUnlocked = _services.skins->onUnlocked().Subscribe([this] { _isSkinsUnlockPending = true; });
    if (_services.uiSystem) {
        if (!_payload.levelUpAudioDefinition.empty())
            _levelUpAudioInstance = _services.uiSystem->CreateSound(_payload.levelUpAudioDefinition);
        if (!_payload.scoreTokenAudioDefinition.empty())
            _scoreTokenAudioInstance = _services.uiSystem->CreateSound(_payload.scoreTokenAudioDefinition);
    }
    if (_services.strings) {
        // This element takes the strings, UI system and wallet by reference, so it is initialised
        // only when all three exist. The purchase handler and piggy bank are passed on as they
        // are.
        if (_payload.levelUpElement && _services.uiSystem && _services.wallet)
            _payload.levelUpElement->Init(*_services.strings, *_services.uiSystem, *_services.wallet,
                                          _services.purchaseHandler, _services.piggyBank);
        if (_payload.titleWithLevelElement) _payload.titleWithLevelElement->Init(*_services.strings);
        if (_payload.powerElement) _payload.powerElement->Init(*_services.strings);
        if (_payload.skinsButtonElement) _payload.skinsButtonElement->Init(*_services.strings);
    }
    for (Core::Tweens::TweenGroup& group : _payload.normalStateSlideInAnimations)
        group.Load();
    // The page opens in its normal state, so the skin groups are also reset after loading and wait
    // there until ShowSkinSelection starts them.
    for (Core::Tweens::TweenGroup& group : _payload.skinSelectionSlideInAnimations) {
        group.Load();
        group.Reset();
    }
    if (_payload.skinSelectionElement) {
        SkinViewServices skinServices;
        skinServices.wallet = _services.wallet;
        skinServices.strings = _services.strings;
        skinServices.skins = _services.skins;
        skinServices.uiSystem = _services.uiSystem;
        skinServices.talents = _services.talents;
        skinServices.seasonPass = _services.seasonPass;
        skinServices.saveGame = _services.saveGame;
        _payload.skinSelectionElement->Init(*this, skinServices);
    }
    _blockOnboardingInput = false;
    // Restores the pending state from saved progress. If skins were unlocked in an earlier session
    // but the token onboarding was never completed, the skins button stays hidden again until a
    // level-up starts that onboarding.
    _isSkinsUnlockPending =
        _services.skins && _services.skins->isUnlocked() && !KeyCompleted(_payload.skinOnboardingTokensSaveKey);
}

// The level-up routine works on this object's members, so it must not outlive it.
CharacterPresentationModule::~CharacterPresentationModule() {
    if (_levelUpRoutine.IsRunning()) RoutineUtil::StopRoutine(_levelUpRoutine);
}

// Replaces the sounds made in the constructor. Null is allowed for either, because PlaySound
// ignores a null sound.
void CharacterPresentationModule::SetSoundsForTests(std::unique_ptr<Core::IUISound> levelUp,
                                                    std::unique_ptr<Core::IUISound> scoreToken) {
    _levelUpAudioInstance = std::move(levelUp);
    _scoreTokenAudioInstance = std::move(scoreToken);
}

// True while the level-up onboarding is still open and the selected character cannot level up yet.
// As soon as canLevelUp turns true the normal layout returns, even though the key is not
// completed, so that the upgrade button can be reached. Without a key or a selected character it
// is false.
bool CharacterPresentationModule::shouldOnboard() const {
    return _selectedCharacterData && _payload.levelUpOnboardingKey && !_payload.levelUpOnboardingKey->completed() &&
           !_selectedCharacterData->canLevelUp();
}

Engine::Transform* CharacterPresentationModule::characterInstanceTransform() const {
    return _characterInstance ? _characterInstance->transform() : nullptr;
}

// Disabling only switches the card panel off; the model and the visuals stay as they are. Enabling
// rebuilds the page from the services, so changes made elsewhere in the meantime are picked up.
void CharacterPresentationModule::SetActive(bool enabled) {
    AssigneeSelectionCardsPanel* panel = _payload.selectionCardPanel;
    if (!enabled) {
        if (panel) panel->setEnabled(false);
        return;
    }
    if (panel) panel->setEnabled(true);
    // The cards have to exist before one can be focused or moved to the top, which is why the
    // panel is filled first.
    FillCardPanel();
    FocusSelectedCharacter(true);
    PutSelectedCardOnTop();
    UpdateVisuals();
    UpdateMissionPower();
}

// Copies the characters into a vector of base pointers, because the panel works on IAssigneeStats
// and a vector of derived pointers does not convert by itself.
void CharacterPresentationModule::FillCardPanel() {
    if (!_payload.selectionCardPanel || !_services.characters) return;
    const auto& characters = _services.characters->GetCharacters();
    std::vector<Crew::IAssigneeStats*> all(characters.begin(), characters.end());
    _payload.selectionCardPanel->GenerateAssignees(all);
}

// Follows the character service's selection and does nothing when that character is already shown.
// The member is set before the panel is told, so code reacting to the panel already sees the new
// character.
void CharacterPresentationModule::FocusSelectedCharacter(bool skipAnimation) {
    if (!_services.characters) return;
    Crew::CharacterData& selected = _services.characters->GetSelected();
    if (&selected == _selectedCharacterData) return;
    _selectedCharacterData = &selected;
    if (_payload.selectionCardPanel) _payload.selectionCardPanel->SetSelectedAssignee(selected, skipAnimation);
}

// The last sibling is drawn over its neighbours, so overlapping cards do not cover the selected
// one. Nothing happens when the panel has no card for the character.
void CharacterPresentationModule::PutSelectedCardOnTop() {
    if (!_selectedCharacterData || !_payload.selectionCardPanel) return;
    if (AssigneeSelectionCard* card = _payload.selectionCardPanel->GetCardForAssignee(*_selectedCharacterData))
        card->transform()->SetAsLastSibling();
}

// Handles a tap on a card. Showing a character and selecting it in the service are separate steps:
// a locked or assigned character is shown here but does not become the service's selection.
void CharacterPresentationModule::OnAssigneeSelected(Crew::IAssigneeStats& stats) {
    // The count-up running at this moment belongs to the previous character. It is ended now, and
    // the flag keeps StatIncreaseSequence from starting a new one on the character just chosen.
    if (_isLevelingUp) {
        StopCountUp();
        _hasSwitchedCharacterDuringLevelUp = true;
    }
    // Stats of another kind, such as a robot's, fail the cast and leave the shown character
    // unchanged.
    if (auto* character = dynamic_cast<Crew::CharacterData*>(&stats)) {
        character->Seen();
        _selectedCharacterData = character;
        // The new model must be in place before UpdateVisuals runs, because SetAppearance works on
        // the appearance component of the current instance.
        RefreshCharacterInstance(nullptr);
    }
    PutSelectedCardOnTop();
    Crew::CharacterData* selected = _selectedCharacterData;
    // Without an assignment service the character counts as unassigned. The last test avoids
    // selecting a character that the service already has selected.
    if (selected && selected->isUnlocked() && _services.characters &&
        !(_services.assignments && _services.assignments->IsAssigned(selected->id())) &&
        !_services.characters->IsCharacterSelected(*selected))
        _services.characters->Select(*selected);
    UpdateVisuals();
    UpdateMissionPower();
    UpdateSkinsButton();
}

// Both pointers refer to components of the same copied object, so they are cleared together when
// it is destroyed.
void CharacterPresentationModule::ReleaseCharacterInstance() {
    if (_characterInstance) Engine::Object::Destroy(_characterInstance->sceneObject());
    _characterInstance = nullptr;
    _characterModelAppearance = nullptr;
}

// Replaces the shown model with a fresh copy of the character's template, or of the forced skin's
// template when a skin is given. The old copy goes first, so each early return leaves the page
// with no model and not with the previous character's.
void CharacterPresentationModule::RefreshCharacterInstance(const Crew::CharacterSkinParameters* forceSkin) {
    ReleaseCharacterInstance();
    Crew::CharacterData* character = _selectedCharacterData;
    if (!character) return;
    // The character stands in the centre when there is little else around it: in the onboarding
    // layout and during skin selection.
    if (_host.setCharacterCentered) _host.setCharacterCentered(shouldOnboard() || _shouldShowSkinSelection);
    Engine::Transform* parent = character->isUnlocked() ? unlockedCharacterAnchor : lockedCharacterAnchor;
    const Engine::SceneObject* model = forceSkin ? forceSkin->uiCharacterTemplate : character->uiTemplate();
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!model || !scenes) return;
    // Checked on the template before copying, so a model without the animation component throws
    // without leaving a stray copy in the scene.
    if (!model->GetComponent<::Vellgate::Rendering::CharacterUIAnimation>()) throw Engine::InvalidCastError();
    Engine::SceneObject* copy = scenes->Instantiate(*model, parent);
    _characterInstance = copy->GetComponent<::Vellgate::Rendering::CharacterUIAnimation>();
    // This component may be absent; SetAppearance then only records the state.
    _characterModelAppearance = copy->GetComponent<AssigneeModelAppearance>();
    if (const IAssigneePresentation* presentation = character->presentation())
        presentation->inWorldTransformSetup().ApplyTo(*copy->transform());
    if (character->isUnlocked()) _characterInstance->PlaySmallCelebrationAnimation(false);
}

// Brings the page in line with the selected character and can be repeated at any time. With a
// character selected it does not rebuild the model, so a changed character or skin needs
// RefreshCharacterInstance as well.
void CharacterPresentationModule::UpdateVisuals() {
    Crew::CharacterData* character = _selectedCharacterData;
    if (!character) {
        // With no character selected, this call just removes the old model.
        RefreshCharacterInstance(nullptr);
        if (_payload.lockedOverlay) _payload.lockedOverlay->sceneObject()->SetActive(false);
        return;
    }
    if (character->isUnlocked()) {
        ShowNormalState(!shouldOnboard());
        if (_characterInstance) _characterInstance->setAllowFreeIdles(true);
    } else {
        // The locked layout hides what ShowNormalState would show, piece by piece, because the
        // overlay does not switch those parts off itself.
        if (_payload.characterElement) _payload.characterElement->SetActive(false);
        if (_payload.levelUpElement) _payload.levelUpElement->Hide();
        if (_payload.powerElement) _payload.powerElement->SetActive(false);
        if (_payload.skinsButtonElement) _payload.skinsButtonElement->SetActive(false);
        if (_payload.titleWithLevelElement) _payload.titleWithLevelElement->sceneObject()->SetActive(false);
        AssigneeParts::SetActive(_payload.onboardingStateContainer, false);
        SetAppearance(AssigneeUIAppearanceState::Locked);
        if (_payload.lockedOverlay) _payload.lockedOverlay->Init({character});
    }
    // Runs for both layouts and after Init, so the overlay appears with its texts already filled
    // and disappears once the character is unlocked.
    if (_payload.lockedOverlay) _payload.lockedOverlay->sceneObject()->SetActive(!character->isUnlocked());
    if (_payload.selectionCardPanel) _payload.selectionCardPanel->RefreshSelectionCards();
    if (_payload.skinSelectionElement) _payload.skinSelectionElement->UpdateVisuals();
}

// Lays out an unlocked character, either in full or, when showNormalState is false, as the
// onboarding state with just a name. The caller must make sure a character is selected, since the
// pointer is dereferenced at once.
void CharacterPresentationModule::ShowNormalState(bool showNormalState) {
    Crew::CharacterData& character = *_selectedCharacterData;
    // A page without a missions key behaves as if missions were already introduced, so it shows
    // mission power and the large header.
    const bool missionsOnboarded = !_payload.missionsOnboardingKey || _payload.missionsOnboardingKey->completed();
    if (_payload.characterElement) _payload.characterElement->SetActive(showNormalState);
    AssigneeParts::SetActive(_payload.onboardingStateContainer, shouldOnboard());
    if (_payload.levelUpElement) _payload.levelUpElement->sceneObject()->SetActive(showNormalState);
    if (_payload.titleWithLevelElement) _payload.titleWithLevelElement->sceneObject()->SetActive(showNormalState);
    if (_payload.powerElement) _payload.powerElement->SetActive(showNormalState && missionsOnboarded);
    // The button stays hidden while the skins unlock is pending, because the token onboarding
    // reveals it with its own effect.
    if (_payload.skinsButtonElement)
        _payload.skinsButtonElement->SetActive(showNormalState && _services.skins && _services.skins->isUnlocked() &&
                                               !_isSkinsUnlockPending);
    // Navigation is tied to the skin selection flag, so a refresh during skin selection does not
    // bring it back.
    SetNavigationActive(!_shouldShowSkinSelection);
    if (!showNormalState) {
        if (_payload.standaloneNameLabel) _payload.standaloneNameLabel->setText(character.displayName());
        if (_payload.levelUpElement) _payload.levelUpElement->Hide();
        return;
    }
    if (_payload.characterElement) _payload.characterElement->SetLargeState(missionsOnboarded);
    if (_payload.levelUpElement) _payload.levelUpElement->Show();
    if (_payload.titleWithLevelElement)
        _payload.titleWithLevelElement->Setup(character.displayName(), character.level(), character.maxLevel());
    if (_payload.starDisplay) {
        // Integer division: levels beyond the last full group add no star. If a star took 5
        // levels, a cap of 25 would give 5 stars and a cap of 27 would still give 5.
        _payload.starDisplay->SetMaxStarCount(character.maxLevel() / Crew::CharacterData::AmountOfLevelsPerStar);
        _payload.starDisplay->SetStarCount(character.stars());
    }
    if (_payload.levelUpElement) _payload.levelUpElement->Setup(&character);
    if (_payload.characterLevelTooltipText)
        _payload.characterLevelTooltipText->SetParameters({character.displayName()});
    // A character on an assignment is shown greyed in its Unavailable appearance, and the return
    // comes before SetUpgrade, so no upgrade price or purchase callback is set for it here.
    if (character.currentAssignment()) {
        SetAppearance(AssigneeUIAppearanceState::Unavailable);
        if (_payload.starDisplay) _payload.starDisplay->HideStarAsAvailable();
        return;
    }
    SetAppearance(AssigneeUIAppearanceState::Normal);
    if (_payload.starDisplay) {
        // The next star is marked only when the coming level grants one and that level can be
        // bought right now; either condition alone is not enough.
        if (character.giveStarNextLevel() && character.canLevelUp())
            _payload.starDisplay->ShowStarAsAvailable(character.stars());
        else _payload.starDisplay->HideStarAsAvailable();
    }
    if (!_payload.levelUpElement) return;
    if (const Crew::CharacterEvolutionLevel* next = character.nextLevel()) {
        // The button calls back into TryLevelUpCharacter, which reads the selected character at
        // the time of the tap. The character's id is passed along with the price.
        _payload.levelUpElement->SetUpgrade(
            next->levelUpPrice(), [this] { TryLevelUpCharacter(); }, character.id(), false);
        _payload.levelUpElement->SetActiveTokenFooter(true);
        _payload.levelUpElement->SetNextToken(next->multiplierTokensAwarded());
    } else {
        // No next level means the cap is reached, so the token footer is removed together with the
        // price.
        _payload.levelUpElement->SetActiveTokenFooter(false);
        _payload.levelUpElement->SetFullyUpgraded();
    }
}

// Shows the current power with the next level's beside it. At the last level the one-argument
// Setup is used, so there is no next value to compare with.
void CharacterPresentationModule::UpdateMissionPower() {
    if (!_payload.powerElement || !_selectedCharacterData) return;
    const Crew::CharacterEvolutionLevel* next = _selectedCharacterData->nextLevel();
    if (next) _payload.powerElement->Setup(_selectedCharacterData->missionPowerProvided(), next->missionPower());
    else _payload.powerElement->Setup(_selectedCharacterData->missionPowerProvided());
}

// Updates the owned and available skin counts and the purchase breadcrumb. It does not decide
// whether the button is visible; ShowNormalState does that.
void CharacterPresentationModule::UpdateSkinsButton() {
    if (!_payload.skinsButtonElement || !_selectedCharacterData || !_services.skins) return;
    const auto [owned, available] = _services.skins->GetSkinAmounts(_selectedCharacterData->id());
    _payload.skinsButtonElement->Refresh(
        {}, owned, available, _services.skins->GetSkinPurchaseBreadcrumbForCharacter(_selectedCharacterData->id()));
}

// The state is recorded even when there is no model to apply it to. A new model does not receive
// it by itself, so a refresh has to be followed by UpdateVisuals, as in OnAssigneeSelected.
void CharacterPresentationModule::SetAppearance(AssigneeUIAppearanceState state) {
    _appearanceState = state;
    if (!_characterModelAppearance || !_selectedCharacterData) return;
    if (const IAssigneePresentation* presentation = _selectedCharacterData->presentation())
        _characterModelAppearance->SetAppearance(*presentation, state);
}

void CharacterPresentationModule::SetNavigationActive(bool active) {
    if (_services.mainScreen) _services.mainScreen->SetNavigationActive(active, false, nullptr);
}

// Shared by the three events that cut a count-up short: a screen change, a switch of character and
// another purchase.
void CharacterPresentationModule::StopCountUp() {
    if (_payload.powerElement) _payload.powerElement->StopCountUpAndUpdatePowerRoutine();
}

void CharacterPresentationModule::PlaySound(Core::IUISound* sound) {
    if (sound) sound->Play();
}

void CharacterPresentationModule::Seen() {
    if (_selectedCharacterData) _selectedCharacterData->Seen();
}

// Buys the next level for the selected character, then starts the presentation. The purchase and
// the save happen at once and the animation only follows, so stopping the animation never costs
// the player the level.
void CharacterPresentationModule::TryLevelUpCharacter() {
    Crew::CharacterData* character = _selectedCharacterData;
    if (!character) return;
    // These values must be read before the purchase, because buying a level can change all three.
    // The celebration needs them to show the step from old to new.
    const int tokensBefore = _services.multiplier ? _services.multiplier->scoreMultiplierTokens() : 0;
    const int tokensNeededBefore = _services.multiplier ? _services.multiplier->scoreMultiplierTokensForNextLevel() : 0;
    const int multiplierBefore = _services.multiplier ? _services.multiplier->scoreMultiplierCharacters() : 0;
    if (!character->TryPurchaseLevel()) {
        const Crew::CharacterEvolutionLevel* next = character->nextLevel();
        // Offers more currency only when there is a level to buy and no level-up is playing. At
        // the level cap a failed purchase does nothing.
        if (next && !_isLevelingUp && _services.uiSystem)
            _services.uiSystem->HandleNotEnoughCurrency(
                next->levelUpPrice(),
                _payload.levelUpElement ? _payload.levelUpElement->buttonRectTransform() : nullptr);
        return;
    }
    // Saved before any animation, so closing the game during the presentation keeps the level.
    if (_services.saveGame) _services.saveGame->Save();
    // Holds back onboarding input between the purchase and the point in the sequence where the
    // token onboarding is started or scheduled.
    _blockOnboardingInput = _isSkinsUnlockPending && !KeyCompleted(_payload.skinOnboardingTokensSaveKey);
    // Any difference in the multiplier counts as a gain; the sequence uses this to work out the
    // token total.
    const bool gained = _services.multiplier && _services.multiplier->scoreMultiplierCharacters() != multiplierBefore;
    // One presentation at a time: a level bought while the last one still
    // plays ends that one (with its token sound) before this one starts.
    if (_levelUpRoutine.IsRunning()) {
        RoutineUtil::StopRoutine(_levelUpRoutine);
        StopCountUp();
        PlaySound(_scoreTokenAudioInstance.get());
        // The stopped routine never reaches its own last line, so the flag is cleared here for it.
        _isLevelingUp = false;
    }
    _levelUpRoutine = RoutineUtil::StartRoutine(StatIncreaseSequence(tokensBefore, tokensNeededBefore, gained));
}

// Plays the level-up after the purchase, one stage at a time: sound and cheer, token celebration,
// title bounce, a possible skin onboarding, then the power count-up. Each co_yield holds the next
// stage back until the yielded wait is over.
Engine::Routine CharacterPresentationModule::StatIncreaseSequence(int tokensBefore, int tokensNeededBefore,
                                                                  bool gainedMultiplier) {
    Crew::CharacterData* character = _selectedCharacterData;
    // The level is already bought, so this is the level after the new one. Null means the
    // character has just reached its cap.
    const Crew::CharacterEvolutionLevel* next = character ? character->nextLevel() : nullptr;
    const bool hasNextLevel = next != nullptr;
    const int nextMissionPower = next ? next->missionPower() : 0;
    // Reset for each level-up, so an earlier switch of character does not suppress this count-up.
    _hasSwitchedCharacterDuringLevelUp = false;
    _isLevelingUp = true;
    if (_host.onCharacterLevelUp) _host.onCharacterLevelUp();
    PlaySound(_levelUpAudioInstance.get());
    if (_characterInstance) _characterInstance->PlaySmallCelebrationAnimation(true);
    if (!hasNextLevel && _payload.levelUpElement) _payload.levelUpElement->PlayUnlockEffect();

    // Decided once, before the first wait, and used again for the count-up at the end. A missing
    // UI system counts as no popup, and a missing host callback as the page being current.
    const bool onCrewPage =
        !(_services.uiSystem && _services.uiSystem->IsPopupActive()) && (!_host.isPageCurrent || _host.isPageCurrent());
    if (onCrewPage) UpdateVisuals();

    if (ScoreTokenCelebrationModule* celebration = _payload.scoreTokenCelebration) {
        const int current = _services.multiplier ? _services.multiplier->scoreMultiplierTokens() : 0;
        // When the multiplier rises, the token counter is treated as having started over, so the
        // old threshold is added back to give one continuous total. With 8 of 10 tokens before and
        // a counter of 1 afterwards, the celebration runs from 8 to 10 + 1 = 11. Without a rise,
        // the counter is used as it stands.
        const int tokensAfter = gainedMultiplier ? tokensNeededBefore + current : current;
        co_yield celebration->ShowCelebration(tokensBefore, tokensAfter, tokensNeededBefore, gainedMultiplier);
    }

    if (TitleWithLevelElement* title = _payload.titleWithLevelElement) {
        // Shared by the bounce callback and the wait, so it stays valid whichever of them is
        // released last.
        auto apex = std::make_shared<bool>(false);
        title->BounceCurrentLevel([apex] { *apex = true; });
        // Made before the yield: GCC destroys a capturing temporary of a
        // co_yield expression twice, and the flag's count with it.
        auto untilApex = std::make_unique<Engine::WaitWhile>([apex] { return !*apex; });
        co_yield std::move(untilApex);
    }

    // Read at this point and not at the start, so an unlock that arrived during the earlier stages
    // is included.
    if (_isSkinsUnlockPending) {
        _blockOnboardingInput = false;
        ScoreTokenCelebrationModule* celebration = _payload.scoreTokenCelebration;
        if (!celebration || !celebration->isCelebrationPlaying()) {
            RunSkinTokenOnboarding();
        } else if (!_isSubscribedToCelebrationDismissed) {
            _isSubscribedToCelebrationDismissed = true;
            _celebrationDismissed = celebration->onCelebrationDismissed().Subscribe([this] {
                _celebrationDismissed = {};
                _isSubscribedToCelebrationDismissed = false;
                RunSkinTokenOnboarding();
            });
        }
    }

    if (onCrewPage) {
        co_yield std::make_unique<Engine::WaitForSeconds>(WaitBeforeCountUp);
        // Skipped after a switch, because the power element then belongs to a different character
        // than the one that levelled up.
        if (!_hasSwitchedCharacterDuringLevelUp && _payload.powerElement) {
            // With a further level the count-up also brings in that level's power; at the cap it
            // hides the next value instead. Yielding the handle makes the closing sound wait for
            // it.
            Engine::RoutineHandle countUp = hasNextLevel
                                                ? _payload.powerElement->StartCountUpAndUpdatePower(nextMissionPower)
                                                : _payload.powerElement->StartCountUpAndHideNext();
            co_yield countUp;
        }
    }
    PlaySound(_scoreTokenAudioInstance.get());
    _isLevelingUp = false;
}

// Switches the page from the normal layout to skin selection. The input blocker covers the slide,
// so taps do not land on elements that are still moving, and the skin groups' completion callbacks
// lift it.
void CharacterPresentationModule::ShowSkinSelection() {
    // Set first because several things read it: the token onboarding waits for it,
    // RefreshCharacterInstance centres the character by it, and ShowNormalState keeps navigation
    // off while it is set.
    _shouldShowSkinSelection = true;
    // While the token onboarding is running, opening the skin selection is one of its own steps.
    // It starts the purchase onboarding itself when it ends, so starting it here as well would
    // queue it too early.
    if (!KeyCompleted(_payload.skinOnboardingPurchaseSaveKey) && !isRunningOnboarding()) RunSkinPurchaseOnboarding();
    if (_payload.skinSelectionElement && _selectedCharacterData)
        _payload.skinSelectionElement->Show(*_selectedCharacterData);
    if (_services.statusBar)
        _services.statusBar->SetStatusBarMode(Menu::StatusBarMode::DefaultWithTalentPoints, false, false);
    SetNavigationActive(false);
    AssigneeParts::SetActive(_payload.skinRotationWidget, true);
    if (_payload.inputBlocker) _payload.inputBlocker->setEnabled(true);
    for (Core::Tweens::TweenGroup& group : _payload.normalStateSlideInAnimations)
        group.Reverse();
    for (Core::Tweens::TweenGroup& group : _payload.skinSelectionSlideInAnimations)
        group.Start(nullptr, [this] {
            if (_payload.inputBlocker) _payload.inputBlocker->setEnabled(false);
        });
}

// The way back to the normal layout. The flag must be cleared before UpdateVisuals, which for an
// unlocked character turns navigation on again according to it.
void CharacterPresentationModule::HideSkinSelection() {
    _shouldShowSkinSelection = false;
    if (_payload.skinSelectionElement) _payload.skinSelectionElement->Hide();
    // The cards are generated again, so they can reflect a skin changed during the selection.
    FillCardPanel();
    AssigneeParts::SetActive(_payload.skinRotationWidget, false);
    if (_payload.inputBlocker) _payload.inputBlocker->setEnabled(true);
    // The owned count and the breadcrumb may differ after a purchase, so the button is refreshed
    // before it slides back in.
    UpdateSkinsButton();
    UpdateVisuals();
    if (_services.statusBar) _services.statusBar->SetStatusBarMode(Menu::StatusBarMode::Default, false, false);
    for (Core::Tweens::TweenGroup& group : _payload.normalStateSlideInAnimations)
        group.Start(nullptr, [this] {
            if (_payload.inputBlocker) _payload.inputBlocker->setEnabled(false);
        });
    for (Core::Tweens::TweenGroup& group : _payload.skinSelectionSlideInAnimations)
        group.Reverse();
}

// A null handle means that onboarding was never queued by this module. A finished one keeps its
// handle but reports Done, so it no longer counts as running.
bool CharacterPresentationModule::isRunningOnboarding() const {
    const auto running = [](const std::shared_ptr<Core::OnboardingHandle>& handle) {
        return handle && handle->state() != Core::OnboardingHandle::PlaybackState::Done;
    };
    return running(_tokenOnboardingHandle) || running(_purchaseOnboardingHandle);
}

// Returns the key itself when the string service or the entry is missing, so the guide still has
// something to show.
std::string CharacterPresentationModule::Text(const char* key) const {
    return _services.strings ? _services.strings->Get(key).value_or(key) : std::string(key);
}

// Called for the claim button. Raising the flag also releases the token onboarding's wait for the
// claim, and that happens even when no loot is configured, so the sequence can still finish.
void CharacterPresentationModule::ClaimOnboardingCurrency() {
    // Once: the claim button stays tappable until the guide hides.
    if (_onboardingLootClaimed) return;
    _onboardingLootClaimed = true;
    if (_payload.skinOnboardingLootToClaim) (void)_payload.skinOnboardingLootToClaim->Payout(ClaimSource);
    // Saved with the payout: a kill before the sequence ends neither
    // replays the onboarding nor pays again.
    if (_payload.skinOnboardingTokensSaveKey) _payload.skinOnboardingTokensSaveKey->setCompleted(true);
    if (_services.saveGame) _services.saveGame->Save();
}

// Queues the token onboarding at most once per module: the handle is kept after the sequence ends
// and blocks a second run, and the saved key blocks it in later sessions.
void CharacterPresentationModule::RunSkinTokenOnboarding() {
    if (KeyCompleted(_payload.skinOnboardingTokensSaveKey) || _tokenOnboardingHandle || !_services.uiSystem) return;
    // Must come before the pending flag is cleared. While the flag is set, this refresh keeps the
    // skins button hidden, so the sequence can reveal it with the unlock effect. In the opposite
    // order the button would already be visible.
    UpdateVisuals();
    _isSkinsUnlockPending = false;
    if (const Economy::Loot* loot = _payload.skinOnboardingLootToClaim) {
        if (_payload.onboardingClaimButtonIcon) _payload.onboardingClaimButtonIcon->setSprite(loot->icon());
        if (_payload.onboardingClaimButtonLabel)
            _payload.onboardingClaimButtonLabel->setText(
                Vellgate::Core::Util::NumberExtensions::ToStringWithThousandSeparator(loot->amount()));
    }
    // Aligned after the icon and the amount are set, because their size decides the layout.
    if (_payload.onboardingClaimButtonLayout) _payload.onboardingClaimButtonLayout->Align();
    _tokenOnboardingSequence = BuildSkinTokenOnboarding();
    _tokenOnboardingHandle = _services.uiSystem->QueueOnboardingSequence(_tokenOnboardingSequence);
}

// Builds the steps that lead the player from the revealed skins button, through opening the skin
// selection, to claiming the tokens. The steps run later, so they hold scene objects through
// handles and test them again when they run. The final step hands over to the purchase onboarding.
std::shared_ptr<Core::IOnboardingSequence> CharacterPresentationModule::BuildSkinTokenOnboarding() {
    using namespace Onboarding;
    SkinsButtonElement* button = _payload.skinsButtonElement;
    CharacterGuide* guide = _payload.skinOnboardingCharacter;
    auto buttonHighlight = HighlightOf(button);
    auto guideHighlight = HighlightOf(guide);
    std::vector<Engine::SceneObject*> claim;
    if (_payload.onboardingClaimButton) claim.push_back(_payload.onboardingClaimButton);

    // The queued steps outlive a module destroyed while they play: each one
    // that reaches the module does nothing once it is gone.
    const std::weak_ptr<const bool> alive = _lifetime;
    std::vector<std::shared_ptr<AbstractSequence>> steps;
    steps.push_back(std::make_shared<SetInputActiveSequence>(false, false));
    steps.push_back(buttonHighlight);
    steps.push_back(guideHighlight);
    // Makes the button visible directly, since the last UpdateVisuals left it hidden.
    steps.push_back(std::make_shared<RunActionSequence>([button = Engine::Handle<SkinsButtonElement>(button)] {
        if (!button) return;
        button->SetActive(true);
        button->PlayUnlockEffect();
        button->StartButtonGlow();
    }));
    // Also ends when the button is destroyed, so the queue does not wait for an effect that can no
    // longer finish.
    steps.push_back(std::make_shared<WaitWhileSequence>(
        [button = Engine::Handle<SkinsButtonElement>(button)] { return button && button->isPlayingUnlockEffect(); }));
    steps.push_back(std::make_shared<FadeDarkOverlaySequence>(true, 0.5f));
    steps.push_back(std::make_shared<ShowGuideSequence>(Text("SkinOnboardingCustomizeCrew"), std::string(), 0.0f, false,
                                                        guide, std::vector<Engine::SceneObject*>{}));
    steps.push_back(
        std::make_shared<RunActionSequence>([this, alive, button = Engine::Handle<SkinsButtonElement>(button)] {
            if (alive.expired()) return;
            Engine::SceneManager* scenes = Engine::SceneManager::active();
            // The arrow is a child of the button and therefore moves with it. It is remembered so
            // that a later step can remove it.
            if (_payload.onboardingArrowTemplate && button && scenes)
                _onboardingArrow = scenes->Instantiate(*_payload.onboardingArrowTemplate, button->transform());
        }));
    steps.push_back(std::make_shared<SetInputActiveSequence>(false, true));
    // Waits for the player to open the skin selection through ShowSkinSelection. If the module is
    // destroyed first, the wait ends and the remaining steps can restore input.
    steps.push_back(
        std::make_shared<WaitWhileSequence>([this, alive] { return !alive.expired() && !_shouldShowSkinSelection; }));
    steps.push_back(std::make_shared<RunActionSequence>([button = Engine::Handle<SkinsButtonElement>(button)] {
        if (button) button->StopButtonGlow();
    }));
    steps.push_back(std::make_shared<HideGuideSequence>(guide));
    steps.push_back(std::make_shared<RunActionSequence>([this, alive] {
        if (alive.expired()) return;
        if (_onboardingArrow) Engine::Object::Destroy(_onboardingArrow);
        _onboardingArrow = nullptr;
    }));
    // Takes the same highlight objects that were queued above, so exactly those highlights are
    // undone.
    steps.push_back(std::make_shared<RevertHighlightSequence>(buttonHighlight));
    steps.push_back(std::make_shared<RevertHighlightSequence>(guideHighlight));
    steps.push_back(std::make_shared<DelaySequence>(0.2f));
    // The claim button is passed with this text, and the next step waits until
    // ClaimOnboardingCurrency has run.
    steps.push_back(std::make_shared<ShowGuideSequence>(Text("SkinOnboardingGetOutfitTokens"), std::string(), 0.0f,
                                                        false, nullptr, claim));
    steps.push_back(
        std::make_shared<WaitWhileSequence>([this, alive] { return !alive.expired() && !_onboardingLootClaimed; }));
    steps.push_back(std::make_shared<HideGuideSequence>(nullptr, true, true));
    steps.push_back(std::make_shared<FadeDarkOverlaySequence>(false, 0.0f, true));
    steps.push_back(std::make_shared<SetInputActiveSequence>(true, true));
    // ClaimOnboardingCurrency has normally completed this key already; the step closes the
    // sequence in the same way as the purchase onboarding.
    steps.push_back(std::make_shared<SaveOnboardingCompletionSequence>(_payload.skinOnboardingTokensSaveKey));
    steps.push_back(std::make_shared<RunActionSequence>([this, alive] {
        if (alive.expired()) return;
        auto* popup = dynamic_cast<Onboarding::CelebrationPopup*>(
            _services.uiSystem ? _services.uiSystem->popups().TryGetBound("celebrationPopup") : nullptr);
        // Without a popup to show or loot to show in it, the purchase onboarding starts directly,
        // so the chain is not broken.
        if (!popup || !_payload.skinOnboardingLootToClaim) {
            RunSkinPurchaseOnboarding();
            return;
        }
        Onboarding::CelebrationPopup::Payload payload;
        // The popup receives its own copy of the loot, so it does not depend on the payload
        // staying alive.
        payload.loot.push_back(std::make_shared<Onboarding::PresentationObject>(
            std::make_shared<Economy::Loot>(*_payload.skinOnboardingLootToClaim)));
        // The purchase onboarding waits until the popup is hidden. The popup can outlive the
        // module, hence the second test of the lifetime.
        payload.hidAction = [this, alive] {
            if (!alive.expired()) RunSkinPurchaseOnboarding();
        };
        popup->Show(std::move(payload));
    }));
    return std::make_shared<OnboardingSequence>(std::move(steps));
}

// Finds the character that owns the onboarding skin, brings it on screen if needed and queues the
// purchase steps. As with the token onboarding, the kept handle and the saved key prevent a second
// run.
void CharacterPresentationModule::RunSkinPurchaseOnboarding() {
    if (KeyCompleted(_payload.skinOnboardingPurchaseSaveKey) || _purchaseOnboardingHandle || !_services.uiSystem ||
        !_services.characters || !_payload.onboardingSkinToBuy)
        return;
    Crew::CharacterData* owner = nullptr;
    for (Crew::CharacterData* character : _services.characters->GetCharacters()) {
        const auto& skins = character->GetAllSkins();
        // Compared by address: the configured skin must be the same object that the character
        // lists.
        if (std::find(skins.begin(), skins.end(), _payload.onboardingSkinToBuy) != skins.end()) {
            owner = character;
            break;
        }
    }
    // Returns before a handle is stored, so a later call can try again.
    if (!owner) {
        ModuleLog().Error("No character has the onboarding skin " + _payload.onboardingSkinToBuy->id());
        return;
    }
    if (!_services.characters->IsCharacterSelected(*owner)) {
        _services.characters->Select(*owner);
        FocusSelectedCharacter(true);
        // Set explicitly, so the page works on the skin's owner whatever the focus call above
        // ended up with.
        _selectedCharacterData = owner;
        if (_payload.skinSelectionElement) {
            // Hidden and shown again so that the skin list is built for the owner and not for the
            // character that was open before.
            _payload.skinSelectionElement->Hide();
            _payload.skinSelectionElement->Show(*owner);
        }
    }
    _purchaseOnboardingSequence = BuildSkinPurchaseOnboarding(*owner);
    _purchaseOnboardingHandle = _services.uiSystem->QueueOnboardingSequence(_purchaseOnboardingSequence);
}

// Builds the steps that preselect the onboarding skin, highlight its unlock button and wait until
// it is bought. Afterwards they undo the highlight, save the completion and unlock the talents.
std::shared_ptr<Core::IOnboardingSequence>
CharacterPresentationModule::BuildSkinPurchaseOnboarding(Crew::CharacterData& character) {
    using namespace Onboarding;
    Crew::CharacterSkinParameters* skin = nullptr;
    // Takes the pointer from the character's own list; it stays null if the skin is not there, and
    // the steps below allow for that.
    for (Crew::CharacterSkinParameters* candidate : character.GetAllSkins())
        if (candidate == _payload.onboardingSkinToBuy) skin = candidate;
    SkinSelectionElement* selection = _payload.skinSelectionElement;
    UnlockSkinButtonElement* unlock = selection ? selection->unlockSkinButtonElement() : nullptr;
    Engine::Image* fade = _payload.onboardingCharacterSelectionFade;
    auto buttonHighlight = HighlightOf(unlock);
    auto fadeHighlight = HighlightOf(fade);
    // Fades the cover image over the character selection between two alpha values in 0.2 seconds.
    // It is copied into two steps: 0 to 1 leaves the image active, and 1 to 0 switches it off at
    // the end so that it no longer covers the cards.
    const auto fadeTo = [fade](float from, float to, bool hideAfter) {
        if (!fade) return;
        fade->sceneObject()->SetActive(true);
        Engine::TweenManager* tweens = Engine::TweenManager::active();
        Engine::Handle<Engine::Image> handle = fade;
        // Changes only the alpha and keeps the image's colour. The handle is tested each time
        // because the image may be destroyed during the tween.
        const auto setAlpha = [handle](float alpha) {
            if (!handle) return;
            Engine::Color color = handle->color();
            color.a = alpha;
            handle->setColor(color);
        };
        // Without a tween manager the end state is applied at once, including the hiding, so the
        // sequence ends up in the same place.
        if (!tweens) {
            setAlpha(to);
            if (hideAfter) fade->sceneObject()->SetActive(false);
            return;
        }
        // Applied before the tween starts, so the image does not flash at its old alpha when it
        // becomes active.
        setAlpha(from);
        auto tween = tweens->To<float>([from] { return from; }, setAlpha, to, 0.2f);
        if (hideAfter)
            tween->OnComplete([handle] {
                if (handle) handle->sceneObject()->SetActive(false);
            });
    };
    Crew::ICharactersSkinService* skins = _services.skins;

    const std::weak_ptr<const bool> alive = _lifetime;
    std::vector<std::shared_ptr<AbstractSequence>> steps;
    steps.push_back(std::make_shared<DelaySequence>(0.2f));
    steps.push_back(std::make_shared<SetInputActiveSequence>(false, true));
    steps.push_back(
        std::make_shared<RunActionSequence>([selection = Engine::Handle<SkinSelectionElement>(selection), skin] {
            // Selects the skin only while the selection is showing a character; the player may
            // have closed it before this step runs.
            if (selection && skin && selection->shownCharacter()) selection->SelectSkin(*skin);
        }));
    steps.push_back(std::make_shared<RunActionSequence>([fadeTo] { fadeTo(0.0f, 1.0f, false); }));
    steps.push_back(std::make_shared<RunActionSequence>([unlock = Engine::Handle<UnlockSkinButtonElement>(unlock)] {
        if (unlock) unlock->StartButtonGlow();
    }));
    steps.push_back(fadeHighlight);
    steps.push_back(buttonHighlight);
    steps.push_back(std::make_shared<DelaySequence>(0.2f));
    steps.push_back(std::make_shared<ShowGuideSequence>(Text("SkinOnboardingAwesomeOutfit"), std::string(), 0.0f, false,
                                                        nullptr, std::vector<Engine::SceneObject*>{}));
    // Checks the skin service until the skin is unlocked, however that comes about. A missing
    // service or skin ends the wait immediately instead of blocking input flow for good.
    steps.push_back(
        std::make_shared<WaitWhileSequence>([skins, skin] { return skins && skin && !skins->IsSkinUnlocked(*skin); }));
    steps.push_back(std::make_shared<HideGuideSequence>());
    steps.push_back(std::make_shared<RevertHighlightSequence>(fadeHighlight));
    steps.push_back(std::make_shared<RevertHighlightSequence>(buttonHighlight));
    steps.push_back(std::make_shared<RunActionSequence>([unlock = Engine::Handle<UnlockSkinButtonElement>(unlock)] {
        if (unlock) unlock->StopButtonGlow();
    }));
    steps.push_back(std::make_shared<RunActionSequence>([fadeTo] { fadeTo(1.0f, 0.0f, true); }));
    steps.push_back(std::make_shared<SetInputActiveSequence>(true, true));
    // Saved before the talents step, so the completion does not depend on the module still being
    // alive.
    steps.push_back(std::make_shared<SaveOnboardingCompletionSequence>(_payload.skinOnboardingPurchaseSaveKey));
    steps.push_back(std::make_shared<RunActionSequence>([this, alive] {
        if (alive.expired()) return;
        // The result is deliberately ignored; a missing unlock service or unlock entry just skips
        // the step.
        if (_services.unlocks && _payload.talentsUnlock) (void)_services.unlocks->Unlock(*_payload.talentsUnlock);
    }));
    return std::make_shared<OnboardingSequence>(std::move(steps));
}

// Stops the page from reacting to card taps. The other subscriptions stay until the module is
// destroyed, and a running level-up is stopped by the destructor, not here.
void CharacterPresentationModule::Unload() {
    _assigneeSelected = {};
    if (_payload.selectionCardPanel) _payload.selectionCardPanel->setEnabled(false);
}

} // namespace Vellgate::UI::Presentation
