/*
 * Builds and drives a screen of powerup upgrade cards with a detail area, a level-up button, a
 * rotatable model and two onboarding sequences. InitializeType stores the service providers;
 * OnLoaded and OnFirstShowing turn them into services, and the latter also builds the cards. A
 * click goes through OnPowerupCellClicked to ShowDetails, which fills the detail area and arms the
 * button; a purchase comes back through Succeeded. RefreshUi updates and reorders the cards,
 * repeats the last click and starts the unlock routine when a card is ready. The last clicked card
 * and the two routine handles link these steps, so the cards must exist before the rest has an
 * effect.
 */
#include "ui/menu/workshop/WorkshopScreen.h"

#include "analytics/IFeatureUnlockAnalytics.h"
#include "core/app/RoutineUtil.h"
#include "crew/CharacterParameters.h"
#include "economy/PurchaseHandler.h"
#include "economy/UnlockableLootParameters.h"
#include "economy/Wallet.h"
#include "economy/records/IPlayerCurrencySnapshotAnalytics.h"
#include "economy/records/IUnlock.h"
#include "economy/records/IUnlockService.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Screen.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSecondsRealtime.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "hideout/services/WorkshopDataService.h"
#include "hideout/upgrades/Upgrade.h"
#include "hideout/upgrades/UpgradeHandler.h"
#include "hideout/upgrades/UpgradeTier.h"
#include "interactables/CoinMagnetPowerup.h"
#include "interactables/CoinMultiplierPowerup.h"
#include "interactables/DoubleJumpPowerup.h"
#include "interactables/DroneRidePowerup.h"
#include "interactables/PowerGlovesPowerup.h"
#include "interactables/PowerupHandler.h"
#include "interactables/ScoreBoostPowerup.h"
#include "interactables/ShieldPowerup.h"
#include "interactables/SlowFallPowerup.h"
#include "interactables/SpeedSuitPowerup.h"
#include "liveops/progression/IPiggyBankService.h"
#include "liveops/progression/IPlayersJourneyService.h"
#include "localization/IStrings.h"
#include "onboarding/FadeDarkOverlaySequence.h"
#include "onboarding/HideCharacterSequence.h"
#include "onboarding/HideDialogSequence.h"
#include "onboarding/HideGuideSequence.h"
#include "onboarding/HighlightObjectSequence.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/OnboardingSequence.h"
#include "onboarding/RevertHighlightSequence.h"
#include "onboarding/RunActionSequence.h"
#include "onboarding/SaveOnboardingCompletionSequence.h"
#include "onboarding/ScaleCharacterSequence.h"
#include "onboarding/SetInputActiveSequence.h"
#include "onboarding/SetObjectActiveSequence.h"
#include "onboarding/ShowCharacterSequence.h"
#include "onboarding/ShowDialogSequence.h"
#include "onboarding/ShowGuideSequence.h"
#include "onboarding/WaitForBackgroundClickedSequence.h"
#include "onboarding/WaitForChangeSequence.h"
#include "onboarding/WaitForOnboardingKey.h"
#include "run/IGameController.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/OnboardingHandle.h"
#include "ui/core/ScreenResources.h"
#include "ui/core/ViewFonts.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/breadcrumbs/HasNewPowerupBreadcrumb.h"
#include "ui/menu/workshop/PowerupUpgradeCell.h"
#include "ui/menu/workshop/WorkshopRequireRoomUpgradeElement.h"
#include "ui/menu/workshop/WorkshopRules.h"
#include "ui/menu/workshop/WorkshopUpgradeElement.h"
#include "ui/menu/workshop/WorkshopUpgradeNewStateController.h"
#include "ui/menu/workshop/WorkshopUpgradeValueElement.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/assignees/LevelUpElement.h"
#include "ui/presentation/assignees/TitleWithLevelElement.h"

#include <algorithm>

