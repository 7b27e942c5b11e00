/*
 * Runs the vault screen from choosing a vault, through hacking it, to opening it and showing the
 * loot. The vault service holds the packets really left; _vaultLifeShown is the count on screen,
 * which laser responses lower in bursts and SynchronizeVaultLifeShown sets right. UpdateVisuals
 * picks what to show from the service's state. InitializeType has to run before OnLoaded, which
 * resolves the services, and OnShowing finds the background parts that Hid lets go again. While
 * _showingCelebration is set, visual and panel updates are skipped.
 */
#include "ui/menu/vaults/VaultScreen.h"

#include "core/app/ApplicationState.h"
#include "crew/IRobotService.h"
#include "economy/LootParameters.h"
#include "economy/PurchaseData.h"
#include "economy/VaultLootParameters.h"
#include "economy/Wallet.h"
#include "engine/loop/Console.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hideout/RandomRotationController.h"
#include "hideout/RobotRoom.h"
#include "hideout/assignments/AssignmentService.h"
#include "hideout/upgrades/IVaultParameterProvider.h"
#include "hideout/vaults/VaultParameters.h"
#include "hideout/vaults/VaultService.h"
#include "liveops/progression/IPiggyBankService.h"
#include "localization/IStrings.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/PresentationObject.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "online/IDateTimeProvider.h"
#include "persistence/save/ChangeableVaultsSaveData.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/Inventory.h"
#include "shop/IAdSystem.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/Countdown.h"
#include "ui/core/IShopPopup.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/PopupResources.h"
#include "ui/core/UISlider.h"
#include "ui/core/ViewFonts.h"
#include "ui/core/WhiteoutModule.h"
#include "ui/menu/BreadcrumbAsset.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/vaults/VaultHackBursts.h"
#include "ui/menu/vaults/VaultOpenNowButton.h"
#include "ui/menu/vaults/VaultRoomModel.h"
#include "ui/menu/vaults/VaultScreenAssigneeDisplay.h"
#include "ui/menu/vaults/VaultScreenAssigneeDisplayCell.h"
#include "ui/menu/vaults/VaultScreenClickHackText.h"
#include "ui/menu/vaults/VaultScreenOnboarding.h"
#include "ui/menu/vaults/VaultSelectionButtonPanel.h"
#include "ui/presentation/ModelAnchor.h"

#include <string>

