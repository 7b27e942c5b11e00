#include "ui/menu/crew/CrewPage.h"

#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "crew/CharacterData.h"
#include "crew/CharacterParameters.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/ICharacterDataService.h"
#include "crew/ICharactersSkinService.h"
#include "crew/ICrewAnalytics.h"
#include "crew/ITalentService.h"
#include "crew/UnlockCelebrationState.h"
#include "debug/ISettingsServices.h"
#include "economy/PurchaseHandler.h"
#include "economy/Wallet.h"
#include "economy/records/IUnlockService.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/routines/WaitWhile.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "hideout/assignments/AssignmentService.h"
#include "interactables/WeightedEnableRandomObjectGroup.h"
#include "level/art/UpdateSpecificArtPlacement.h"
#include "liveops/progression/IPiggyBankService.h"
#include "liveops/progression/ISeasonPassService.h"
#include "localization/IStrings.h"
#include "localization/StringID.h"
#include "onboarding/FadeDarkOverlaySequence.h"
#include "onboarding/HideGuideSequence.h"
#include "onboarding/HighlightObjectSequence.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/OnboardingSequence.h"
#include "onboarding/RevertHighlightSequence.h"
#include "onboarding/RunTweenSequence.h"
#include "onboarding/SetInputActiveSequence.h"
#include "onboarding/SetObjectActiveSequence.h"
#include "onboarding/ShowGuideSequence.h"
#include "onboarding/WaitForChangeSequence.h"
#include "onboarding/WaitWhileSequence.h"
#include "persistence/save/ISaveGame.h"
#include "rendering/VFX.h"
#include "run/IMultiplierService.h"
#include "ui/core/IUISystem.h"
#include "ui/core/OnboardingHandle.h"
#include "ui/core/Widget.h"
#include "ui/menu/MainMenuScreenData.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/NavigationButton.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/menu/breadcrumbs/PurchasableOutfitBreadcrumb.h"
#include "ui/menu/crew/CrewPageBackground.h"
#include "ui/presentation/AssigneeTweens.h"
#include "ui/presentation/ModelAnchor.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/assignees/AssigneeSelectionCard.h"
#include "ui/presentation/assignees/AssigneeSelectionCardsPanel.h"
#include "ui/presentation/assignees/CrewPageParts.h"
#include "ui/presentation/assignees/SkinSelectionElement.h"

#include <string>
#include <utility>
#include <vector>