namespace Vellgate::UI::Menu::Workshop {

namespace {

// Shared by all screens of this type and empty until InitializeType runs. A screen reads most of
// them once and keeps the result, so replacing a provider later does not change a screen that is
// already loaded and shown.
Engine::Provider<Economy::IPlayerCurrencySnapshotAnalytics> snapshotAnalyticsProvider;
Engine::Provider<Economy::Wallet> walletProvider;
Engine::Provider<Economy::PurchaseHandler> purchaseHandlerProvider;
Engine::Provider<::Vellgate::Run::IGameController> gameControllerProvider;
Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBankProvider;
Engine::Provider<Hideout::Upgrades::UpgradeHandler> upgradeHandlerProvider;
Engine::Provider<Interactables::PowerupHandler> powerupHandlerProvider;
Engine::Provider<Hideout::Services::WorkshopDataService> workshopDataServiceProvider;
Engine::Provider<LiveOps::Progression::IPlayersJourneyService> playersJourneyProvider;
Engine::Provider<Economy::IUnlockService> unlockServiceProvider;
Engine::Provider<Analytics::IFeatureUnlockAnalytics> featureUnlockAnalyticsProvider;

// One-shot flag: the next RefreshUi of whichever screen comes first marks its cards as locked and
// clears the flag again.
bool debugShowUpgradesAsLocked = false;

// An empty provider gives null instead of being called, which is why the services are checked for
// null where they are used.
template <class T>
std::shared_ptr<T> From(const Engine::Provider<T>& provider) {
    return provider ? provider() : nullptr;
}

// Compares the model template, not the transform values: two setups that place the same template
// differently count as the same. Two null pointers are equal, one null pointer is not equal to a
// setup.
bool SameSetup(const Presentation::TemplateTransformSetup* a, const Presentation::TemplateTransformSetup* b) {
    return a == b || (a && b && a->modelTemplate == b->modelTemplate);
}

// Walks the ready cards one by one on the global runner. Holds the screen
// and the cards by handle: a screen or card that went is never touched.
Engine::Routine UnlockRoutine(Engine::Handle<WorkshopScreen> screen,
                              std::vector<Engine::Handle<WorkshopUpgradeElement>> cards,
                              std::shared_ptr<::Vellgate::Run::IGameController> controller,
                              std::shared_ptr<std::vector<std::string>> steps, std::shared_ptr<bool> running,
                              float scrollDuration) {
    // Captures the routine's own parameter, which lives in the coroutine frame, so the reference
    // stays valid across every co_yield.
    auto active = [&screen] { return screen && screen->sceneObject()->activeInHierarchy(); };
    // Waits as long as the screen exists but is not active. If the screen goes away meanwhile,
    // this loop ends and the card loop breaks at its first check, so nothing is unlocked.
    while (screen && !active())
        co_yield nullptr;
    bool somethingUnlocked = false;
    for (const Engine::Handle<WorkshopUpgradeElement>& handle : cards) {
        if (!active()) break;
        WorkshopUpgradeElement* card = handle.get();
        // Readiness is asked at the card's turn rather than when the routine starts, as earlier
        // waits may have let it change.
        if (!card || !card->readyToUnlock()) continue;
        // Set before the wait, so a screen that is hidden during the scroll still gets the run
        // rebuilt below.
        somethingUnlocked = true;
        // Read before the wait, because the card may be gone afterwards and both step entries need
        // the same number.
        const int priority = card->uiPriority();
        steps->push_back("scroll " + std::to_string(priority));
        Engine::WaitForSecondsRealtime scroll(scrollDuration);
        co_yield std::move(scroll);
        // Both the screen and the card are looked up again here: either may have gone while the
        // routine was suspended, so the pointer taken before the wait must not be used.
        if (!active()) break;
        if (WorkshopUpgradeElement* still = handle.get()) {
            steps->push_back("unlock " + std::to_string(priority));
            still->PlayUnlockAnimation(nullptr);
        }
    }
    co_yield nullptr;
    // One rebuild covers all cards handled in this pass, however many there were. With no ready
    // card there is nothing to rebuild for, and only the running flag is cleared.
    if (somethingUnlocked && controller) {
        steps->push_back("rebuild");
        controller->RebuildRun();
    }
    *running = false;
}

// Suspends for one frame and then refreshes, provided the screen still exists. It takes a handle
// because it is started on the global runner and can outlive the screen.
Engine::Routine RefreshNextFrame(Engine::Handle<WorkshopScreen> screen) {
    co_yield nullptr;
    if (screen) screen->RefreshUi();
}

} // namespace

// Holds shared ownership of the services, so the raw pointers handed to cells and elements stay
// valid as long as the screen does. Members stay null until OnLoaded or OnFirstShowing fills them,
// and also afterwards if a provider is empty.
struct WorkshopScreen::Services {
    std::shared_ptr<Economy::IPlayerCurrencySnapshotAnalytics> snapshotAnalytics;
    std::shared_ptr<Economy::Wallet> wallet;
    std::shared_ptr<Economy::PurchaseHandler> purchaseHandler;
    std::shared_ptr<::Vellgate::Run::IGameController> gameController;
    std::shared_ptr<LiveOps::Progression::IPiggyBankService> piggyBank;
    std::shared_ptr<Hideout::Upgrades::UpgradeHandler> upgradeHandler;
    std::shared_ptr<Interactables::PowerupHandler> powerupHandler;
    std::shared_ptr<Hideout::Services::WorkshopDataService> workshopData;
    std::shared_ptr<LiveOps::Progression::IPlayersJourneyService> playersJourney;
    std::shared_ptr<Economy::IUnlockService> unlockService;
    // Shared with the unlock routine rather than stored as a plain bool, so that the routine can
    // clear it even after the screen has been destroyed.
    std::shared_ptr<bool> unlockRunning = std::make_shared<bool>(false);
};

WorkshopScreen::WorkshopScreen() : _services(std::make_unique<Services>()) {}

// Copies the configured fields only. Cards, cells, selection, routines and onboarding handle start
// out fresh, and the copy gets its own empty Services. The copied object pointers still refer to
// the source's objects until OnCloned maps them. A new configured field has to be added here and
// in Reflect, and in OnCloned too if it points into the cloned objects.
WorkshopScreen::WorkshopScreen(const WorkshopScreen& other)
    : Core::HideoutRoomScreenOf<Hideout::WorkshopRoom>(other), _titleWithLevelElement(other._titleWithLevelElement),
      _levelUpElement(other._levelUpElement), _upgradeValueElement(other._upgradeValueElement),
      _requireRoomUpgradeElement(other._requireRoomUpgradeElement),
      _techUpgradeDescription(other._techUpgradeDescription),
      _techUpgradeDescriptionGroup(other._techUpgradeDescriptionGroup), _techLayout(other._techLayout),
      _upgradeTemplate(other._upgradeTemplate), _presentations(other._presentations), _modelImage(other._modelImage),
      _scrollMinDuration(other._scrollMinDuration), _scrollMaxDuration(other._scrollMaxDuration),
      _upgradeAnimationDuration(other._upgradeAnimationDuration),
      _dragRotationMultiplier(other._dragRotationMultiplier), _onboardingSave(other._onboardingSave),
      _onboardingClaimFreeLoot(other._onboardingClaimFreeLoot),
      _onboardingLeveledUpMagnet(other._onboardingLeveledUpMagnet), _topContent(other._topContent),
      _onboardingFreeLootButton(other._onboardingFreeLootButton),
      _onboardingLeftCharacter(other._onboardingLeftCharacter),
      _onboardingRightCharacter(other._onboardingRightCharacter),
      _levelUpHighlightObject(other._levelUpHighlightObject), _levelUpButton(other._levelUpButton),
      _newPowerupBreadcrumb(other._newPowerupBreadcrumb), _services(std::make_unique<Services>()) {}

// Defined here because destroying the unique_ptr needs the complete Services type, which is known
// only in this source file.
WorkshopScreen::~WorkshopScreen() = default;

// Has to run before a screen is loaded, or OnLoaded finds empty providers and leaves its services
// null. The feature unlock analytics provider is the exception: it is called when the first
// onboarding is built.
void WorkshopScreen::InitializeType(Engine::Provider<Economy::IPlayerCurrencySnapshotAnalytics> snapshotAnalytics,
                                    Engine::Provider<Economy::Wallet> wallet,
                                    Engine::Provider<Economy::PurchaseHandler> purchaseHandler,
                                    Engine::Provider<::Vellgate::Run::IGameController> gameController,
                                    Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBank,
                                    Engine::Provider<Hideout::Upgrades::UpgradeHandler> upgradeHandler,
                                    Engine::Provider<Interactables::PowerupHandler> powerupHandler,
                                    Engine::Provider<Hideout::Services::WorkshopDataService> workshopDataService,
                                    Engine::Provider<LiveOps::Progression::IPlayersJourneyService> playersJourney,
                                    Engine::Provider<Economy::IUnlockService> unlockService,
                                    Engine::Provider<Analytics::IFeatureUnlockAnalytics> featureUnlockAnalytics) {
    snapshotAnalyticsProvider = std::move(snapshotAnalytics);
    walletProvider = std::move(wallet);
    purchaseHandlerProvider = std::move(purchaseHandler);
    gameControllerProvider = std::move(gameController);
    piggyBankProvider = std::move(piggyBank);
    upgradeHandlerProvider = std::move(upgradeHandler);
    powerupHandlerProvider = std::move(powerupHandler);
    workshopDataServiceProvider = std::move(workshopDataService);
    playersJourneyProvider = std::move(playersJourney);
    unlockServiceProvider = std::move(unlockService);
    featureUnlockAnalyticsProvider = std::move(featureUnlockAnalytics);
}

// Empties the providers and the debug flag, since both are static and would otherwise carry over
// from one test to the next.
void WorkshopScreen::ResetTypeForTests() {
    InitializeType({}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
    debugShowUpgradesAsLocked = false;
}

// Takes effect at the next RefreshUi, not at once. Two calls before that refresh cancel each other
// out.
void WorkshopScreen::DebugToggleSetUpgradesLockedState() { debugShowUpgradesAsLocked = !debugShowUpgradesAsLocked; }

// A screen without a save key counts as completed, so the first onboarding is not shown for it.
bool WorkshopScreen::onboardingCompleted() const { return !_onboardingSave || _onboardingSave->completed(); }

// Before the first showing there are no cards, and any_of over an empty range gives false.
bool WorkshopScreen::gotNewUpgrades() const {
    return std::any_of(_techElements.begin(), _techElements.end(),
                       [](const WorkshopUpgradeElement* card) { return card->readyToUnlock(); });
}

// True from StartUnlockRoutine until the routine has reached its end, including its waits and the
// frame before the rebuild.
bool WorkshopScreen::unlockRunning() const { return *_services->unlockRunning; }

// Fetches just the services that the detail elements need for their setup; those needed for the
// cards follow in OnFirstShowing.
void WorkshopScreen::OnLoaded() {
    Services& s = *_services;
    s.snapshotAnalytics = From(snapshotAnalyticsProvider);
    s.wallet = From(walletProvider);
    s.purchaseHandler = From(purchaseHandlerProvider);
    s.gameController = From(gameControllerProvider);
    s.piggyBank = From(piggyBankProvider);
    if (_titleWithLevelElement) _titleWithLevelElement->Init(strings());
    // The wallet is passed by reference, so without one the element is not initialized at all. The
    // purchase handler and the piggy bank go in as pointers and may be null.
    if (_levelUpElement && s.wallet)
        _levelUpElement->Init(strings(), system(), *s.wallet, s.purchaseHandler.get(), s.piggyBank.get());
    if (_upgradeValueElement) _upgradeValueElement->Init(strings(), room());
    if (_requireRoomUpgradeElement) _requireRoomUpgradeElement->Init(strings());
}

// Searches the rewards of each chapter for one that unlocks the given key and returns that
// chapter's own index, not its position in the list. If a chapter with index 4 holds the reward,
// the result is 4; with several matches the first one found counts. The result is -1 for an empty
// key, a missing journey service or no match.
int WorkshopScreen::JourneyChapterOf(const std::string& key) const {
    if (!_services->playersJourney || key.empty()) return -1;
    for (const LiveOps::Progression::PlayersJourneyChapter& chapter : _services->playersJourney->chapters())
        for (const LiveOps::Progression::PlayersJourneyLoot& reward : chapter.chapterRewards()) {
            // Rewards of other kinds, or without parameters, give null from the cast and are
            // passed over.
            const auto* unlock = dynamic_cast<const Economy::UnlockableLootParameters*>(reward.parameters());
            const Economy::IUnlock* unlockable = unlock ? unlock->unlockable() : nullptr;
            if (unlockable && unlockable->unlockKey() == key) return chapter.chapterIndex();
        }
    return -1;
}

// OnShowing calls this once per screen. If the upgrade handler, the card template or the scene
// manager is missing, it returns without cards, and the other methods then work on an empty list.
void WorkshopScreen::OnFirstShowing() {
    Services& s = *_services;
    s.upgradeHandler = From(upgradeHandlerProvider);
    s.powerupHandler = From(powerupHandlerProvider);
    s.workshopData = From(workshopDataServiceProvider);
    s.playersJourney = From(playersJourneyProvider);
    s.unlockService = From(unlockServiceProvider);
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!s.upgradeHandler || !_upgradeTemplate || !scenes) return;
    using Hideout::Upgrades::UpgradeHandler;
    Interactables::PowerupHandler* p = s.powerupHandler.get();
    UpgradeHandler& u = *s.upgradeHandler;
    // One card's source data. The tier selector is null except for the score boost cards.
    struct Row {
        Interactables::Powerup* powerup;
        Hideout::Upgrades::Upgrade* upgrade;
        Hideout::Upgrades::Upgrade* iconTierSelector;
    };
    // The order of the rows matters: the index selects the entry in _presentations and is passed
    // to the card's Initialize. The coin magnet has to stay first, because the onboarding takes
    // the first card for it. Score boost fills two rows, one for duration and one for power, and
    // both use the power upgrade as icon tier selector. Without a powerup handler the powerups are
    // null while the upgrades are still set.
    const Row rows[CardCount] = {
        {p ? p->coinMagnetPowerup() : nullptr, u.coinMagnetDuration.get(), nullptr},
        {p ? p->shieldPowerup() : nullptr, u.shieldDuration.get(), nullptr},
        {p ? p->coinMultiplierPowerup() : nullptr, u.coinMultiplierDuration.get(), nullptr},
        {p ? p->doubleJumpPowerup() : nullptr, u.doubleJumpDuration.get(), nullptr},
        {p ? p->slowFallPowerup() : nullptr, u.slowFallDuration.get(), nullptr},
        {p ? p->scoreBoostPowerup() : nullptr, u.scoreBoostDuration.get(), u.scoreBoostPower.get()},
        {p ? p->scoreBoostPowerup() : nullptr, u.scoreBoostPower.get(), u.scoreBoostPower.get()},
        {p ? p->droneRidePowerup() : nullptr, u.droneRideDuration.get(), nullptr},
        {p ? p->speedSuitPowerup() : nullptr, u.speedSuitDuration.get(), nullptr},
        {p ? p->powerGlovesPowerup() : nullptr, u.powerGlovesDuration.get(), nullptr},
    };
    // Without a layout the cards are placed directly under the screen.
    Engine::Transform* parent = _techLayout ? _techLayout->transform() : transform();
    for (int i = 0; i < CardCount; ++i) {
        PowerupUpgradeCell::Parts parts;
        parts.workshopDataService = s.workshopData.get();
        parts.wallet = s.wallet.get();
        parts.unlockService = s.unlockService.get();
        parts.powerup = rows[i].powerup;
        parts.upgrade = rows[i].upgrade;
        parts.iconTierSelector = rows[i].iconTierSelector;
        parts.room = room();
        // Fewer presentations than cards are allowed: with eight entries, cards 8 and 9 get null.
        // The pointer refers to an element of the vector, so _presentations must not be resized
        // while a cell uses it.
        parts.presentation = static_cast<std::size_t>(i) < _presentations.size()
                                 ? &_presentations[static_cast<std::size_t>(i)]
                                 : nullptr;
        // The number of the journey chapter that unlocks this card, or -1 if no chapter does.
        parts.unlockRequirement = JourneyChapterOf(PowerupUpgradeCell::UnlockKeyOf(parts.upgrade, parts.powerup));
        // Captures the screen as a raw pointer; the cells that hold this callback belong to the
        // screen's own _cells.
        parts.onClicked = [this](WorkshopUpgradeElement& card, PowerupUpgradeCell& cell) {
            OnPowerupCellClicked(card, cell);
        };
        auto cell = std::make_unique<PowerupUpgradeCell>(std::move(parts));
        WorkshopUpgradeElement* card = scenes->Instantiate(*_upgradeTemplate, parent);
        Core::ViewFonts::Share(*sceneObject(), *card->sceneObject());
        card->sceneObject()->SetActive(true);
        // The card receives the cell by reference. Moving the unique_ptr into _cells afterwards
        // moves only the ownership, not the cell, so that reference stays valid even when the
        // vector grows.
        card->Initialize(*cell, strings(), i);
        _cells.push_back(std::move(cell));
        _techElements.push_back(card);
    }
    // Selects the coin magnet as the starting card, so the detail area has content. A locked cell
    // ignores the click, and then no card is selected yet.
    if (!_techElements.empty()) _techElements.front()->OnClick();
}

// The cards are refreshed before an onboarding is considered, since that depends on them. At most
// one of the two onboardings starts, and the first has precedence.
void WorkshopScreen::OnShowing() {
    if (!_wasSeenOnce) {
        OnFirstShowing();
        _wasSeenOnce = true;
    }
    RefreshUi();
    if (!onboardingCompleted()) ShowOnboarding();
    else if (UpgradeOnboardingDue()) ShowUpgradeOnboarding();
    else if (_lastRequestedModel) UpdateModel(*_lastRequestedModel, _dragRotationEnabled);
    if (_newPowerupBreadcrumb) _newPowerupBreadcrumb->UpdateSeenPowerUps();
    if (_requireRoomUpgradeElement) _requireRoomUpgradeElement->Showing();
}

// Stops a pending rearm, which would otherwise click a card on a hidden screen. Nothing is lost by
// that: the next RefreshUi clicks the last card and arms the button again.
void WorkshopScreen::OnHiding() {
    if (_rearmRoutine) StopRoutine(_rearmRoutine);
    _rearmRoutine = {};
    FinishOnboarding();
}

void WorkshopScreen::GainedFocus() {
    Core::HideoutRoomScreenOf<Hideout::WorkshopRoom>::GainedFocus();
    // Focus can arrive before the first showing, when there are no cards to refresh yet.
    if (!_wasSeenOnce) return;
    RefreshUi();
    // Checked again here because the balance may have changed while the screen was out of focus,
    // which can make the magnet's next tier affordable.
    if (onboardingCompleted() && UpgradeOnboardingDue()) ShowUpgradeOnboarding();
}

void WorkshopScreen::LostFocus() {
    Core::HideoutRoomScreenOf<Hideout::WorkshopRoom>::LostFocus();
    FinishOnboarding();
}

// Leaves a finished handle alone, so hiding and losing focus can both call this in either order.
// The handle itself is kept; its state tells the other methods whether an onboarding is still in
// progress.
void WorkshopScreen::FinishOnboarding() {
    if (_onboardingHandle && _onboardingHandle->state() != Core::OnboardingHandle::PlaybackState::Done)
        _onboardingHandle->Finish();
}

// Falls back to the key itself, so a missing translation shows up as readable text instead of an
// empty dialog.
std::string WorkshopScreen::Text(const char* key) const { return strings().Get(key).value_or(key); }

// Due only while the magnet is at its first tier, a next tier exists and the wallet can pay its
// price. A missing save key means it is not due, just as onboardingCompleted treats its own
// missing key as done. An onboarding still in progress also rules it out, so the two do not
// overlap.
bool WorkshopScreen::UpgradeOnboardingDue() const {
    if (!_onboardingLeveledUpMagnet || _onboardingLeveledUpMagnet->completed()) return false;
    if (_onboardingHandle && _onboardingHandle->state() != Core::OnboardingHandle::PlaybackState::Done) return false;
    if (_techElements.empty() || !_services->upgradeHandler) return false;
    const Hideout::Upgrades::Upgrade* magnet = _services->upgradeHandler->coinMagnetDuration.get();
    // An upgrade that reports no current tier is treated as being at tier 0.
    if (!magnet || magnet->currentTierIndex().value_or(0) != 0 || !magnet->nextTier()) return false;
    return _services->wallet && _services->wallet->CanSpend(magnet->nextTier()->price());
}

// True hides everything in the column except the magnet card, false shows it all again. It works
// on all children of the layout, not just on the cards. RefreshUi changes the sibling order but
// never the order of _techElements, so the first element remains the magnet wherever it is
// displayed.
void WorkshopScreen::SetOnlyOnboardingPowerupsActive(bool active) {
    if (!_techLayout || _techElements.empty()) return;
    Engine::Transform* magnet = _techElements.front()->transform();
    Engine::Transform* column = _techLayout->transform();
    for (int i = 0; i < column->childCount(); ++i) {
        Engine::Transform* child = column->GetChild(i);
        if (child != magnet) child->sceneObject()->SetActive(!active);
    }
}

// The steps that both onboardings begin with: input off, magnet selected and left alone in the
// column, top content and model hidden. Each caller has to append the steps that undo this.
std::vector<std::shared_ptr<Onboarding::AbstractSequence>> WorkshopScreen::OnboardingOpening() {
    namespace O = Onboarding;
    Engine::SceneObject* model = _modelImage ? _modelImage->sceneObject() : nullptr;
    // The steps run later than this method, so the lambda holds a handle and does nothing if the
    // screen has gone by then.
    Engine::Handle<WorkshopScreen> self(this);
    return {
        std::make_shared<O::SetInputActiveSequence>(false, false),
        std::make_shared<O::RunActionSequence>([self] {
            if (!self || self->_techElements.empty()) return;
            self->_techElements.front()->OnClick();
            self->SetOnlyOnboardingPowerupsActive(true);
        }),
        std::make_shared<O::SetObjectActiveSequence>(_topContent, false),
        std::make_shared<O::SetObjectActiveSequence>(model, false),
    };
}

void WorkshopScreen::ShowOnboarding() {
    namespace O = Onboarding;
    using Presentation::ShowSide;
    // Showing the screen again must not queue a second sequence while the first is still in
    // progress.
    if (_onboardingHandle && _onboardingHandle->state() != Core::OnboardingHandle::PlaybackState::Done) return;
    // Clears the highlight of the earlier selection; the opening steps select the magnet card
    // anew.
    if (_lastClickedElement) _lastClickedElement->SetSelected(false);
    Engine::SceneObject* model = _modelImage ? _modelImage->sceneObject() : nullptr;
    std::vector<Engine::SceneObject*> lootButton;
    if (_onboardingFreeLootButton) lootButton.push_back(_onboardingFreeLootButton);
    // Captured by value in the analytics step, so the service stays alive until the sequence gets
    // there.
    auto analytics = From(featureUnlockAnalyticsProvider);
    Engine::Handle<WorkshopScreen> self(this);
    std::vector<std::shared_ptr<O::AbstractSequence>> steps = OnboardingOpening();
    // The texts are looked up now, while the list is built, not when the steps play. The sequence
    // stops at the free loot key until the loot is claimed, and only after that step is the
    // completion saved and logged. The last steps restore what the opening switched off, with the
    // card column coming back at the very end.
    steps.insert(
        steps.end(),
        {
            std::make_shared<O::FadeDarkOverlaySequence>(true, 0.5f),
            std::make_shared<O::SetInputActiveSequence>(false, true),
            std::make_shared<O::ShowCharacterSequence>(ShowSide::Left, _onboardingLeftCharacter, nullptr, true),
            std::make_shared<O::ShowCharacterSequence>(ShowSide::Right, _onboardingRightCharacter, nullptr),
            O::ScaleCharacterSequence::ScaleUp(ShowSide::Left, true),
            std::make_shared<O::ShowDialogSequence>(ShowSide::Left, Text(OnboardingDialogKey), ""),
            std::make_shared<O::WaitForBackgroundClickedSequence>(0.0f, true),
            std::make_shared<O::HideDialogSequence>(),
            O::ScaleCharacterSequence::Reset(ShowSide::Left),
            std::make_shared<O::HideCharacterSequence>(ShowSide::Left),
            std::make_shared<O::SetInputActiveSequence>(false, true),
            std::make_shared<O::ShowGuideSequence>(Text(OnboardingFreeLootKey), "", 0.0f, false, nullptr, lootButton),
            std::make_shared<O::WaitForOnboardingKey>(_onboardingClaimFreeLoot),
            std::make_shared<O::HideGuideSequence>(nullptr, false, true),
            std::make_shared<O::SetObjectActiveSequence>(_topContent, true),
            std::make_shared<O::SetObjectActiveSequence>(model, true),
            std::make_shared<O::SaveOnboardingCompletionSequence>(_onboardingSave),
            std::make_shared<O::RunActionSequence>([analytics] {
                if (analytics) analytics->LogFeatureUnlock(OnboardingFeatureId);
            }),
            std::make_shared<O::FadeDarkOverlaySequence>(false, 0.5f, true),
            std::make_shared<O::SetInputActiveSequence>(true, true),
            std::make_shared<O::RunActionSequence>([self] {
                if (!self || self->_techElements.empty()) return;
                // The other cards come back first, then the magnet is clicked again so that the
                // detail area matches the visible selection.
                self->SetOnlyOnboardingPowerupsActive(false);
                self->_techElements.front()->OnClick();
            }),
        });
    _onboardingHandle = system().QueueOnboardingSequence(std::make_shared<O::OnboardingSequence>(std::move(steps)));
}

void WorkshopScreen::ShowUpgradeOnboarding() {
    namespace O = Onboarding;
    using Presentation::ShowSide;
    if (_onboardingHandle && _onboardingHandle->state() != Core::OnboardingHandle::PlaybackState::Done) return;
    if (_techElements.empty()) return;
    Engine::SceneObject* model = _modelImage ? _modelImage->sceneObject() : nullptr;
    // Wraps one rectangle for highlighting. A missing object yields a step with an empty list, so
    // the sequence keeps the same shape on layouts that lack a part.
    auto lift = [](Engine::RectTransform* rect) {
        std::vector<Engine::RectTransform*> rects;
        if (rect) rects.push_back(rect);
        return std::make_shared<O::HighlightObjectSequence>(rects);
    };
    // The three highlight steps are kept in variables because each revert step needs the very
    // object that did the highlighting.
    auto levelUpArea = lift(_levelUpHighlightObject);
    auto magnetCard = lift(Engine::RectTransform::Of(_techElements.front()->sceneObject()));
    auto title =
        lift(_titleWithLevelElement ? Engine::RectTransform::Of(_titleWithLevelElement->sceneObject()) : nullptr);
    // Shared ownership, captured by the waiting step below, so the upgrade remains valid while the
    // player takes time to buy.
    std::shared_ptr<Hideout::Upgrades::Upgrade> magnet =
        _services->upgradeHandler ? _services->upgradeHandler->coinMagnetDuration : nullptr;
    Engine::Handle<WorkshopScreen> self(this);
    std::vector<std::shared_ptr<O::AbstractSequence>> steps = OnboardingOpening();
    // The parts are highlighted before the overlay fades in, and reverted only after it is gone.
    // Completion is saved after the wait for the purchase.
    steps.insert(steps.end(),
                 {
                     levelUpArea,
                     magnetCard,
                     title,
                     std::make_shared<O::FadeDarkOverlaySequence>(true, 0.5f),
                     std::make_shared<O::ShowCharacterSequence>(ShowSide::Right, _onboardingRightCharacter, nullptr),
                     std::make_shared<O::ShowGuideSequence>(Text(OnboardingUpgradeKey), "", 0.0f, false, nullptr,
                                                            std::vector<Engine::SceneObject*>{}),
                     std::make_shared<O::SetObjectActiveSequence>(_levelUpButton, true),
                     std::make_shared<O::SetInputActiveSequence>(false, true),
                     // Until the magnet leaves tier 0; bought before this step, it ends at
                     // once rather than wait for a second purchase with input off.
                     std::make_shared<O::WaitForChangeSequence>([magnet]() -> const void* {
                         // The wait ends when the returned pointer changes: at tier 0 it is that
                         // tier, and once the purchase moves the index to 1 it becomes null.
                         return magnet && magnet->currentTierIndex().value_or(0) == 0 ? magnet->currentTier() : nullptr;
                     }),
                     std::make_shared<O::SetInputActiveSequence>(false, false),
                     std::make_shared<O::RunActionSequence>([self] {
                         if (!self) return;
                         // The column is made visible first and refreshed one frame later, so the
                         // refresh works on cards that are switched on again.
                         self->SetOnlyOnboardingPowerupsActive(false);
                         Vellgate::Core::App::RoutineUtil::StartRoutine(RefreshNextFrame(self));
                     }),
                     std::make_shared<O::SetObjectActiveSequence>(_topContent, true),
                     std::make_shared<O::SetObjectActiveSequence>(model, true),
                     std::make_shared<O::FadeDarkOverlaySequence>(false, 0.0f, true),
                     std::make_shared<O::RevertHighlightSequence>(magnetCard),
                     std::make_shared<O::RevertHighlightSequence>(levelUpArea),
                     std::make_shared<O::RevertHighlightSequence>(title),
                     std::make_shared<O::HideGuideSequence>(nullptr, false, true),
                     std::make_shared<O::SaveOnboardingCompletionSequence>(_onboardingLeveledUpMagnet),
                     std::make_shared<O::SetInputActiveSequence>(true, true),
                 });
    _onboardingHandle = system().QueueOnboardingSequence(std::make_shared<O::OnboardingSequence>(std::move(steps)));
}

// Removes the model while the screen is hidden. _lastRequestedModel is left set on purpose, as
// OnShowing uses it to bring the model back.
void WorkshopScreen::Hid() {
    Core::HideoutRoomScreenOf<Hideout::WorkshopRoom>::Hid();
    if (_requireRoomUpgradeElement) _requireRoomUpgradeElement->Hid();
    if (_modelImage) _modelImage->Clear();
    _activeUpgradeInstance = nullptr;
}

// Returns to the page that was last current on the main screen, not to a fixed one.
void WorkshopScreen::BackButtonPressed() {
    MainScreen& main = system().screens().Get<MainScreen>("main");
    main.Show(MainScreenPayload{main.GetPage(main.currentPage())});
}

// Sorts a copy. _techElements itself has to keep its creation order, because the onboarding relies
// on its first element.
std::vector<WorkshopUpgradeElement*> WorkshopScreen::cardsInScreenOrder() const {
    std::vector<WorkshopUpgradeElement*> cards = _techElements;
    std::stable_sort(cards.begin(), cards.end(), [](const WorkshopUpgradeElement* a, const WorkshopUpgradeElement* b) {
        return a->transform()->siblingIndex() < b->transform()->siblingIndex();
    });
    return cards;
}

// Runs on showing, on regained focus and after the upgrade onboarding. The states are read first,
// then the cards are ordered, the last selection is repeated and finally the markers and the
// layout are brought up to date.
void WorkshopScreen::RefreshUi() {
    // Comes before the loop below, so that the refresh and the sorting already see the cards as
    // marked.
    if (debugShowUpgradesAsLocked) {
        for (WorkshopUpgradeElement* card : _techElements)
            card->MarkLocked();
        debugShowUpgradesAsLocked = false;
    }
    // Parallel to _techElements: entry i describes card i, which lets the returned order be used
    // as indices into that list.
    std::vector<WorkshopRules::CardOrderEntry> entries;
    entries.reserve(_techElements.size());
    bool anyReady = false;
    for (WorkshopUpgradeElement* card : _techElements) {
        card->Refresh();
        WorkshopRules::CardOrderEntry entry;
        entry.readyToUnlock = card->readyToUnlock();
        entry.locked = card->isLocked().value();
        entry.unlockedByPlayersJourney = card->provider() && card->provider()->isUnlockedByPlayersJourney();
        // A card without a provider gets -1, the same value as a card that no journey chapter
        // unlocks.
        entry.nextTierLevelRequirement = card->provider() ? card->provider()->unlockRequirement() : -1;
        entry.uiPriority = card->uiPriority();
        anyReady = anyReady || entry.readyToUnlock;
        entries.push_back(entry);
    }
    // Each value is a card index and its place in the list is the new position. An order of 2, 0,
    // 1 puts card 2 on top, then card 0, then card 1. Positions are assigned from 0 upwards, so
    // that cards already placed stay where they are.
    const std::vector<int> order = WorkshopRules::OrderCards(entries);
    for (std::size_t position = 0; position < order.size(); ++position)
        _techElements[static_cast<std::size_t>(order[position])]->transform()->SetSiblingIndex(
            static_cast<int>(position));
    // Repeating the click redraws the detail area and arms the button for the tier that is next by
    // now.
    if (_lastClickedElement) _lastClickedElement->OnClick();
    if (anyReady) StartUnlockRoutine();
    for (WorkshopUpgradeElement* card : _techElements) {
        card->ElementWasSeen();
        // The marker is refreshed after the card was noted as seen, so it takes that into account.
        // Cards without a marker component are skipped.
        if (auto* marker = card->sceneObject()->GetComponent<WorkshopUpgradeNewStateController>()) marker->Refresh();
    }
    if (_techLayout) _techLayout->Align();
}

// Only one unlock routine runs at a time; a call during a run is dropped. A card that was still
// unready at its turn is picked up by a RefreshUi after the run. The flag is set before the
// routine starts, since the routine clears it itself at its end.
void WorkshopScreen::StartUnlockRoutine() {
    if (*_services->unlockRunning) return;
    std::vector<Engine::Handle<WorkshopUpgradeElement>> cards(_techElements.begin(), _techElements.end());
    *_services->unlockRunning = true;
    // Handles instead of pointers, and shared copies of the step list and flag, let the routine
    // finish even if the screen is destroyed halfway.
    Engine::Routine routine =
        UnlockRoutine(Engine::Handle<WorkshopScreen>(this), std::move(cards), _services->gameController, _unlockSteps,
                      _services->unlockRunning, _scrollMinDuration);
    _unlockRoutine = Vellgate::Core::App::RoutineUtil::StartRoutine(std::move(routine));
}

void WorkshopScreen::OnPowerupCellClicked(WorkshopUpgradeElement& element, PowerupUpgradeCell& cell) {
    // A locked cell leaves the current selection and detail area as they were.
    if (!cell.isUnlocked()) return;
    // Leaves the clicked card itself alone, because RefreshUi and RearmLevelUp click the card that
    // is already selected.
    if (_lastClickedTechElement && _lastClickedTechElement != &element) _lastClickedTechElement->SetSelected(false);
    element.SetSelected(true);
    ShowDetails(element, cell, true);
}

// Distinguishes three cases: a next tier the room allows, a next tier the room's level is too low
// for, and no next tier. An entry without an upgrade is handled like the last case. With
// armLevelUp false the display is updated but the button gets no new tier to sell.
void WorkshopScreen::ShowDetails(WorkshopUpgradeElement& element, PowerupUpgradeCell& cell, bool armLevelUp) {
    Hideout::Upgrades::Upgrade* upgrade = cell.upgrade();
    const Hideout::Upgrades::UpgradeTier* next = upgrade ? upgrade->nextTier() : nullptr;
    if (next) {
        // A room at level 2 is too low for a tier that requires 3; at level 3 the tier can be
        // bought.
        const bool roomTooLow = cell.roomLevel() < next->requiredRoomLevel();
        // A tier the room's level does not allow is never armed (the hidden
        // button is left with nothing to buy).
        if (_levelUpElement && armLevelUp) {
            if (roomTooLow) _levelUpElement->SetUpgrade(std::vector<Economy::CurrencyItem>{}, nullptr, std::string());
            else
                _levelUpElement->SetUpgrade(const_cast<Hideout::Upgrades::UpgradeTier*>(next), [this] { Succeeded(); });
        }
        // Exactly one of the two is visible: the hint to upgrade the room or the level-up element.
        // Each branch switches both, as the previously shown card may have been in the other case.
        if (roomTooLow) {
            if (_requireRoomUpgradeElement) _requireRoomUpgradeElement->Show(cell.presentation().titleKey);
            if (_levelUpElement) _levelUpElement->Hide();
        } else {
            if (_requireRoomUpgradeElement) _requireRoomUpgradeElement->Hide();
            if (_levelUpElement) _levelUpElement->Show();
        }
    } else {
        if (_levelUpElement) {
            _levelUpElement->Show();
            _levelUpElement->SetFullyUpgraded();
        }
        if (_requireRoomUpgradeElement) _requireRoomUpgradeElement->Hide();
    }
    // Remembered together with the element below, so that Succeeded can redraw the same details
    // without a click.
    _currentSelectedPowerupCell = &cell;
    // Tier indices count from 0 and the title counts from 1: index 2 is shown as level 3, and a
    // highest index of 4 as level 5. The maximum takes the room's current level into account.
    if (_titleWithLevelElement && upgrade)
        _titleWithLevelElement->Setup(cell.presentation().titleKey, upgrade->currentTierIndex().value_or(0) + 1,
                                      WorkshopRules::FindMaxLevelForUpgrade(*upgrade, cell.roomLevel()) + 1);
    if (_upgradeValueElement) _upgradeValueElement->SetUpgrade(cell, cell.isBonusEffectActive());
    // An empty key hides the whole description group. A key without a translation is shown as it
    // is.
    const std::string& typeKey = cell.presentation().upgradeTypeKey.key();
    if (_techUpgradeDescriptionGroup) _techUpgradeDescriptionGroup->SetActive(!typeKey.empty());
    if (_techUpgradeDescription && !typeKey.empty())
        _techUpgradeDescription->setText(strings().Get(typeKey).value_or(typeKey));
    UpdateModel(cell.presentation().templateSetup, cell.presentation().allowDragRotation);
    _lastClickedElement = &element;
    _lastClickedTechElement = &element;
}

// Runs after a purchase made through the button that ShowDetails armed. All cards are refreshed,
// not just the upgraded one, because the spent currency can affect what the others display.
void WorkshopScreen::Succeeded() {
    if (_services->snapshotAnalytics)
        _services->snapshotAnalytics->LogSnapshot(Economy::PlayerCurrencySnapshotTrigger::PowerupUpgraded);
    for (WorkshopUpgradeElement* card : _techElements)
        card->Refresh();
    // The detail area shows the new tier at once; the button is set up for
    // it only after the upgrade animation, so taps during it buy nothing.
    if (_lastClickedTechElement && _currentSelectedPowerupCell)
        ShowDetails(*_lastClickedTechElement, *_currentSelectedPowerupCell, false);
    // A wait left over from an earlier purchase is stopped, so only one rearm is ever pending. On
    // an inactive screen none is started; the next RefreshUi arms the button instead.
    if (_rearmRoutine) StopRoutine(_rearmRoutine);
    _rearmRoutine = sceneObject()->activeInHierarchy() ? StartRoutine(RearmLevelUp()) : Engine::RoutineHandle{};
}

// Waits out the upgrade animation and then clicks the last card, which arms the button with the
// new next tier or shows it as fully upgraded.
Engine::Routine WorkshopScreen::RearmLevelUp() {
    Engine::WaitForSecondsRealtime wait(_upgradeAnimationDuration);
    co_yield std::move(wait);
    // Cleared before the click, so that neither OnHiding nor Succeeded tries to stop a routine
    // that is already ending.
    _rearmRoutine = {};
    if (_lastClickedTechElement) _lastClickedTechElement->OnClick();
}

// Null while the screen is hidden, for a setup without a template and after the model has been
// destroyed.
Engine::SceneObject* WorkshopScreen::modelInstance() const { return _activeUpgradeInstance.get(); }

// Records the request even when there is no image to show it in. The setup is kept by address, so
// it has to outlive this call; here it comes from a cell's presentation.
void WorkshopScreen::UpdateModel(const Presentation::TemplateTransformSetup& setup, bool allowDragRotation) {
    const Presentation::TemplateTransformSetup* previous = _lastRequestedModel;
    _lastRequestedModel = &setup;
    _dragRotationEnabled = allowDragRotation;
    if (!_modelImage) return;
    // Keeps the living model if the template is the same, so that repeated clicks and refreshes do
    // not recreate it or reset its rotation. After Hid there is no instance, and the model is
    // built again even for an unchanged setup.
    if (_activeUpgradeInstance && SameSetup(previous, &setup)) return;
    _modelImage->Clear();
    _activeUpgradeInstance = setup.modelTemplate ? _modelImage->InstantiateAndAddObject(setup) : nullptr;
}

// Remembers the rotation to return to. A return tween from the previous drag is stopped first, as
// it would keep turning the model against the finger.
void WorkshopScreen::OnDragStart() {
    Engine::SceneObject* model = _activeUpgradeInstance.get();
    if (!model || !_dragRotationEnabled) return;
    if (Engine::TweenManager* tweens = Engine::TweenManager::active()) tweens->Kill(model->transform());
    _dragStartRotation = model->transform()->localEulerAngles();
    _dragging = true;
}

// Dividing by the dpi makes the turn depend on the distance moved, not on the pixel count. With a
// multiplier of 100, a move of 80 pixels at 160 dpi turns the model by 50 around the y axis. A dpi
// of 0 is replaced by the fallback, which avoids dividing by zero.
void WorkshopScreen::OnDrag(float horizontalDelta) {
    Engine::SceneObject* model = _activeUpgradeInstance.get();
    if (!model || !_dragging) return;
    const float dpi = Engine::Screen::dpi() > 0.0f ? Engine::Screen::dpi() : FallbackDpi;
    model->transform()->Rotate(Engine::Vector3(0.0f, _dragRotationMultiplier * horizontalDelta / dpi, 0.0f));
}

// Ends the drag even if the model disappeared meanwhile, so the flag does not carry over to the
// next model. Without a tween manager the rotation is set back at once instead of being animated.
void WorkshopScreen::OnDragEnd() {
    Engine::SceneObject* model = _activeUpgradeInstance.get();
    if (!_dragging) return;
    _dragging = false;
    if (!model) return;
    if (Engine::TweenManager* tweens = Engine::TweenManager::active())
        tweens->LocalRotate(*model->transform(), _dragStartRotation, ModelReturnDuration);
    else model->transform()->setLocalEulerAngles(_dragStartRotation);
}

// Replaces the pointers taken over by the copy constructor with the clone's own counterparts;
// without this the clone would drive the original's elements. The save keys, characters,
// presentations and breadcrumb are not mapped and keep the copied values.
void WorkshopScreen::OnCloned(const Engine::CloneMap& map) {
    Core::HideoutRoomScreenOf<Hideout::WorkshopRoom>::OnCloned(map);
    _titleWithLevelElement = map.Map(_titleWithLevelElement);
    _levelUpElement = map.Map(_levelUpElement);
    _upgradeValueElement = map.Map(_upgradeValueElement);
    _requireRoomUpgradeElement = map.Map(_requireRoomUpgradeElement);
    _techUpgradeDescription = map.Map(_techUpgradeDescription);
    _techUpgradeDescriptionGroup = map.Map(_techUpgradeDescriptionGroup);
    _techLayout = map.Map(_techLayout);
    _upgradeTemplate = map.Map(_upgradeTemplate);
    _modelImage = map.Map(_modelImage);
    _topContent = map.Map(_topContent);
    _onboardingFreeLootButton = map.Map(_onboardingFreeLootButton);
    _levelUpHighlightObject = map.Map(_levelUpHighlightObject);
    _levelUpButton = map.Map(_levelUpButton);
}

// Registers the same fields that the copy constructor takes over, plus InitializeType as a method.
// The names are plain strings that the compiler does not compare with the members, so a renamed
// member needs its string checked by hand.
void WorkshopScreen::Reflect(Engine::TypeBuilder<WorkshopScreen>& t) {
    using S = WorkshopScreen;
    t.Name("WorkshopScreen")
        .Base<Core::HideoutRoomScreen>()
        .Field("_titleWithLevelElement", &S::_titleWithLevelElement)
        .Field("_levelUpElement", &S::_levelUpElement)
        .Field("_upgradeValueElement", &S::_upgradeValueElement)
        .Field("_requireRoomUpgradeElement", &S::_requireRoomUpgradeElement)
        .Field("_techUpgradeDescription", &S::_techUpgradeDescription)
        .Field("_techUpgradeDescriptionGroup", &S::_techUpgradeDescriptionGroup)
        .Field("_techLayout", &S::_techLayout)
        .Field("_upgradeTemplate", &S::_upgradeTemplate)
        .Field("_presentations", &S::_presentations)
        .Field("_modelImage", &S::_modelImage)
        .Field("_scrollMinDuration", &S::_scrollMinDuration)
        .Field("_scrollMaxDuration", &S::_scrollMaxDuration)
        .Field("_upgradeAnimationDuration", &S::_upgradeAnimationDuration)
        .Field("_dragRotationMultiplier", &S::_dragRotationMultiplier)
        .Field("_onboardingSave", &S::_onboardingSave)
        .Field("_onboardingClaimFreeLoot", &S::_onboardingClaimFreeLoot)
        .Field("_onboardingLeveledUpMagnet", &S::_onboardingLeveledUpMagnet)
        .Field("_topContent", &S::_topContent)
        .Field("_onboardingFreeLootButton", &S::_onboardingFreeLootButton)
        .Field("_onboardingLeftCharacter", &S::_onboardingLeftCharacter)
        .Field("_onboardingRightCharacter", &S::_onboardingRightCharacter)
        .Field("_levelUpHighlightObject", &S::_levelUpHighlightObject)
        .Field("_levelUpButton", &S::_levelUpButton)
        .Field("_newPowerupBreadcrumb", &S::_newPowerupBreadcrumb)
        .Method("InitializeType", &S::InitializeType);
}

} // namespace Vellgate::UI::Menu::Workshop
