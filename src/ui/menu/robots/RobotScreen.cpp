/*
 * Drives the robot room from load to unload and runs its first-visit onboarding. OnLoaded builds
 * the presentation module from the services the static providers yield; OnShowing then collects
 * the unlocked robots, hands them to the module and, while the save key is open, queues the
 * onboarding. The onboarding and the power-on button meet only through that key: the press pays
 * the loot and completes the key, the waiting sequence notices the change, and its last step calls
 * OnOnboardingCelebrationDismiss, which runs OnShowing again to list the new robot.
 */
#include "ui/menu/robots/RobotScreen.h"

#include "analytics/IRobotAnalytics.h"
#include "core/logging/Log.h"
#include "crew/IRobotService.h"
#include "crew/robots/RobotData.h"
#include "economy/records/IWallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "localization/IStrings.h"
#include "onboarding/AbstractSequence.h"
#include "onboarding/FadeDarkOverlaySequence.h"
#include "onboarding/HideCharacterSequence.h"
#include "onboarding/HideDialogSequence.h"
#include "onboarding/HideGuideSequence.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/OnboardingSequence.h"
#include "onboarding/RunActionSequence.h"
#include "onboarding/ScaleCharacterSequence.h"
#include "onboarding/SetInputActiveSequence.h"
#include "onboarding/ShowCharacterSequence.h"
#include "onboarding/ShowDialogSequence.h"
#include "onboarding/ShowGuideSequence.h"
#include "onboarding/WaitForBackgroundClickedSequence.h"
#include "onboarding/WaitForChangeSequence.h"
#include "onboarding/WaitSequence.h"
#include "ui/core/OnboardingHandle.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ScreenResources.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/hideout/HideoutRoomInfoPopup.h"
#include "ui/presentation/ModelAnchor.h"
#include "ui/presentation/RenderedImage.h"