namespace Vellgate::UI::Menu::Vaults {

namespace {

// The sources of the screen's services, shared by all instances of the type. InitializeType fills
// them by position, so the order of the fields here must match the order of its initialisers.
struct Providers {
    Engine::Provider<Hideout::Vaults::VaultService> vaultService;
    Engine::Provider<Hideout::Upgrades::IVaultParameterProvider> vaultParameterProvider;
    Engine::Provider<Economy::Wallet> wallet;
    Engine::Provider<Hideout::VaultRoom> vaultRoom;
    Engine::Provider<Shop::IAdSystem> adSystem;
    Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBankService;
    Engine::Provider<Hideout::Assignments::AssignmentService> assignmentService;
    Engine::Provider<Economy::PurchaseData> purchaseData;
    Engine::Provider<Hideout::RobotRoom> robotRoom;
    Engine::Provider<Crew::IRobotService> robotService;
    Engine::Provider<Persistence::Save::ISaveGame> saveGame;
    Engine::Provider<Online::IDateTimeProvider> dateTimeProvider;
};

// A function-local static is built on first use, so it does not depend on the order in which
// static objects of other files are built.
Providers& providers() {
    static Providers p;
    return p;
}

// An unset provider gives null instead of a failed call. Any service of the screen can therefore
// be null, which is why the methods below test before use.
template <class T>
std::shared_ptr<T> ResolveFrom(const Engine::Provider<T>& provider) {
    return provider ? provider() : nullptr;
}

// Accepts null, and leaves an object alone that is already in the wanted state.
void SetActive(Engine::SceneObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

// A key without a translation is shown as the key itself, so the label does not stay blank.
void SetText(Engine::Label* label, const char* key) {
    if (label) label->setText(Core::View::strings().Get(key).value_or(key));
}

} // namespace

// The storage is reserved once. Clearing and erasing keep a vector's capacity, so later laser
// responses can fill the queue again without new allocations.
VaultScreen::VaultScreen() { _burstQueue.reserve(MaxBursts); }

// Copies designer data only. Services, subscriptions, the text pool and the shown count start
// fresh, and the copied scene pointers name the source's objects until OnCloned maps them.
VaultScreen::VaultScreen(const VaultScreen& o)
    : Core::HideoutRoomScreenOf<Hideout::VaultRoom>(o), _vaultButtonPanel(o._vaultButtonPanel),
      _vaultOpeningCountdownRoot(o._vaultOpeningCountdownRoot), _vaultTimerSlider(o._vaultTimerSlider),
      _vaultLifeText(o._vaultLifeText), _hackingPowerText(o._hackingPowerText),
      _hackingPowerHeadline(o._hackingPowerHeadline), _readyToOpenHeadline(o._readyToOpenHeadline),
      _timeToUnlockCountdown(o._timeToUnlockCountdown), _timeToUnlockPanel(o._timeToUnlockPanel),
      _tapToOpenContainer(o._tapToOpenContainer), _tapToOpenButtonText(o._tapToOpenButtonText),
      _tapToOpenButton(o._tapToOpenButton), _backArrowButton(o._backArrowButton),
      _transitionEffect(o._transitionEffect), _transitionImage(o._transitionImage),
      _hackTextAnimationParent(o._hackTextAnimationParent), _hackAmountTextTemplate(o._hackAmountTextTemplate),
      _hackTextColorNormal(o._hackTextColorNormal), _hackTextColorRobots(o._hackTextColorRobots),
      _finishCost(o._finishCost), _openNowButton(o._openNowButton), _bottomSection(o._bottomSection),
      _vaultCanBeClaimedBreadcrumb(o._vaultCanBeClaimedBreadcrumb), _assigneeDisplay(o._assigneeDisplay),
      _vaultScreenOnboarding(o._vaultScreenOnboarding), _vaultRenderTransformSetup(o._vaultRenderTransformSetup),
      _vaultYAnimationAmountIdle(o._vaultYAnimationAmountIdle),
      _vaultYAnimationDurationIdle(o._vaultYAnimationDurationIdle),
      _vaultYAnimationAmountOpening(o._vaultYAnimationAmountOpening),
      _vaultYAnimationDurationOpening(o._vaultYAnimationDurationOpening) {
    // Capacity belongs to each vector, so the copy has to reserve its own.
    _burstQueue.reserve(MaxBursts);
}

VaultScreen::~VaultScreen() = default;

void VaultScreen::InitializeType(Engine::Provider<Hideout::Vaults::VaultService> vaultService,
                                 Engine::Provider<Hideout::Upgrades::IVaultParameterProvider> vaultParameterProvider,
                                 Engine::Provider<Economy::Wallet> wallet,
                                 Engine::Provider<Hideout::VaultRoom> vaultRoom,
                                 Engine::Provider<Shop::IAdSystem> adSystem,
                                 Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBankService,
                                 Engine::Provider<Hideout::Assignments::AssignmentService> assignmentService,
                                 Engine::Provider<Economy::PurchaseData> purchaseData,
                                 Engine::Provider<Hideout::RobotRoom> robotRoom,
                                 Engine::Provider<Crew::IRobotService> robotService,
                                 Engine::Provider<Persistence::Save::ISaveGame> saveGame,
                                 Engine::Provider<Online::IDateTimeProvider> dateTimeProvider) {
    // Replaces the whole set at once, so a provider passed empty also removes the one set before.
    // Screens that have already loaded keep the services they resolved.
    providers() = Providers{std::move(vaultService),
                            std::move(vaultParameterProvider),
                            std::move(wallet),
                            std::move(vaultRoom),
                            std::move(adSystem),
                            std::move(piggyBankService),
                            std::move(assignmentService),
                            std::move(purchaseData),
                            std::move(robotRoom),
                            std::move(robotService),
                            std::move(saveGame),
                            std::move(dateTimeProvider)};
}

void VaultScreen::ResetTypeForTests() { providers() = Providers{}; }

// A screen without an onboarding component counts as completed, so nothing waits for a sequence
// that cannot run.
bool VaultScreen::onboardingCompleted() const {
    return !_vaultScreenOnboarding || _vaultScreenOnboarding->freeVaultOnboardingCompleted();
}

// Resolves the services, wires the child widgets and fills the fixed texts. The services are kept
// in members because the widgets are handed raw pointers to them, so they must be resolved before
// each Setup, Load or OnLoaded call that passes them on.
void VaultScreen::OnLoaded() {
    const Providers& p = providers();
    _vaultService = ResolveFrom(p.vaultService);
    _vaultParameterProvider = ResolveFrom(p.vaultParameterProvider);
    _wallet = ResolveFrom(p.wallet);
    // A room that is already set wins; the provider is only a fallback.
    if (!room())
        if (auto vaultRoom = ResolveFrom(p.vaultRoom)) setRoom(std::move(vaultRoom));
    _adSystem = ResolveFrom(p.adSystem);
    _assignmentService = ResolveFrom(p.assignmentService);
    _saveGame = ResolveFrom(p.saveGame);
    _dateTimeProvider = ResolveFrom(p.dateTimeProvider);

    if (_vaultScreenOnboarding) {
        _onboardingVisuals = _vaultScreenOnboarding->shouldUpdateVisuals().Subscribe([this] { UpdateVisuals(); });
        _onboardingButtonSelection = _vaultScreenOnboarding->shouldUpdateButtonSelection().Subscribe(
            [this](bool scroll) { UpdateVaultButtonPanel(scroll); });
        // The robot room and robot service are resolved only here, since nothing but the
        // onboarding is given them. Without an onboarding component both stay null.
        _robotRoom = ResolveFrom(p.robotRoom);
        _robotService = ResolveFrom(p.robotService);
        _vaultScreenOnboarding->OnLoaded(&system(), &strings(), _robotRoom.get(), _vaultService.get(),
                                         _robotService.get(), _assignmentService.get());
    }
    if (_vaultButtonPanel)
        _vaultButtonPanel->Setup(
            room(), _vaultService.get(), _vaultParameterProvider.get(),
            [this](const Hideout::Vaults::VaultParameters& v) { OnVaultSelected(v); }, strings(), _wallet.get(),
            _adSystem.get());
    // A static member, so the inventory is set once for all cells of the display. It is set before
    // the display's Setup, so it is in place for any cell that Setup touches.
    if (_saveGame) VaultScreenAssigneeDisplayCell::inventoryService = &_saveGame->inventory();
    if (_assigneeDisplay) {
        _purchaseData = ResolveFrom(p.purchaseData);
        _assigneeDisplay->Setup(_assignmentService.get(), _vaultService.get(), &system(), &strings(),
                                _purchaseData.get(), this, _wallet.get(), room());
        // Starts hidden; OnShowing decides whether it appears, depending on the robot onboarding.
        _assigneeDisplay->sceneObject()->SetActive(false);
    }
    if (_transitionEffect && _transitionImage) _transitionEffect->_whiteout = _transitionImage;
    SetText(_readyToOpenHeadline, ReadyKey);
    SetText(_tapToOpenButtonText, TapToOpenKey);
    SetText(_hackingPowerHeadline, HackingPowerKey);
    // The button only reports the press. FinishNow works out the price again and does the
    // spending.
    if (_openNowButton) _openNowButton->Load(strings(), _wallet.get(), [this] { FinishNow(); });
    if (_tapToOpenButton) _tapToOpenClicked = _tapToOpenButton->onClick().Subscribe([this] { OnTapToOpenPressed(); });
    if (_backArrowButton) _backArrowClicked = _backArrowButton->onClick().Subscribe([this] { BackArrowPressed(); });
    // The ready badge follows the service for the application's life.
    if (_vaultService)
        _hackingFinished = _vaultService->onVaultHackingFinished().Subscribe([this] { OnVaultHackingFinished(); });
}

// Finds the parts of the background instance, starts listening and then paints. The lookups come
// first because the later steps use them: SubscribeToEvents needs the laser controller, and
// UpdateCurrentVaultModel needs the anchor.
void VaultScreen::OnShowing() {
    Engine::SceneObject* background = backgroundInstance();
    _roomModel = background ? background->GetComponentInChildren<VaultRoomModel>(true) : nullptr;
    Presentation::ModelAnchor* anchor =
        background ? background->GetComponentInChildren<Presentation::ModelAnchor>(true) : nullptr;
    _vaultModelAnchor = anchor ? anchor->anchor() : nullptr;
    // The robot slots stay hidden until their onboarding has been completed; without an onboarding
    // component they are shown.
    if (_assigneeDisplay)
        SetActive(_assigneeDisplay->sceneObject(),
                  !_vaultScreenOnboarding || _vaultScreenOnboarding->assignRobotsOnboardingCompleted());
    if (_vaultService && _vaultService->IsVaultActive()) HideBottomSection();
    else ShowBottomSection();
    // The room model's own laser is preferred, and a search of the background is the fallback.
    // This must be settled before SubscribeToEvents, whose guard would skip a controller found
    // later until the events are dropped and taken up again.
    _randomRotationController = _roomModel ? _roomModel->laserController() : nullptr;
    if (!_randomRotationController && background)
        _randomRotationController = background->GetComponentInChildren<Hideout::RandomRotationController>(true);
    SubscribeToEvents();
    // The shown count is set right before UpdateVisuals, so the first paint already has the
    // packets left now and not the count from the last showing.
    SynchronizeVaultLifeShown(false);
    UpdateVisuals();
    UpdateCurrentVaultModel();
    StartOnboardingsIfNeeded();
    if (_vaultService)
        _calculationChanged = _vaultService->onCalculationChanged().Subscribe([this] { CalculationChanged(); });
    if (_saveGame) _saveGame->vaults().setFirstRobotUnlockUnseen(false);
    // Also selects the active vault, if there is one, after OnHiding has cleared the selection.
    UpdateVaultButtonPanel(true);
    UpdateFinishCost();
    if (_timeToUnlockCountdown)
        _countdownUpdated =
            _timeToUnlockCountdown->updated().Subscribe([this](Core::Countdown&) { UnlockTimeCountdown(); });
}

// Called both on showing and on gaining focus. The flag makes the second call do nothing, so one
// laser response is not handled twice.
void VaultScreen::SubscribeToEvents() {
    if (_subscribedToEvents) return;
    _subscribedToEvents = true;
    if (_randomRotationController)
        _laserResponse = _randomRotationController->onResponseStarted().Subscribe(
            [this](float duration) { OnRandomRotationVfxStart(duration); });
    _appResumed = ::Vellgate::Core::App::ApplicationState::resumed().Subscribe([this] { OnAppResumed(); });
}

// No bursts were played while the application was away, so the count jumps to the present value
// instead of being played back.
void VaultScreen::OnAppResumed() {
    SynchronizeVaultLifeShown(false);
    UpdateVisuals();
}

// UpdateVisuals refreshes the progress but not the price, so the price needs a call of its own.
void VaultScreen::CalculationChanged() {
    SynchronizeVaultLifeShown(false);
    UpdateVisuals();
    UpdateFinishCost();
}

// Only turns the badge on. The subscription is made in OnLoaded and is not dropped on hiding, so
// the badge also appears when the hacking ends while another screen is open.
void VaultScreen::OnVaultHackingFinished() {
    if (_vaultCanBeClaimedBreadcrumb) _vaultCanBeClaimedBreadcrumb->setEnabled(true);
}

// The free vault sequence comes first if it is still to be done. The robot sequence is then tried
// in any case and checks its own conditions.
void VaultScreen::StartOnboardingsIfNeeded() {
    if (_vaultScreenOnboarding && !_vaultScreenOnboarding->freeVaultOnboardingCompleted()) {
        HideBottomSection();
        // The sequence may call back after the screen is gone, so the callback holds a handle and
        // tests it instead of trusting a plain this.
        const Engine::Handle<VaultScreen> self = this;
        Engine::SceneObject* background = backgroundInstance();
        _vaultScreenOnboarding->ShowFreeVaultSequence(
            _vaultModelAnchor, background ? background->transform() : nullptr, backgroundModelTransformSetup,
            [self] {
                if (self) self->HideBottomSection();
            },
            this);
        UpdateCurrentVaultModel();
    }
    StartAssignRobotsOnboardingIfNeeded();
}

// Runs when the sequence is still open, robots are available and a vault is selected or active.
// OnVaultSelected calls it too, so a player who had no vault on showing gets the sequence after
// choosing one.
void VaultScreen::StartAssignRobotsOnboardingIfNeeded() {
    if (!_vaultScreenOnboarding || _vaultScreenOnboarding->assignRobotsOnboardingCompleted() ||
        !_vaultScreenOnboarding->robotsAvailable())
        return;
    const bool selected = _vaultButtonPanel && _vaultButtonPanel->selectedVault;
    if (selected || (_vaultService && _vaultService->IsVaultActive()))
        _vaultScreenOnboarding->ShowAssignRobotsSequence();
}

// Clearing the flag along with the subscriptions lets SubscribeToEvents work again on the next
// focus or showing.
void VaultScreen::UnsubscribeFromEvents() {
    _subscribedToEvents = false;
    _laserResponse = {};
    _appResumed = {};
}

// The laser and resume events were not heard without focus, so the count is synchronised before
// painting to catch up with what was hacked meanwhile.
void VaultScreen::GainedFocus() {
    Core::HideoutRoomScreenOf<Hideout::VaultRoom>::GainedFocus();
    SubscribeToEvents();
    SynchronizeVaultLifeShown(false);
    UpdateVisuals();
    UpdateVaultButtonPanel(false);
}

void VaultScreen::LostFocus() {
    Core::HideoutRoomScreenOf<Hideout::VaultRoom>::LostFocus();
    UnsubscribeFromEvents();
    // Texts still in flight go back to the pool now, so none hangs on the screen while it is out
    // of focus.
    PutAllHackAnimationTexts();
}

// Ends what belongs to one showing. The countdown subscription and the background parts are kept
// until Hid, when the screen has gone.
void VaultScreen::OnHiding() {
    PutAllHackAnimationTexts();
    UnsubscribeFromEvents();
    _calculationChanged = {};
    // Cleared so that the next showing does not begin with an old choice; UpdateVaultButtonPanel
    // selects the active vault again.
    if (_vaultButtonPanel) _vaultButtonPanel->selectedVault = nullptr;
    // Robots stay in the vault's slots only while a vault is being hacked.
    if (_vaultService && _assignmentService && !_vaultService->IsVaultActive())
        _assignmentService->UnassignAllAssignees<Hideout::IVaultOpeningAssignee>(*_vaultService);
}

// Lets go of everything found in the background instance, because OnShowing looks it up afresh.
// The float tween is killed first, so it stops driving a model the screen no longer tracks.
void VaultScreen::Hid() {
    Core::HideoutRoomScreenOf<Hideout::VaultRoom>::Hid();
    _countdownUpdated = {};
    _randomRotationController = nullptr;
    _roomModel = nullptr;
    if (_vaultFloatTween) _vaultFloatTween->Kill();
    _vaultFloatTween.reset();
    _vaultInstance = nullptr;
    _vaultModelAnchor = nullptr;
}

void VaultScreen::BackButtonPressed() {
    if (_returnAction) {
        // The action is taken out before it runs, so it works for one press only. An action that
        // sets a new return action keeps it, as nothing is cleared afterwards.
        std::function<void()> action = std::move(_returnAction);
        _returnAction = nullptr;
        action();
        return;
    }
    MainScreen& main = systemInternal().mainScreen();
    main.Show(MainScreenPayload{main.GetPage(main.currentPage())});
}

void VaultScreen::Update() {
    // Refreshed each frame for the readers of the cached flag. OnVaultSelected and OpenActiveVault
    // set it themselves, because their next steps need the new value within the same call.
    _vaultActive = _vaultService && _vaultService->IsVaultActive();
    ProcessRandomRotationBurstQueue();
}

// Moves the shown count to the packets really left. With 120 shown and 87.5 left, the target
// rounds to 88, the delta is 32 and the count becomes 88. Without an active vault the count and
// the queue stay as they are.
void VaultScreen::SynchronizeVaultLifeShown(bool updateVisuals) {
    Hideout::Vaults::Vault* vault = _vaultService ? _vaultService->ProcessActiveVault() : nullptr;
    if (!vault) return;
    // Bursts still queued are part of the packets already counted here. Left in the queue, they
    // would be subtracted a second time.
    _burstQueue.clear();
    const int shown = VaultHackBursts::DisplayedPackets(vault->packetsLeftToOpen());
    UpdateVaultLifeShown(_vaultLifeShown - shown, updateVisuals);
}

// A positive delta lowers the count and a negative one raises it, as when a newly chosen vault
// replaces a count of 0.
void VaultScreen::UpdateVaultLifeShown(int lifeDelta, bool updateVisuals) {
    _vaultLifeShown -= lifeDelta;
    if (!updateVisuals) return;
    // At the end of the count a full update is needed, since the screen may have to change to its
    // ready state. Before that, the number, the bar and the price are enough. UpdateVisuals still
    // asks the service whether the vault is cracked, not this count.
    if (_vaultLifeShown < 1) {
        UpdateVisuals();
    } else {
        UpdateProgressUI();
        UpdateFinishCost();
    }
}

// Called as the laser starts a response that lasts duration seconds. It turns the packets hacked
// since the last show into a plan, which Update then plays out.
void VaultScreen::OnRandomRotationVfxStart(float duration) {
    // Bursts left over from the last response are dropped without loss: they were not subtracted
    // from the shown count, so the new plan includes them.
    _burstQueue.clear();
    Hideout::Vaults::Vault* vault = _vaultService ? _vaultService->ProcessActiveVault() : nullptr;
    if (!vault) return;
    const float now = Engine::Time::time();
    const int power = _vaultService->totalRoomHackingPower();
    switch (VaultHackBursts::Plan(_vaultLifeShown, vault->packetsLeftToOpen(), power, duration, now, _burstQueue)) {
    case VaultHackBursts::Kind::Final: {
        const Engine::Handle<VaultScreen> self = this;
        // Waits for the response to end, then sets the count right and repaints under the
        // whiteout. Both the delayed call and the whiteout's callback can outlive the screen, so
        // each tests the handle.
        Invoke(
            [self] {
                if (!self) return;
                self->SynchronizeVaultLifeShown(false);
                if (self->_transitionEffect)
                    self->_transitionEffect->DoWhiteout(std::nullopt, std::nullopt, nullptr, nullptr, [self] {
                        if (self) self->UpdateVisuals();
                    });
                else self->UpdateVisuals();
            },
            duration);
        return;
    }
    case VaultHackBursts::Kind::Jump:
        // With 1000 shown, 400 left and a power of 50 there would be 12 bursts, more than the
        // limit of 10, so the count goes straight to 400.
        SynchronizeVaultLifeShown(true);
        return;
    case VaultHackBursts::Kind::Texts:
        // The power is kept with the plan, so each text shows and subtracts the value the bursts
        // were counted with, even if robots are changed during the response.
        _burstHackingPower = power;
        _burstsExpire = now + duration;
        return;
    case VaultHackBursts::Kind::None:
        return;
    }
}

// Plays the bursts that have come due. A slow frame can play several: with bursts due at 5, 6 and
// 7 and a time of 6.2, the first two are played and the third stays queued.
void VaultScreen::ProcessRandomRotationBurstQueue() {
    if (_burstQueue.empty()) return;
    const float now = Engine::Time::time();
    // After the response has ended, late bursts are not played. Their packets remain in the shown
    // count until the next plan or synchronisation takes them in.
    if (now >= _burstsExpire) return;
    std::size_t processed = 0;
    for (; processed < _burstQueue.size() && _burstQueue[processed] <= now; ++processed) {
        // A missing text costs only the animation, since the count below is lowered either way.
        if (VaultScreenClickHackText* text = GetHackAnimationText()) {
            const bool robots = _vaultService && _vaultService->currentAssigneeCount() >= 1;
            Core::ColorAsset* color = robots ? _hackTextColorRobots : _hackTextColorNormal;
            text->ShowClickHackAnimation(_burstHackingPower, color ? color->value() : Engine::Color(1, 1, 1, 1),
                                         BurstFontSizeOffset);
        }
        UpdateVaultLifeShown(_burstHackingPower, true);
    }
    // Removed in one step after the loop, so the indexes used in it stay valid. The due times
    // ascend, so the played ones are the front of the queue.
    _burstQueue.erase(_burstQueue.begin(), _burstQueue.begin() + static_cast<std::ptrdiff_t>(processed));
}

// Takes a text from the pool, or creates one when the pool is empty. Returns null if there is no
// active scene manager, template or parent to create it with.
VaultScreenClickHackText* VaultScreen::GetHackAnimationText() {
    VaultScreenClickHackText* text = nullptr;
    if (!_hackTexts.empty()) {
        text = _hackTexts.front();
        _hackTexts.pop_front();
    } else {
        Engine::SceneManager* scenes = Engine::SceneManager::active();
        if (!scenes || !_hackAmountTextTemplate || !_hackTextAnimationParent) return nullptr;
        text = scenes->Instantiate(*_hackAmountTextTemplate, _hackTextAnimationParent);
        Core::ViewFonts::Share(*sceneObject(), *text->sceneObject());
        text->sceneObject()->SetActive(true);
        // Subscribed once, when the text is created. The subscription stays while the text goes in
        // and out of the pool, so subscribing on reuse would return the text to the pool more than
        // once.
        _textSubscriptions.push_back(
            text->onComplete().Subscribe([this](VaultScreenClickHackText& done) { PutHackAnimationText(done); }));
    }
    _activeHackTexts.insert(text);
    return text;
}

// Puts a finished text back for reuse. It moves from the active set to the pool, so it is in one
// of the two at a time.
void VaultScreen::PutHackAnimationText(VaultScreenClickHackText& text) {
    text.KillAnimation();
    _hackTexts.push_back(&text);
    _activeHackTexts.erase(&text);
}

void VaultScreen::PutAllHackAnimationTexts() {
    for (VaultScreenClickHackText* text : _activeHackTexts) {
        text->KillAnimation();
        _hackTexts.push_back(text);
    }
    // Cleared after the loop, because erasing entries one by one would disturb the iteration over
    // the set.
    _activeHackTexts.clear();
}

// Writes the count and the bar. An active vault's bar shows the share still to hack: 300 shown of
// 1200 gives 0.25, so it shrinks as the work goes on.
void VaultScreen::UpdateProgressUI() {
    Hideout::Vaults::Vault* vault = _vaultService ? _vaultService->CurrentActiveVault() : nullptr;
    double maximum = 0.0;
    Engine::Material* material = _vaultTimerSlider ? _vaultTimerSlider->materialInstance() : nullptr;
    // The property id is looked up once and then shared by all later calls.
    static const int scrollTextureColor = Engine::Shader::PropertyToID(ScrollTextureColor);
    if (vault) {
        maximum = vault->startingPackets();
        if (material) {
            material->EnableKeyword(AlphaBlended);
            material->SetColor(scrollTextureColor, _sliderTextureActiveColor);
        }
    } else {
        if (material) material->SetColor(scrollTextureColor, _sliderTextureInActiveColor);
        const Hideout::Vaults::VaultParameters* selected =
            _vaultButtonPanel ? _vaultButtonPanel->selectedVault : nullptr;
        // Without an active vault the count shows what the selected vault would need, so the bar
        // is full. With no selection both are 0.
        _vaultLifeShown = selected ? selected->packetsToOpen() : 0;
        maximum = _vaultLifeShown;
    }
    if (_vaultLifeText) _vaultLifeText->setText(std::to_string(_vaultLifeShown));
    // A maximum of 0 gives an empty bar instead of a division by zero.
    if (_vaultTimerSlider)
        _vaultTimerSlider->setValue(maximum > 0.0 ? static_cast<float>(_vaultLifeShown / maximum) : 0.0f);
}

// The price follows the share of packets not yet opened. With 1000 at the start, 250 opened and a
// TimeToUnlock of 80 minutes, 0.75 of 80 makes 60 minutes to pay for. Without an active vault the
// stored price is left untouched.
void VaultScreen::UpdateFinishCost() {
    Hideout::Vaults::Vault* vault = _vaultService ? _vaultService->CurrentActiveVault() : nullptr;
    if (!vault) return;
    const double starting = vault->startingPackets();
    // A vault that starts with no packets counts as 0 minutes, which avoids a division by zero.
    const double minutesLeft = starting > 0.0 ? (starting - vault->vaultState().packetsOpened()) / starting *
                                                    vault->TimeToUnlock().totalMinutes()
                                              : 0.0;
    _currentFinishCost = _finishCost.CalculateCost(minutesLeft);
    if (_openNowButton) _openNowButton->UpdateCost(*_currentFinishCost);
}

// The flag records the section's state, so repeated calls from the visual updates change nothing.
void VaultScreen::HideBottomSection() {
    if (!_isBottomSectionShowing) return;
    _isBottomSectionShowing = false;
    SetActive(_bottomSection, false);
}

void VaultScreen::ShowBottomSection() {
    if (_isBottomSectionShowing) return;
    _isBottomSectionShowing = true;
    SetActive(_bottomSection, true);
}

// Sets the whole screen to one of three states: no active vault, one being hacked, or one ready to
// open. The optional panels are switched off first and each state turns on what it needs, so a
// part of the former state cannot stay visible.
void VaultScreen::UpdateVisuals() {
    // Held back during the celebration, so events cannot repaint the screen behind it. Whoever
    // clears the flag has to call this again afterwards.
    if (_showingCelebration || !_vaultService) return;
    const int power = _vaultService->totalRoomHackingPower();
    if (_hackingPowerText) {
        _hackingPowerText->setText(std::to_string(power));
        // At least one assigned robot gives the robots' colour, the same rule as for the burst
        // texts.
        Core::ColorAsset* color =
            _vaultService->currentAssigneeCount() < 1 ? _hackTextColorNormal : _hackTextColorRobots;
        if (color) _hackingPowerText->setColor(color->value());
    }
    _vaultActive = _vaultService->IsVaultActive();
    const bool selected = _vaultButtonPanel && _vaultButtonPanel->selectedVault;
    // This value holds only when no vault is active; both branches for an active vault set it
    // again.
    SetActive(_vaultOpeningCountdownRoot, selected);
    SetActive(_timeToUnlockPanel, false);
    SetActive(_tapToOpenContainer, false);
    bool headline = false;
    if (Hideout::Vaults::Vault* vault = _vaultService->CurrentActiveVault()) {
        if (_roomModel) {
            if (vault->packetsLeftToOpen() <= 0.0) _roomModel->SetVaultReadyState();
            else _roomModel->SetVaultOpeningState();
        }
        // Decided by the real packets left, not by the rounded count on screen: 0.4 packets show
        // as 0, yet the vault is not ready.
        if (vault->packetsLeftToOpen() <= 0.0) {
            SetActive(_vaultOpeningCountdownRoot, false);
            SetActive(_tapToOpenContainer, true);
            headline = true;
            if (_openNowButton) _openNowButton->SetActive(false);
            // Cracked: the vault stops floating where its loop ends.
            if (_vaultFloatTween) _vaultFloatTween->Complete();
            // Dropped after it completes, so later updates do not complete it again and
            // UpdateVaultAnimationSpeed finds nothing to change.
            _vaultFloatTween.reset();
        } else {
            SetActive(_vaultOpeningCountdownRoot, true);
            if (_openNowButton) _openNowButton->SetActive(true);
            // The price is not refreshed here, so callers that need it new call UpdateFinishCost
            // as well.
            UpdateProgressUI();
            SetActive(_timeToUnlockPanel, true);
            // The end as a UTC instant on the trusted clock: a daylight-saving
            // change of the device's zone moves nothing.
            if (_timeToUnlockCountdown && _dateTimeProvider)
                _timeToUnlockCountdown->setEnd(_dateTimeProvider->utcNow() + vault->timeRemaining());
        }
        HideBottomSection();
    } else {
        if (_roomModel) _roomModel->SetNoVaultState();
        if (_openNowButton) _openNowButton->SetActive(false);
        // No vault means nothing to pay for, so an old price must not remain.
        _currentFinishCost.reset();
        if (!selected) ShowBottomSection();
    }
    if (_assigneeDisplay) _assigneeDisplay->Refresh(selected);
    if (Hideout::VaultRoom* vaultRoom = room()) vaultRoom->UpdateEffectsStateMachine();
    if (_readyToOpenHeadline) SetActive(_readyToOpenHeadline->sceneObject(), headline);
}

// Makes the selection follow the active vault, or clears it when there is none. Like UpdateVisuals
// it does nothing during the celebration, so it is called again once that ends.
void VaultScreen::UpdateVaultButtonPanel(bool scrollToHighestTier) {
    if (_showingCelebration || !_vaultButtonPanel || !_vaultService || !_vaultParameterProvider) return;
    Hideout::Vaults::Vault* vault = _vaultService->CurrentActiveVault();
    _vaultButtonPanel->selectedVault = vault ? _vaultParameterProvider->GetVaultParameters(vault->type()) : nullptr;
    _vaultButtonPanel->Refresh(scrollToHighestTier, true);
    // The choice is locked while a vault is active, including one that is ready but not yet
    // opened. The cached flag is read here, so it must be current before the call.
    _vaultButtonPanel->SetButtonsActive(!_vaultActive);
}

// Activates the chosen vault and brings the screen into line with it. A press is ignored while
// another vault is active.
void VaultScreen::OnVaultSelected(const Hideout::Vaults::VaultParameters& vault) {
    if (!_vaultService || _vaultService->IsVaultActive()) return;
    _vaultService->ActivateVault(vault.type());
    _vaultActive = _vaultService->IsVaultActive();
    UpdateVaultAnimationSpeed();
    // Has to come before UpdateCurrentVaultModel, which takes the model from the selection made
    // here.
    UpdateVaultButtonPanel(false);
    // The count moves from the last value shown to the new vault's packets, together with the bar
    // and the price.
    SynchronizeVaultLifeShown(true);
    UpdateCurrentVaultModel();
    UpdateVisuals();
    StartAssignRobotsOnboardingIfNeeded();
}

// Replaces the floating model with that of the selected or active vault. The old tween and
// instance go first, so an early return leaves the anchor without a model from this screen.
void VaultScreen::UpdateCurrentVaultModel() {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (_vaultFloatTween) _vaultFloatTween->Kill();
    _vaultFloatTween.reset();
    if (Engine::SceneObject* shown = _vaultInstance.get())
        if (scenes) scenes->Destroy(shown);
    _vaultInstance = nullptr;
    const Hideout::Vaults::VaultParameters* parameters = _vaultButtonPanel ? _vaultButtonPanel->selectedVault : nullptr;
    // OnShowing builds the model before the panel has a selection, so the active vault is used
    // instead.
    if (!parameters && _vaultService && _vaultParameterProvider)
        if (Hideout::Vaults::Vault* active = _vaultService->CurrentActiveVault())
            parameters = _vaultParameterProvider->GetVaultParameters(active->type());
    const Economy::VaultLootParameters* loot = parameters ? parameters->lootVault() : nullptr;
    Engine::SceneObject* model = loot ? loot->uiTemplate() : nullptr;
    if (!scenes || !model || !_vaultModelAnchor) return;
    Engine::SceneObject* instance = scenes->Instantiate(*model, _vaultModelAnchor);
    instance->SetActive(true);
    _vaultInstance = instance;
    // Applied before AnimateVault, which then replaces only the local y and keeps the rest of the
    // pose.
    _vaultRenderTransformSetup.ApplyTo(*instance->transform());
    AnimateVault(*instance->transform());
    UpdateVaultAnimationSpeed();
}

// Starts the up and down float around a local y of 0. An amplitude of 0.2 moves the model between
// -0.2 and 0.2. The amplitude is fixed here, so going from idle to opening needs a new tween,
// which UpdateCurrentVaultModel makes.
void VaultScreen::AnimateVault(Engine::Transform& vault) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    const float amplitude = _vaultActive ? _vaultYAnimationAmountOpening : _vaultYAnimationAmountIdle;
    Engine::Vector3 position = vault.localPosition();
    // Placed at the lowest point first, since the tween's getter reads the present height and the
    // tween runs from there up to the amplitude. Without a tween manager the model rests at this
    // point.
    position.y = -amplitude;
    vault.setLocalPosition(position);
    if (!tweens) return;
    // The model can be destroyed while the tween runs, so both the getter and the setter test a
    // handle.
    const Engine::Handle<Engine::Transform> target = &vault;
    _vaultFloatTween = tweens->To<float>([target] { return target ? target->localPosition().y : 0.0f; },
                                         [target](float y) {
                                             if (!target) return;
                                             Engine::Vector3 p = target->localPosition();
                                             p.y = y;
                                             target->setLocalPosition(p);
                                         },
                                         amplitude, 1.0f);
    // The tween has a nominal length of 1 second each way; UpdateVaultAnimationSpeed scales it to
    // the designer's duration.
    _vaultFloatTween->SetEase(Engine::Ease::InOutSine).SetLoops(-1, Engine::LoopType::Yoyo);
}

void VaultScreen::UpdateVaultAnimationSpeed() {
    if (!_vaultFloatTween) return;
    const bool active = _vaultService && _vaultService->IsVaultActive();
    const float duration = active ? _vaultYAnimationDurationOpening : _vaultYAnimationDurationIdle;
    // With a one-second tween, a duration of 4 gives a time scale of 0.25, so each way takes 4
    // seconds. A duration of 0 or less leaves the speed unchanged and avoids the division.
    if (duration > 0.0f) _vaultFloatTween->SetTimeScale(1.0f / duration);
}

void VaultScreen::OnTapToOpenPressed() {
    Hideout::Vaults::Vault* vault = _vaultService ? _vaultService->ProcessActiveVault() : nullptr;
    // Checked again at the press, so a tap opens nothing while packets are left, whatever the
    // screen shows.
    if (!vault || vault->packetsLeftToOpen() > 0.0) return;
    OpenActiveVault();
}

void VaultScreen::FinishNow() {
    // Only an active vault can be finished: after an opening there is none,
    // so a second tap, in the same frame or during the celebration, spends
    // nothing.
    if (!_vaultService || !_vaultService->CurrentActiveVault()) {
        _currentFinishCost.reset();
        return;
    }
    // The price on the button dates from the last update, so it is worked out again and the player
    // pays for the time left at the press.
    UpdateFinishCost();
    if (!_currentFinishCost || !_wallet) return;
    const Economy::CurrencyItem cost = *_currentFinishCost;
    // If the wallet cannot pay, the shop is shown when one is bound, and the vault goes on as
    // before. Only a successful spend reaches the opening.
    if (!_wallet->TrySpend(SpendSource, OpenNowPurchase, {cost})) {
        if (auto* shop = dynamic_cast<Core::IShopPopup*>(system().popups().TryGetBound("shopPopup")))
            shop->ShowShop(true, false, false);
        return;
    }
    OpenActiveVault();
}

// Opens the vault for both ways in, the tap on a cracked one and the paid finish. Callers have
// already checked the service, which is used here without a test.
void VaultScreen::OpenActiveVault() {
    Hideout::Vaults::Vault* vault = _vaultService->CurrentActiveVault();
    if (!vault) return;
    // Read before the opening, because afterwards the service has no active vault to ask.
    const Hideout::Vaults::VaultParameters* parameters = &vault->parameters();
    // Set before the service is called, so change events raised during the opening do not repaint
    // the screen. Each way out has to clear it again, or the screen would stop updating.
    _showingCelebration = true;
    _currentFinishCost.reset();
    // Hidden by hand, as UpdateVisuals does nothing from here until the celebration is over.
    if (_openNowButton) _openNowButton->SetActive(false);
    std::vector<Economy::Loot> loot;
    try {
        loot = _vaultService->OpenAndClearVault();
    } catch (const std::exception& error) {
        // The vault stays as it was (the service changes nothing on a failed opening).
        Engine::Console::LogError(std::string("Could not open the vault: ") + error.what());
        _showingCelebration = false;
        UpdateVisuals();
        return;
    }
    _vaultActive = false;
    ShowCelebrationPopup(std::move(loot), parameters);
    // With the selection empty and no active vault left, the rebuild below just removes the opened
    // vault's model.
    if (_vaultButtonPanel) _vaultButtonPanel->selectedVault = nullptr;
    UpdateCurrentVaultModel();
}

// Hands the loot to the celebration popup. With a vault to present, 3 items become one
// presentation with 3 sub-rewards; without one, they become 3 separate presentations.
void VaultScreen::ShowCelebrationPopup(std::vector<Economy::Loot> loot, const Hideout::Vaults::VaultParameters* vault) {
    std::vector<std::shared_ptr<const Economy::Loot>> subRewards;
    for (Economy::Loot& item : loot)
        subRewards.push_back(std::make_shared<Economy::Loot>(std::move(item)));
    Onboarding::CelebrationPopup::Payload payload;
    if (vault && vault->lootVault()) {
        auto presentation =
            std::make_shared<Onboarding::PresentationObject>(std::make_shared<Economy::Loot>(vault->lootVault(), 1));
        presentation->subRewards = std::move(subRewards);
        payload.loot.push_back(std::move(presentation));
    } else {
        for (auto& item : subRewards)
            payload.loot.push_back(std::make_shared<Onboarding::PresentationObject>(std::move(item)));
    }
    const Engine::Handle<VaultScreen> self = this;
    payload.showedAction = [self] {
        if (self) self->CelebrationShowed();
    };
    // The lookup may find no popup, or one of another type; the cast gives null for both, and the
    // screen then goes on without it.
    auto* celebration = dynamic_cast<Onboarding::CelebrationPopup*>(system().popups().TryGetBound("celebrationPopup"));
    if (!celebration || payload.loot.empty()) {
        // Paid, with nothing to celebrate it with: the screen goes on at once.
        _showingCelebration = false;
        UpdateVisuals();
        UpdateVaultButtonPanel(true);
        return;
    }
    celebration->Show(std::move(payload));
}

// Waits a moment after the celebration has shown, then allows updates again and refreshes. The
// flag is cleared before the two calls, since both return at once while it is set.
void VaultScreen::CelebrationShowed() {
    const Engine::Handle<VaultScreen> self = this;
    Invoke(
        [self] {
            if (!self) return;
            self->_showingCelebration = false;
            self->UpdateVisuals();
            self->UpdateVaultButtonPanel(true);
        },
        CelebrationRefreshDelay);
}

// Runs on each tick of the countdown and notes the length of the text on the countdown's own
// object, without changing the label.
void VaultScreen::UnlockTimeCountdown() {
    Engine::Label* label =
        _timeToUnlockCountdown ? _timeToUnlockCountdown->sceneObject()->GetComponent<Engine::Label>() : nullptr;
    if (label) _lastTimeToUnlockLength = label->text().size();
}

// The copy constructor leaves these pointers at the source's objects, and this maps them to the
// clone's. A new scene reference needs a line there, here and in Reflect. The colour and
// breadcrumb assets are shared, so they are not mapped.
void VaultScreen::OnCloned(const Engine::CloneMap& map) {
    Core::HideoutRoomScreenOf<Hideout::VaultRoom>::OnCloned(map);
    _vaultButtonPanel = map.Map(_vaultButtonPanel);
    _vaultOpeningCountdownRoot = map.Map(_vaultOpeningCountdownRoot);
    _vaultTimerSlider = map.Map(_vaultTimerSlider);
    _vaultLifeText = map.Map(_vaultLifeText);
    _hackingPowerText = map.Map(_hackingPowerText);
    _hackingPowerHeadline = map.Map(_hackingPowerHeadline);
    _readyToOpenHeadline = map.Map(_readyToOpenHeadline);
    _timeToUnlockCountdown = map.Map(_timeToUnlockCountdown);
    _timeToUnlockPanel = map.Map(_timeToUnlockPanel);
    _tapToOpenContainer = map.Map(_tapToOpenContainer);
    _tapToOpenButtonText = map.Map(_tapToOpenButtonText);
    _tapToOpenButton = map.Map(_tapToOpenButton);
    _backArrowButton = map.Map(_backArrowButton);
    _transitionEffect = map.Map(_transitionEffect);
    _transitionImage = map.Map(_transitionImage);
    _hackTextAnimationParent = map.Map(_hackTextAnimationParent);
    _hackAmountTextTemplate = map.Map(_hackAmountTextTemplate);
    _openNowButton = map.Map(_openNowButton);
    _bottomSection = map.Map(_bottomSection);
    _assigneeDisplay = map.Map(_assigneeDisplay);
    _vaultScreenOnboarding = map.Map(_vaultScreenOnboarding);
}

// Registers the designer fields by name, along with InitializeType as a method. The names are
// plain strings that the compiler does not compare with the members, so renaming a field means
// changing its string on purpose.
void VaultScreen::Reflect(Engine::TypeBuilder<VaultScreen>& t) {
    using S = VaultScreen;
    t.Name("VaultScreen")
        .Base<Core::HideoutRoomScreen>()
        .Field("_vaultButtonPanel", &S::_vaultButtonPanel)
        .Field("_vaultOpeningCountdownRoot", &S::_vaultOpeningCountdownRoot)
        .Field("_vaultTimerSlider", &S::_vaultTimerSlider)
        .Field("_vaultLifeText", &S::_vaultLifeText)
        .Field("_hackingPowerText", &S::_hackingPowerText)
        .Field("_hackingPowerHeadline", &S::_hackingPowerHeadline)
        .Field("_readyToOpenHeadline", &S::_readyToOpenHeadline)
        .Field("_timeToUnlockCountdown", &S::_timeToUnlockCountdown)
        .Field("_timeToUnlockPanel", &S::_timeToUnlockPanel)
        .Field("_tapToOpenContainer", &S::_tapToOpenContainer)
        .Field("_tapToOpenButtonText", &S::_tapToOpenButtonText)
        .Field("_tapToOpenButton", &S::_tapToOpenButton)
        .Field("_backArrowButton", &S::_backArrowButton)
        .Field("_transitionEffect", &S::_transitionEffect)
        .Field("_transitionImage", &S::_transitionImage)
        .Field("_hackTextAnimationParent", &S::_hackTextAnimationParent)
        .Field("_hackAmountTextTemplate", &S::_hackAmountTextTemplate)
        .Field("_hackTextColorNormal", &S::_hackTextColorNormal)
        .Field("_hackTextColorRobots", &S::_hackTextColorRobots)
        .Field("_finishCost", &S::_finishCost)
        .Field("_openNowButton", &S::_openNowButton)
        .Field("_bottomSection", &S::_bottomSection)
        .Field("_vaultCanBeClaimedBreadcrumb", &S::_vaultCanBeClaimedBreadcrumb)
        .Field("_assigneeDisplay", &S::_assigneeDisplay)
        .Field("_vaultScreenOnboarding", &S::_vaultScreenOnboarding)
        .Field("_vaultRenderTransformSetup", &S::_vaultRenderTransformSetup)
        .Field("_vaultYAnimationAmountIdle", &S::_vaultYAnimationAmountIdle)
        .Field("_vaultYAnimationDurationIdle", &S::_vaultYAnimationDurationIdle)
        .Field("_vaultYAnimationAmountOpening", &S::_vaultYAnimationAmountOpening)
        .Field("_vaultYAnimationDurationOpening", &S::_vaultYAnimationDurationOpening)
        .Field("_sliderTextureActiveColor", &S::_sliderTextureActiveColor)
        .Field("_sliderTextureInActiveColor", &S::_sliderTextureInActiveColor)
        .Method("InitializeType", &S::InitializeType);
}

} // namespace Vellgate::UI::Menu::Vaults