namespace Vellgate::UI::Menu {

using Vellgate::Core::App::RoutineUtil;

namespace {

struct Providers {
    Engine::Provider<Crew::ICharacterDataService> characters;
    Engine::Provider<Debug::ISettingsServices> quality;
    Engine::Provider<Hideout::Assignments::AssignmentService> assignments;
    Engine::Provider<Core::IUISystem> uiSystem;
    Engine::Provider<Localization::IStrings> strings;
    Engine::Provider<::Vellgate::Run::IMultiplierService> multiplier;
    Engine::Provider<Economy::Wallet> wallet;
    Engine::Provider<Economy::PurchaseHandler> purchaseHandler;
    Engine::Provider<Crew::ICrewAnalytics> crewAnalytics;
    Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBank;
    Engine::Provider<Crew::ICharactersSkinService> skins;
    Engine::Provider<Economy::IUnlockService> unlocks;
    Engine::Provider<Crew::ITalentService> talents;
    Engine::Provider<StatusBarManager> statusBar;
    Engine::Provider<Persistence::Save::ISaveGame> saveGame;
    Engine::Provider<LiveOps::Progression::ISeasonPassService> seasonPass;
};

Providers& Shared() {
    static Providers providers;
    return providers;
}

template <class T>
std::shared_ptr<T> From(const Engine::Provider<T>& provider) {
    return provider ? provider() : nullptr;
}

const Vellgate::Core::Logging::Log& CrewLog() {
    static const std::shared_ptr<Vellgate::Core::Logging::Log> log = Vellgate::Core::Logging::Log::Create("CrewPage");
    return *log;
}

bool Completed(const Onboarding::OnboardingSaveKey* key) { return key && key->completed(); }

Engine::Transform* AnchorOf(const Presentation::ModelAnchor* anchor) {
    if (!anchor) return nullptr;
    return anchor->anchor() ? anchor->anchor() : anchor->transform();
}

} // namespace

CrewPage::CrewPage(const CrewPage& other)
    : Page(other), _rootCanvas(other._rootCanvas), _presentationModulePayload(other._presentationModulePayload),
      _backgroundRender(other._backgroundRender), _backgroundTemplate(other._backgroundTemplate),
      _backgroundTransformSetup(other._backgroundTransformSetup),
      _centeredCharacterBackgroundPosition(other._centeredCharacterBackgroundPosition),
      _centeringDuration(other._centeringDuration), _unlockEffect(other._unlockEffect),
      _levelUpHighlightObject(other._levelUpHighlightObject), _levelUpButton(other._levelUpButton),
      _levelUpOnboarding(other._levelUpOnboarding), _crewScreenData(other._crewScreenData),
      _purchasableOutfitBreadcrumb(other._purchasableOutfitBreadcrumb),
      _skinOnboardingLootToClaim(other._skinOnboardingLootToClaim),
      _skinSelectionCloseButton(other._skinSelectionCloseButton) {}

CrewPage::~CrewPage() {
    StopReveal();
    if (_updateVisualsRoutine.IsRunning()) RoutineUtil::StopRoutine(_updateVisualsRoutine);
    if (_characterCenteringTween) _characterCenteringTween->Kill();
}

void CrewPage::InitializeType(
    Engine::Provider<Crew::ICharacterDataService> characterDataService,
    Engine::Provider<Debug::ISettingsServices> qualityService,
    Engine::Provider<Hideout::Assignments::AssignmentService> assignmentService,
    Engine::Provider<Core::IUISystem> uiSystem, Engine::Provider<Localization::IStrings> strings,
    Engine::Provider<::Vellgate::Run::IMultiplierService> multiplierService, Engine::Provider<Economy::Wallet> wallet,
    Engine::Provider<Economy::PurchaseHandler> purchaseHandler, Engine::Provider<Crew::ICrewAnalytics> crewAnalytics,
    Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBankService,
    Engine::Provider<Crew::ICharactersSkinService> charactersSkinService,
    Engine::Provider<Economy::IUnlockService> unlockService, Engine::Provider<Crew::ITalentService> talentService,
    Engine::Provider<StatusBarManager> statusBarManager, Engine::Provider<Persistence::Save::ISaveGame> saveGame,
    Engine::Provider<LiveOps::Progression::ISeasonPassService> seasonPassService) {
    Shared() = {std::move(characterDataService),
                std::move(qualityService),
                std::move(assignmentService),
                std::move(uiSystem),
                std::move(strings),
                std::move(multiplierService),
                std::move(wallet),
                std::move(purchaseHandler),
                std::move(crewAnalytics),
                std::move(piggyBankService),
                std::move(charactersSkinService),
                std::move(unlockService),
                std::move(talentService),
                std::move(statusBarManager),
                std::move(saveGame),
                std::move(seasonPassService)};
}

void CrewPage::ResetTypeForTests() { Shared() = {}; }

void CrewPage::Loaded() {
    Page::Loaded();
    Providers& shared = Shared();
    _characterDataService = From(shared.characters);
    _charactersSkinService = From(shared.skins);
    const std::shared_ptr<Economy::Wallet> wallet = From(shared.wallet);

    Presentation::CharacterPresentationModule::Services services;
    services.characters = _characterDataService.get();
    services.assignments = From(shared.assignments).get();
    services.uiSystem = From(shared.uiSystem).get();
    services.strings = From(shared.strings).get();
    services.multiplier = From(shared.multiplier).get();
    services.skins = _charactersSkinService.get();
    services.unlocks = From(shared.unlocks).get();
    services.talents = From(shared.talents).get();
    services.statusBar = From(shared.statusBar).get();
    services.wallet = wallet.get();
    services.purchaseHandler = From(shared.purchaseHandler).get();
    services.piggyBank = From(shared.piggyBank).get();
    services.mainScreen = sceneObject()->GetComponentInParent<MainScreen>(true);
    services.saveGame = From(shared.saveGame).get();
    services.seasonPass = From(shared.seasonPass).get();

    _presentationModulePayload.skinOnboardingLootToClaim = &_skinOnboardingLootToClaim;
    Presentation::CharacterPresentationModule::Host host;
    host.onCharacterLevelUp = [this] { OnCharacterLeveledUp(); };
    host.setCharacterCentered = [this](bool centered) { SetCharacterCentered(centered); };
    host.isPageCurrent = [this] { return isFocused(); };
    _presentationModule =
        std::make_unique<Presentation::CharacterPresentationModule>(_presentationModulePayload, services, host);

    if (_backgroundRender) _backgroundRender->setEnabled(false);
    if (_unlockEffect) _unlockEffect->Initialize();
    if (Presentation::SkinsButtonElement* skinsButton = _presentationModulePayload.skinsButtonElement)
        _skinsButtonTapped = skinsButton->onClicked().Subscribe([this] { ShowSkinSelection(); });
    if (_skinSelectionCloseButton)
        _skinSelectionClosed = _skinSelectionCloseButton->onClick().Subscribe([this] { HideSkinSelection(); });
    if (_purchasableOutfitBreadcrumb)
        _purchasableOutfitBreadcrumb->Initialize(wallet, _charactersSkinService, _characterDataService);
}

void CrewPage::Unloaded() {
    StopReveal();
    if (_presentationModule) _presentationModule->Unload();
    Page::Unloaded();
}

bool CrewPage::CanRunLevelUpOnboarding() const {
    if (!_levelUpOnboarding || _levelUpOnboarding->completed() || _onboardingHandle || !_characterDataService)
        return false;
    for (Crew::CharacterData* character : _characterDataService->GetCharacters())
        if (character->canLevelUp()) return true;
    return false;
}

void CrewPage::Enabled() {
    Page::Enabled();
    if (_rootCanvas) _rootCanvas->setEnabled(true);
    if (!_presentationModule || !_characterDataService) return;
    if (CanRunLevelUpOnboarding()) {
        if (!_characterDataService->GetSelected().canLevelUp())
            for (Crew::CharacterData* character : _characterDataService->GetCharacters())
                if (character->canLevelUp()) {
                    _characterDataService->Select(*character);
                    break;
                }
        if (_levelUpButton) _levelUpButton->sceneObject()->SetActive(false);
    }
    if (_backgroundRender && !_backgroundRender->hasObjects()) BuildBackground();
    if (_backgroundRender) _backgroundRender->setEnabled(true);

    const Crew::CharacterSkinParameters* skin = _presentationModulePayload.skinSelectionElement
                                                    ? _presentationModulePayload.skinSelectionElement->selectedSkin()
                                                    : nullptr;
    if (!skin && _presentationModule->selectedCharacterData())
        skin = _presentationModule->selectedCharacterData()->GetSelectedSkinData();
    _presentationModule->RefreshCharacterInstance(skin);
    _presentationModule->SetActive(true);

    if (Presentation::AssigneeSelectionCardsPanel* panel = _presentationModulePayload.selectionCardPanel)
        for (Crew::CharacterData* character : _characterDataService->GetCharacters())
            if (character->unlockCelebrationState() != Crew::UnlockCelebrationState::Completed)
                panel->SetAppearanceForCard(*character, Presentation::AssigneeUIAppearanceState::Locked);
}

void CrewPage::BuildBackground() {
    if (!_backgroundTemplate) return;
    Engine::SceneObject* scene =
        _backgroundRender->InstantiateAndAddObject(*_backgroundTemplate->sceneObject(), &_backgroundTransformSetup);
    _backgroundInstance = scene ? scene->GetComponent<CrewPageBackground>() : nullptr;
    if (!_backgroundInstance) return;
    if (Level::Art::UpdateSpecificArtPlacement* art = _backgroundInstance->updateSpecificArtPlacement())
        art->Init(Level::LevelZone::Zone1);
    if (auto* group = scene->GetComponentInChildren<Interactables::WeightedEnableRandomObjectGroup>(true)) {
        const std::shared_ptr<Debug::ISettingsServices> quality = From(Shared().quality);
        group->Randomize(quality ? quality->highQualityGraphics() : true);
    }
    _presentationModule->unlockedCharacterAnchor = AnchorOf(_backgroundInstance->unlockedCharacterModelAnchor());
    _presentationModule->lockedCharacterAnchor = AnchorOf(_backgroundInstance->lockedCharacterModelAnchor());
}

void CrewPage::Disabled() {
    Page::Disabled();
    if (_rootCanvas) _rootCanvas->setEnabled(false);
    if (_characterCenteringTween) _characterCenteringTween->Kill();
    _characterCenteringTween.reset();
    if (_presentationModule) {
        _presentationModule->SetActive(false);
        // The model stands in the background scene, which goes now.
        _presentationModule->ReleaseCharacterInstance();
        _presentationModule->unlockedCharacterAnchor = nullptr;
        _presentationModule->lockedCharacterAnchor = nullptr;
    }
    _backgroundInstance = nullptr;
    if (_backgroundRender) {
        _backgroundRender->setEnabled(false);
        _backgroundRender->Clear();
        _backgroundRender->OnAfterRendered();
    }
}

void CrewPage::GainedFocus() {
    Page::GainedFocus();
    if (!_presentationModule || !_characterDataService) return;
    _presentationModule->Seen();
    _presentationModule->FocusSelectedCharacter(true);
    _characterSelectedWhenPageWasFocused = &_characterDataService->GetSelected();
    if (CanRunLevelUpOnboarding()) {
        RunLevelUpOnboarding();
    } else if ((!_levelUpOnboarding || _levelUpOnboarding->completed()) && _charactersSkinService &&
               _charactersSkinService->isUnlocked() &&
               !Completed(_presentationModulePayload.skinOnboardingTokensSaveKey)) {
        _presentationModule->RunSkinTokenOnboarding();
    }
    StopReveal();
    _animateNewCharactersRoutine = RoutineUtil::StartRoutine(AnimateNewCharacters());
    if (_crewScreenData)
        for (BreadcrumbAsset* breadcrumb : _crewScreenData->buttonContent()._buttonBreadcrumbs)
            if (breadcrumb) breadcrumb->DisableIfEnabled();
    if (_updateVisualsRoutine.IsRunning()) RoutineUtil::StopRoutine(_updateVisualsRoutine);
    _updateVisualsRoutine = RoutineUtil::StartRoutine(UpdateVisualsNextFrame());
}

Engine::Routine CrewPage::UpdateVisualsNextFrame() {
    co_yield nullptr;
    if (_presentationModule) _presentationModule->UpdateVisuals();
}

void CrewPage::LostFocus() {
    Page::LostFocus();
    Crew::CharacterData* remembered = std::exchange(_characterSelectedWhenPageWasFocused, nullptr);
    if (remembered && _characterDataService) {
        Crew::CharacterData& selected = _characterDataService->GetSelected();
        if (&selected != remembered)
            if (const std::shared_ptr<Crew::ICrewAnalytics> analytics = From(Shared().crewAnalytics)) {
                const std::string& oldName = remembered->displayName();
                analytics->LogCharacterChanged(oldName.empty() ? std::string("null") : oldName, selected.displayName());
            }
    }
    StopReveal();
}

void CrewPage::RunLevelUpOnboarding() {
    const std::shared_ptr<Core::IUISystem> ui = From(Shared().uiSystem);
    if (!ui) return;
    if (!_levelUpOnboardingSequence) _levelUpOnboardingSequence = BuildLevelUpOnboarding();
    _onboardingHandle = ui->QueueOnboardingSequence(_levelUpOnboardingSequence);
}

std::shared_ptr<Onboarding::OnboardingSequence> CrewPage::BuildLevelUpOnboarding() {
    using namespace Onboarding;
    Crew::CharacterData* character = &_characterDataService->GetSelected();
    const std::shared_ptr<Localization::IStrings> strings = From(Shared().strings);
    const std::string format =
        strings ? strings->Get(Localization::StringID::OnboardingCrewLevelUpFormat).value_or("") : std::string();
    const std::string message = Engine::Format(format, character->characterParameters()._inlineToken);
    Engine::SceneObject* button = _levelUpButton ? _levelUpButton->sceneObject() : nullptr;
    std::vector<Engine::RectTransform*> highlighted;
    if (_levelUpHighlightObject) highlighted.push_back(_levelUpHighlightObject);
    auto highlight = std::make_shared<HighlightObjectSequence>(highlighted);

    std::shared_ptr<Engine::Tween> pop;
    if (_levelUpButton) {
        pop = Presentation::AssigneeTweens::ScaleTween(*_levelUpButton, 0.5f, 1.0f, 0.3f);
        pop->SetEase(Engine::Ease::OutBack, RevealOvershoot);
    }
    Presentation::CharacterPresentationModule* module = _presentationModule.get();

    std::vector<std::shared_ptr<AbstractSequence>> steps;
    steps.push_back(std::make_shared<SetInputActiveSequence>(false, false));
    steps.push_back(std::make_shared<SetObjectActiveSequence>(button, false));
    steps.push_back(highlight);
    steps.push_back(std::make_shared<FadeDarkOverlaySequence>(true, 0.5f, false));
    steps.push_back(std::make_shared<ShowGuideSequence>(message, std::string(), 0.0f, false, nullptr,
                                                        std::vector<Engine::SceneObject*>{}));
    steps.push_back(std::make_shared<SetObjectActiveSequence>(button, true));
    if (pop) steps.push_back(std::make_shared<RunTweenSequence>(pop, true));
    steps.push_back(std::make_shared<SetInputActiveSequence>(false, true));
    // The level has changed once the next level the character would buy
    // is another one (none after the last).
    steps.push_back(std::make_shared<WaitForChangeSequence>(
        [character]() -> const void* { return character->nextLevel(); }, -1.0f));
    steps.push_back(std::make_shared<SetInputActiveSequence>(false, false));
    steps.push_back(std::make_shared<FadeDarkOverlaySequence>(false, 0.5f, true));
    steps.push_back(std::make_shared<HideGuideSequence>());
    steps.push_back(std::make_shared<RevertHighlightSequence>(highlight));
    steps.push_back(std::make_shared<WaitWhileSequence>([module] { return module->blockOnboardingInput(); }));
    steps.push_back(std::make_shared<SetInputActiveSequence>(true, true));
    return std::make_shared<OnboardingSequence>(std::move(steps));
}

void CrewPage::OnCharacterLeveledUp() {
    if (_levelUpOnboarding) _levelUpOnboarding->setCompleted(true);
    if (_backgroundInstance && _backgroundInstance->levelUpVfx()) _backgroundInstance->levelUpVfx()->Play(0.0f);
}

void CrewPage::StopReveal() {
    if (_animateNewCharactersRoutine.IsRunning()) RoutineUtil::StopRoutine(_animateNewCharactersRoutine);
    _animateNewCharactersRoutine = {};
    if (_revealTween) {
        _revealTween->Kill();
        _revealTween.reset();
        // A card cut off before its reveal ended stands at its full size.
        if (_revealCard) _revealCard->setLocalScale(Engine::Vector3(1.0f));
    }
    _revealCard = {};
}

Engine::Routine CrewPage::AnimateNewCharacters() {
    const Presentation::CharacterPresentationModule::Payload& payload = _presentationModulePayload;
    if (_onboardingHandle && _onboardingHandle->state() != Core::OnboardingHandle::PlaybackState::Done) {
        auto untilQuiet = std::make_unique<Engine::WaitWhile>([this, &payload] {
            const bool done = _onboardingHandle->state() == Core::OnboardingHandle::PlaybackState::Done;
            const bool blocked = payload.inputBlocker && payload.inputBlocker->enabled();
            const bool celebrating =
                payload.scoreTokenCelebration && payload.scoreTokenCelebration->isCelebrationPlaying();
            const bool keysDone =
                (!payload.skinOnboardingTokensSaveKey || payload.skinOnboardingTokensSaveKey->completed()) &&
                (!payload.skinOnboardingPurchaseSaveKey || payload.skinOnboardingPurchaseSaveKey->completed());
            return !(done && !blocked && !celebrating && !_presentationModule->isRunningOnboarding() && keysDone);
        });
        co_yield std::move(untilQuiet);
    }
    const std::vector<Crew::CharacterData*> characters = _characterDataService->GetCharacters();
    for (Crew::CharacterData* character : characters) {
        if (character->unlockCelebrationState() != Crew::UnlockCelebrationState::Pending) continue;
        auto untilFree = std::make_unique<Engine::WaitWhile>(
            [this] { return _presentationModule->isLevelingUp() || _presentationModule->isShowingSkinSelection(); });
        co_yield std::move(untilFree);
        Presentation::AssigneeSelectionCardsPanel* panel = payload.selectionCardPanel;
        Presentation::AssigneeSelectionCard* card = panel ? panel->GetCardForAssignee(*character) : nullptr;
        if (!card) continue;
        Engine::Transform& cardTransform = *card->transform();
        const float apex = _unlockEffect ? _unlockEffect->apexTime() : 0.0f;
        Engine::Handle<Engine::Transform> cardHandle = &cardTransform;
        Presentation::UnlockEffect* effect = _unlockEffect;
        std::shared_ptr<Engine::Sequence> timeline = Engine::TweenManager::active()->CreateSequence();
        timeline->InsertCallback(0.0f, [effect, cardHandle] {
            if (effect && cardHandle) effect->PlayOn(*cardHandle);
        });
        timeline->Insert(0.0f, Presentation::AssigneeTweens::ScaleTween(cardTransform, 1.0f, 0.0f, apex));
        timeline->InsertCallback(apex, [character, panel, card, cardHandle] {
            character->UnlockCelebrated();
            if (cardHandle) cardHandle->setLocalScale(Engine::Vector3(0.5f));
            panel->RefreshSelectionCards();
            if (cardHandle) card->SetAppearance(Presentation::AssigneeUIAppearanceState::Normal);
        });
        std::shared_ptr<Engine::Tween> popIn =
            Presentation::AssigneeTweens::ScaleTween(cardTransform, 0.5f, 1.0f, apex);
        popIn->SetEase(Engine::Ease::OutBack, RevealOvershoot);
        timeline->Insert(apex, popIn);
        timeline->SetDelay(RevealDelay);
        _revealTween = timeline;
        _revealCard = cardHandle;
        // Locals, not temporaries of the co_yield: GCC destroys those twice.
        std::shared_ptr<Engine::Tween> untilRevealed = timeline;
        co_yield std::move(untilRevealed);
        _revealTween.reset();
        _revealCard = {};
        auto pause = std::make_unique<Engine::WaitForSeconds>(RevealDelay);
        co_yield std::move(pause);
    }
}

Engine::Transform* CrewPage::BackgroundTransform() const {
    return _backgroundInstance ? _backgroundInstance->transform() : nullptr;
}

void CrewPage::SetCharacterCentered(bool centered, float duration) {
    Engine::Transform* background = BackgroundTransform();
    if (!background) {
        CrewLog().Error(BackgroundMissingError);
        return;
    }
    if (_characterCenteringTween) _characterCenteringTween->Kill();
    const Engine::Vector3 target = centered ? _centeredCharacterBackgroundPosition : _backgroundTransformSetup.position;
    _characterCenteringTween = Engine::TweenManager::active()->LocalMove(*background, target, duration);
}

void CrewPage::SetCharacterCentered(bool centered) {
    Engine::Transform* background = BackgroundTransform();
    if (!background) {
        CrewLog().Error(BackgroundMissingError);
        return;
    }
    if (_characterCenteringTween && _characterCenteringTween->isActive()) return;
    background->setLocalPosition(centered ? _centeredCharacterBackgroundPosition : _backgroundTransformSetup.position);
}

void CrewPage::ShowSkinSelection() {
    SetCharacterCentered(true, _centeringDuration);
    if (_presentationModule) _presentationModule->ShowSkinSelection();
}

void CrewPage::HideSkinSelection() {
    SetCharacterCentered(false, _centeringDuration);
    if (_presentationModule) _presentationModule->HideSkinSelection();
}

void CrewPage::OnboardingClaimSkinCurrencyLoot() {
    if (_presentationModule) _presentationModule->ClaimOnboardingCurrency();
}

void CrewPage::OnCloned(const Engine::CloneMap& map) {
    Page::OnCloned(map);
    _rootCanvas = map.Map(_rootCanvas);
    _presentationModulePayload.Remap(map);
    _backgroundRender = map.Map(_backgroundRender);
    _unlockEffect = map.Map(_unlockEffect);
    _levelUpHighlightObject = map.Map(_levelUpHighlightObject);
    _levelUpButton = map.Map(_levelUpButton);
    _skinSelectionCloseButton = map.Map(_skinSelectionCloseButton);
}

void CrewPage::Reflect(Engine::TypeBuilder<CrewPage>& t) {
    t.Name("CrewPage")
        .Base<Page>()
        .Field("_rootCanvas", &CrewPage::_rootCanvas)
        .Field("_presentationModulePayload", &CrewPage::_presentationModulePayload)
        .Field("_backgroundRender", &CrewPage::_backgroundRender)
        .Field("_backgroundTemplate", &CrewPage::_backgroundTemplate)
        .Field("_backgroundTransformSetup", &CrewPage::_backgroundTransformSetup)
        .Field("_centeredCharacterBackgroundPosition", &CrewPage::_centeredCharacterBackgroundPosition)
        .Field("_centeringDuration", &CrewPage::_centeringDuration)
        .Field("_unlockEffect", &CrewPage::_unlockEffect)
        .Field("_levelUpHighlightObject", &CrewPage::_levelUpHighlightObject)
        .Field("_levelUpButton", &CrewPage::_levelUpButton)
        .Field("_levelUpOnboarding", &CrewPage::_levelUpOnboarding)
        .Field("_crewScreenData", &CrewPage::_crewScreenData)
        .Field("_purchasableOutfitBreadcrumb", &CrewPage::_purchasableOutfitBreadcrumb)
        .Field("_skinOnboardingLootToClaim", &CrewPage::_skinOnboardingLootToClaim)
        .Field("_skinSelectionCloseButton", &CrewPage::_skinSelectionCloseButton)
        .Method("InitializeType", &CrewPage::InitializeType);
}

} // namespace Vellgate::UI::Menu