namespace Vellgate::UI::Menu::Robots {

namespace {

// Shared by all robot screens and read in OnLoaded, so they have to be set before a screen loads;
// setting them later does not alter a screen that is already loaded.
Engine::Provider<Crew::IRobotService> robotServiceProvider;
Engine::Provider<Economy::IWallet> walletProvider;
Engine::Provider<Analytics::IRobotAnalytics> robotAnalyticsProvider;

using Presentation::ShowSide;

// A key without a translation is shown as the key itself, so a missing text stays visible instead
// of leaving the dialog empty.
std::string Localized(const std::string& key) { return Core::View::strings().Get(key).value_or(key); }

} // namespace

RobotScreen::RobotScreen() = default;

// The module, robot list, onboarding handle and click subscription are left at their defaults; the
// copy gets its own through OnLoaded and OnShowing.
RobotScreen::RobotScreen(const RobotScreen& other)
    : Core::HideoutRoomScreenOf<Vellgate::Hideout::RobotRoom>(other), _payload(other._payload),
      _onboardingSaveKey(other._onboardingSaveKey), _getRobotButton(other._getRobotButton),
      _onboardingRobotLoot(other._onboardingRobotLoot), _dialogSelector(other._dialogSelector) {}

RobotScreen::~RobotScreen() = default;

void RobotScreen::InitializeType(Engine::Provider<Crew::IRobotService> robotService,
                                 Engine::Provider<Economy::IWallet> wallet,
                                 Engine::Provider<Analytics::IRobotAnalytics> robotAnalytics) {
    robotServiceProvider = std::move(robotService);
    walletProvider = std::move(wallet);
    robotAnalyticsProvider = std::move(robotAnalytics);
}

void RobotScreen::ResetTypeForTests() {
    robotServiceProvider = {};
    walletProvider = {};
    robotAnalyticsProvider = {};
}

// A screen without a save key counts as not completed.
bool RobotScreen::onboardingCompleted() const { return _onboardingSaveKey && _onboardingSaveKey->completed(); }

// Every state other than Done counts as running, so a sequence that is queued but has not begun
// already blocks a second one and the back button.
bool RobotScreen::onboardingRunning() const {
    return _onboardingHandle && _onboardingHandle->state() != Core::OnboardingHandle::PlaybackState::Done;
}

void RobotScreen::OnLoaded() {
    // Without a robot service the screen still loads, but OnShowing then finds no robots to list.
    if (robotServiceProvider) _robotService = robotServiceProvider();
    Presentation::RobotPresentationModule::Services services;
    services.strings = &strings();
    services.uiSystem = &system();
    if (walletProvider)
        if (auto wallet = walletProvider()) services.wallet = wallet.get();
    if (robotAnalyticsProvider)
        if (auto analytics = robotAnalyticsProvider()) services.robotAnalytics = analytics.get();
    // Made after the services are filled in, since they are handed over here. A service whose
    // provider is empty or yields nothing is not set.
    _presentationModule = std::make_unique<Presentation::RobotPresentationModule>(_payload, services);
    if (_getRobotButton)
        if (auto* button = _getRobotButton->GetComponent<Engine::Button>())
            _powerOnClick = button->onClick().Subscribe([this] { OnOnboardingPowerOnClicked(); });
}

// Runs for each showing and once more from OnOnboardingCelebrationDismiss, so it rebuilds the list
// from nothing instead of adding to it.
void RobotScreen::OnShowing() {
    _unlockedRobots.clear();
    if (_robotService)
        for (Crew::IRobotData* robot : _robotService->GetUnlockedRobots())
            if (auto* data = dynamic_cast<Crew::Robots::RobotData*>(robot)) _unlockedRobots.push_back(data);
    if (_presentationModule) {
        Engine::SceneObject* background = backgroundInstance();
        auto* anchor = background ? background->GetComponentInChildren<Presentation::ModelAnchor>(true) : nullptr;
        // Looked up anew each time and set before SetActive, so the module is activated with the
        // current background's anchor, or with null when there is none.
        _presentationModule->robotAnchor = anchor ? anchor->anchor() : nullptr;
        _presentationModule->SetActive(true, _unlockedRobots);
    }
    // The power-on button stands in the room until the first robot is paid.
    if (_getRobotButton) _getRobotButton->SetActive(!onboardingCompleted());
    if (!onboardingCompleted()) RunOnboardingIfPossible();
    // Comes after SetActive, so the module has received the robots before they are marked as seen.
    MarkRobotsSeen();
}

// Marks the same list that the last OnShowing collected; the service is not asked again.
void RobotScreen::OnHiding() { MarkRobotsSeen(); }

void RobotScreen::MarkRobotsSeen() {
    for (Crew::Robots::RobotData* robot : _unlockedRobots)
        robot->WasSeen();
}

void RobotScreen::GainedFocus() {
    Core::HideoutRoomScreenOf<Vellgate::Hideout::RobotRoom>::GainedFocus();
    // Refreshes the module with the robots it already has; a robot unlocked since the last
    // OnShowing is not picked up here.
    if (_presentationModule) _presentationModule->UpdateVisuals(true);
}

void RobotScreen::Hid() {
    Core::HideoutRoomScreenOf<Vellgate::Hideout::RobotRoom>::Hid();
    // The module gets an empty list but is kept for the next showing. The screen's own
    // _unlockedRobots stays filled until OnShowing clears it.
    if (_presentationModule) _presentationModule->SetActive(false, {});
}

void RobotScreen::Unloaded() {
    Core::HideoutRoomScreenOf<Vellgate::Hideout::RobotRoom>::Unloaded();
    if (_presentationModule) _presentationModule->Unload();
}

void RobotScreen::BackButtonPressed() {
    if (onboardingRunning()) return;
    MainScreen& main = system().screens().Get<MainScreen>("main");
    // Returns to the page the main screen last had as its current one, not to a fixed page.
    main.Show(MainScreenPayload{main.GetPage(main.currentPage())});
}

void RobotScreen::OnHideoutRoomUpgradeClicked() {
    Core::PopupResources& popups = system().popups();
    // A made popup's slot no longer holds its template: the binding says it is there.
    if (!popups.IsBound("hideoutRoomInfoPopup") && !popups.templateOf("hideoutRoomInfoPopup")) {
        Vellgate::Core::Logging::Log::Create("RobotScreen")->Warning("The room info popup is not part of the UI.");
        return;
    }
    popups.Get<HideoutMenu::HideoutRoomInfoPopup>("hideoutRoomInfoPopup").ToggleShow({room()});
}

void RobotScreen::OnOnboardingPowerOnClicked() {
    // Only while the key is open: a second press must not pay a second robot.
    if (!_onboardingSaveKey || _onboardingSaveKey->completed()) return;
    // Paid before the key is completed: completing it lets the waiting onboarding go on to its
    // dismiss step, which lists the unlocked robots and must find the new one.
    _onboardingRobotLoot.Payout(PayoutSource);
    _onboardingSaveKey->setCompleted(true);
    if (_getRobotButton) _getRobotButton->SetActive(false);
}

void RobotScreen::OnOnboardingCelebrationDismiss() {
    _waitForCelebration = false;
    // The key is completed by now, so this pass hides the power-on button and does not queue the
    // onboarding again. It must precede SelectFirst, which needs the refreshed list.
    OnShowing();
    if (_presentationModule) _presentationModule->SelectFirst(false);
}

void RobotScreen::RunOnboardingIfPossible() {
    // OnShowing can come round again while the key is still open; this keeps it from queueing a
    // second sequence beside the first.
    if (onboardingRunning()) return;
    _waitForCelebration = true;
    const Onboarding::DialogCharacterPair pair = _dialogSelector.GetPair();
    // Both sides must match the default. If only the left character differs, the right one is
    // still shown with Still instead of Steady.
    const bool defaultPair =
        pair.left == _dialogSelector.defaultPair.left && pair.right == _dialogSelector.defaultPair.right;
    // Used only for their addresses, which differ although both values are 0. They are static
    // because the wait step asks for them long after this function has returned.
    static const char open = 0;
    static const char closed = 0;
    std::vector<Engine::SceneObject*> highlighted;
    if (_getRobotButton) highlighted.push_back(_getRobotButton);
    // Built outside the list because its animation has to be set on the object before it joins the
    // other steps.
    auto right = std::make_shared<Onboarding::ShowCharacterSequence>(ShowSide::Right, pair.right, nullptr);
    right->WithAnimation(defaultPair ? Presentation::CharacterAnimation::Steady
                                     : Presentation::CharacterAnimation::Still);
    // The order matters. The first part shows the characters and the dialog until the background
    // is clicked; the second shows the guide and waits until onboardingCompleted turns from false
    // to true, when the address returned changes from open to closed. Only then are the guide, the
    // left character and the overlay taken away and input given back, before the last step
    // refreshes the screen.
    std::vector<std::shared_ptr<Onboarding::AbstractSequence>> steps{
        std::make_shared<Onboarding::SetInputActiveSequence>(false, true),
        std::make_shared<Onboarding::WaitSequence>(0.3f),
        std::make_shared<Onboarding::FadeDarkOverlaySequence>(true, 0.5f),
        std::make_shared<Onboarding::ShowCharacterSequence>(ShowSide::Left, pair.left, nullptr, true),
        right,
        Onboarding::ScaleCharacterSequence::ScaleUp(ShowSide::Left),
        std::make_shared<Onboarding::ShowDialogSequence>(ShowSide::Left, Localized("OnboardingRobotScreenDialog1"), ""),
        std::make_shared<Onboarding::WaitForBackgroundClickedSequence>(0.0f, true),
        std::make_shared<Onboarding::WaitSequence>(0.3f),
        Onboarding::ScaleCharacterSequence::Reset(ShowSide::Left, true),
        std::make_shared<Onboarding::HideDialogSequence>(),
        std::make_shared<Onboarding::HideCharacterSequence>(ShowSide::Left),
        std::make_shared<Onboarding::SetInputActiveSequence>(false, false),
        std::make_shared<Onboarding::ShowGuideSequence>(Localized("OnboardingRobotScreen2Message"), "", 0.0f, false,
                                                        nullptr, highlighted),
        std::make_shared<Onboarding::SetInputActiveSequence>(false, true),
        std::make_shared<Onboarding::WaitForChangeSequence>(
            [this]() -> const void* { return onboardingCompleted() ? &closed : &open; }),
        std::make_shared<Onboarding::HideGuideSequence>(),
        std::make_shared<Onboarding::HideCharacterSequence>(ShowSide::Left, true),
        std::make_shared<Onboarding::FadeDarkOverlaySequence>(false, 0.5f, true),
        std::make_shared<Onboarding::SetInputActiveSequence>(true, true),
        std::make_shared<Onboarding::RunActionSequence>([this] { OnOnboardingCelebrationDismiss(); }),
    };
    // The handle is kept because onboardingRunning reads the state from it.
    _onboardingHandle =
        system().QueueOnboardingSequence(std::make_shared<Onboarding::OnboardingSequence>(std::move(steps)));
}

void RobotScreen::OnCloned(const Engine::CloneMap& map) {
    Core::HideoutRoomScreenOf<Vellgate::Hideout::RobotRoom>::OnCloned(map);
    // The copied pointer still names the template's button; unmapped, this screen would subscribe
    // to and hide the wrong object. The payload's own references are remapped for the same reason.
    _getRobotButton = map.Map(_getRobotButton);
    _payload.Remap(map);
}

void RobotScreen::Reflect(Engine::TypeBuilder<RobotScreen>& t) {
    t.Name("RobotScreen")
        .Base<Core::HideoutRoomScreen>()
        .Field("_payload", &RobotScreen::_payload)
        .Field("_onboardingSaveKey", &RobotScreen::_onboardingSaveKey)
        .Field("_getRobotButton", &RobotScreen::_getRobotButton)
        .Field("_onboardingRobotLoot", &RobotScreen::_onboardingRobotLoot)
        .Method("InitializeType", &RobotScreen::InitializeType);
}

} // namespace Vellgate::UI::Menu::Robots
