#include "analytics/IGameOverScreenAnalytics.h"
#include "app/audio/AudioGameEvents.h"
#include "app/audio/AudioSystem.h"
#include "app/audio/MixerSnapshotSelector.h"
#include "app/audio/SavedAudioPreferences.h"
#include "app/audio/StateBasedAudio.h"
#include "app/audio/StateBasedAudioData.h"
#include "app/build/BuildInformation.h"
#include "app/device/QualityService.h"
#include "app/device/SafeAreaHelper.h"
#include "app/root/BindingCatalogue.h"
#include "app/root/BindingContext.h"
#include "app/root/BindingHelpers.h"
#include "app/root/Service.h"
#include "app/root/StartupSettings.h"
#include "app/root/StatusBarSources.h"
#include "app/states/AppLoadingStatePayload.h"
#include "app/states/AppState.h"
#include "app/states/CameraMachineBehaviour.h"
#include "app/states/GameOverScreenHost.h"
#include "app/states/IngameRunHost.h"
#include "app/states/RevivalPopupHost.h"
#include "core/injection/Resolver.h"
#include "core/states/IStateMachine.h"
#include "core/values/DataObjectSelector.h"
#include "debug/BonusEffectStatsPopup.h"
#include "debug/NewUpdatePopup.h"
#include "debug/PlayerInfoPopup.h"
#include "debug/SecretPopup.h"
#include "debug/SettingsPopup.h"
#include "debug/SupportPopup.h"
#include "debug/UserFeedbackPopup.h"
#include "economy/CurrencyData.h"
#include "economy/IEnergyService.h"
#include "economy/IMicroMissions.h"
#include "economy/Wallet.h"
#include "engine/base/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hideout/MissionRoom.h"
#include "hideout/VaultRoom.h"
#include "liveops/progression/IDroneDeliveryManager.h"
#include "liveops/progression/IPlayersJourneyService.h"
#include "liveops/progression/ISeasonPassService.h"
#include "liveops/progression/ISinglePlayerLeaderboardService.h"
#include "liveops/progressionviews/NotEnoughCurrencyPlaces.h"
#include "liveops/progressionviews/PiggyBankInfoPopup.h"
#include "liveops/progressionviews/PiggyBankMainPopup.h"
#include "liveops/progressionviews/PlayersJourneyChangedPopup.h"
#include "liveops/progressionviews/PlayersJourneyPopup.h"
#include "liveops/progressionviews/SinglePlayerLeaderboardPopup.h"
#include "liveops/services/progression/PlayersJourneyService.h"
#include "liveops/views/BonusXpWeekendPopup.h"
#include "liveops/views/EventHubPopup.h"
#include "liveops/views/SeasonPassExpiredPayoutPopup.h"
#include "liveops/views/SeasonPassIntroPopup.h"
#include "liveops/views/SeasonPassPopup.h"
#include "liveops/views/SeasonPassPurchasePremiumPopup.h"
#include "liveops/views/SeasonPassPurchaseTierPopup.h"
#include "liveops/views/dailies/DailiesPopup.h"
#include "liveops/views/dailies/DailySurprisePresentationPopup.h"
#include "liveops/views/dailies/DailySurprisePreviewPopup.h"
#include "liveops/views/dailies/DroneDeliveryLootPopup.h"
#include "localization/IStrings.h"
#include "onboarding/StoryOnboardingPopup.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "online/IReviewAppService.h"
#include "online/services/ItemsRestoredPopup.h"
#include "online/services/UserFeedbackService.h"
#include "persistence/save/ISaveGame.h"
#include "rendering/AuxCameras.h"
#include "run/IGameController.h"
#include "run/camera/CameraThemeController.h"
#include "run/input/InputHandler.h"
#include "run/level/GameData.h"
#include "shop/ATTScreen.h"
#include "shop/AdBackgroundPopup.h"
#include "shop/AdsDisabledPopup.h"
#include "shop/AgeGateScreen.h"
#include "shop/ConsentDetailsPopup.h"
#include "shop/ConsentPopup.h"
#include "shop/ConsentScreen.h"
#include "shop/IAdSystem.h"
#include "shop/INotEnoughCurrencyPlaces.h"
#include "shop/NoVideosPopup.h"
#include "shop/NotEnoughCurrencyPopup.h"
#include "shop/views/ShopPopup.h"
#include "ui/core/BackBarManager.h"
#include "ui/core/ColorData.h"
#include "ui/core/PopupResources.h"
#include "ui/core/SafeAreaUtility.h"
#include "ui/core/ScreenGrab.h"
#include "ui/core/ScreenResources.h"
#include "ui/core/TalentPointSlideInTransition.h"
#include "ui/core/TemplateInstanceCache.h"
#include "ui/core/TransitionResources.h"
#include "ui/core/UIAudioData.h"
#include "ui/core/UIResources.h"
#include "ui/core/UIRoot.h"
#include "ui/core/UISystem.h"
#include "ui/menu/HintSpeechBubbleSystem.h"
#include "ui/menu/IBriefPoster.h"
#include "ui/menu/RoomUpgradePopup.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/menu/challenges/BonusEventPopup.h"
#include "ui/menu/challenges/BuyEnergyOrChallengeAttemptPopup.h"
#include "ui/menu/challenges/ChallengeEventPopup.h"
#include "ui/menu/hideout/HideoutRoomInfoPopup.h"
#include "ui/menu/missions/CrewBusyPopup.h"
#include "ui/menu/missions/MissionAssigneeSelectionPopup.h"
#include "ui/menu/missions/MissionDetailsPopup.h"
#include "ui/menu/missions/MissionInProgressDetailsPopup.h"
#include "ui/menu/missions/MissionScreen.h"
#include "ui/menu/research/ResearchScreen.h"
#include "ui/menu/research/ResearchSelectionPopup.h"
#include "ui/menu/robots/RobotScreen.h"
#include "ui/menu/vaults/VaultPurchaseConfirmationPopup.h"
#include "ui/menu/vaults/VaultScreen.h"
#include "ui/menu/workshop/InfinitePowerupPopup.h"
#include "ui/menu/workshop/WorkshopScreen.h"
#include "ui/presentation/RenderTextureCamera.h"
#include "ui/presentation/UI3DCamera.h"
#include "ui/run/ChallengeIntroScreen.h"
#include "ui/run/GameOverScreen.h"
#include "ui/run/IGameOverScreenHost.h"
#include "ui/run/IIngameRunHost.h"
#include "ui/run/IRevivalPopupHost.h"
#include "ui/run/IngameScreen.h"
#include "ui/run/LeavePopup.h"
#include "ui/run/MicroMissionUIElement.h"
#include "ui/run/PausePopup.h"
#include "ui/run/RevivalPopup.h"
#include "ui/run/challenges/ChallengeGameOverScreen.h"

namespace Vellgate::App::Root {

using Core::Injection::Resolver;
using namespace Bindings;

namespace {
// A view of the game: the one its registry makes from its template under
// the UI root, kept by the scene (a request before the loading state has
// given the UI system its resources throws InvalidOperationError).
template <class TView>
void BindScreen(Resolver& r, const char* property) {
    r.ResultOf([property](std::shared_ptr<UI::Core::IUISystem> ui) {
         TView& view = ui->screens().Get<TView>(property);
         return Unowned(&view, &view);
     }).ResolvesOwnType();
}

template <class TView>
void BindPopup(Resolver& r, const char* property) {
    r.ResultOf([property](std::shared_ptr<UI::Core::IUISystem> ui) {
         TView& view = ui->popups().Get<TView>(property);
         return Unowned(&view, &view);
     }).ResolvesOwnType();
}

// The cache of one view kind, made with the UI system as its provider.
template <class TKind>
void BindTemplateCache(Resolver& r) {
    r.ResultOf([](std::shared_ptr<UI::Core::ITemplateInstanceProvider<TKind>> provider) {
         return std::make_shared<UI::Core::TemplateInstanceCache<TKind>>(std::move(provider));
     }).ResolvesOwnType();
}
} // namespace

// Audio and UI.
void BindingCatalogue::BindAudioAndUI(Resolver& r, const BindingContext& context) {
    // 96. factory -> StateBasedAudioData: payload stateBasedAudioData.
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         return Unowned(payload->stateBasedAudioData);
     }).ResolvesOwnType();
    // 97. factory -> IAudioSystem: a new instance made from the template payload audioSystemTemplate;
    //   initializer: invokes the instance method named Initialize (the loading state's "IAudioSystem" step
    //   makes that call, once).
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         auto* audio = Kept<Audio::AudioSystem>(payload->audioSystemTemplate, "AudioSystem");
         audio->SetServiceProviders([] { return Service::Get<Audio::IAudioPreferences>(); },
                                    [] { return Service::Get<Audio::IMixerSnapshotSelector>(); });
         return Unowned(audio);
     }).Resolves<Audio::IAudioSystem>();
    // 98. DataObjectSelector of the engine's audio mixer snapshots -> IDataObjectSelector of the same element
    //   type.
    r.InstanceOf<Core::Values::DataObjectSelector<Engine::AudioMixerSnapshot*>>()
        .Resolves<Core::Values::IDataObjectSelector<Engine::AudioMixerSnapshot*>>();
    // Audio's own view of the selector, the saved audio preferences and the game events it follows.
    r.ResultOf([](std::shared_ptr<Core::Values::IDataObjectSelector<Engine::AudioMixerSnapshot*>> selector) {
         return std::make_shared<Audio::MixerSnapshotSelector>(std::move(selector));
     }).Resolves<Audio::IMixerSnapshotSelector>();
    r.ResultOf([](std::shared_ptr<Persistence::Save::ISaveGame> save) {
         return std::make_shared<Audio::SavedAudioPreferences>(std::move(save));
     }).Resolves<Audio::IAudioPreferences>();
    r.ResultOf([](std::shared_ptr<Core::States::IStateMachine<States::AppState>> machine) {
         return std::make_shared<Audio::AudioGameEvents>(std::move(machine));
     }).Resolves<Audio::IAudioGameEvents>();
    // 99. StateBasedAudio -> own type; StateBasedAudioData argument: payload stateBasedAudioData.
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload,
                  std::shared_ptr<Audio::IAudioGameEvents> events,
                  std::shared_ptr<Audio::IMixerSnapshotSelector> selector, std::shared_ptr<Audio::IAudioSystem> audio,
                  std::shared_ptr<UI::Core::IUISystem> ui) {
         auto* created = new Audio::StateBasedAudio(*payload->stateBasedAudioData, *events, *selector, *audio, *ui);
         // It keeps references: the services it follows stay alive with it.
         return std::shared_ptr<Audio::StateBasedAudio>(
             created, [payload, events, selector, audio, ui](Audio::StateBasedAudio* p) { delete p; });
     }).ResolvesOwnType();
    // 100. HintSpeechBubbleSystem -> own type; HintSpeechBubbleResources argument: payload
    //   uiResources.hintSpeechBubbles.
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         return std::make_shared<UI::Menu::HintSpeechBubbleSystem>(
             payload->uiResources ? payload->uiResources->hintSpeechBubbles : nullptr);
     }).ResolvesOwnType();
    // 101. factory -> UIRoot: a new instance made from the template payload uiRootTemplate.
    // What the template leaves out (all of it, while the content has none)
    // the root makes itself.
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         auto* root = Kept<UI::Core::UIRoot>(payload->uiRootTemplate, "UIRoot");
         root->EnsureParts();
         return Unowned(root);
     }).ResolvesOwnType();
    // 102. UISystem -> IUISystem, IUISystemInternal, ITemplateInstanceProvider<PopupBase>, ...
    //   Made bare; the loading state hands it the UI resources and the UI
    //   root (and what it reaches beyond the UI) before anything shows.
    r.InstanceOf<UI::Core::UISystem>()
        .Resolves<UI::Core::IUISystem>()
        .And<UI::Core::IUISystemInternal>()
        .And<UI::Core::ITemplateInstanceProvider<UI::Core::PopupBase>>()
        .And<UI::Core::ITemplateInstanceProvider<UI::Core::ScreenBase>>()
        .And<UI::Core::ITemplateInstanceProvider<UI::Core::SlideInBase>>()
        .And<UI::Core::ITemplateInstanceProvider<UI::Core::InGameFeedbackBase>>();
    // 103. factory -> AuxCameras: a new instance made from the template payload auxCameras, kept ...
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         auto* cameras = Kept<Rendering::AuxCameras>(payload->auxCameras, "AuxCameras");
         cameras->EnsureCameras();
         return Unowned(cameras);
     }).ResolvesOwnType();
    // 104. factory -> RenderTextureCamera: the auxiliary cameras' renderTextureCamera.
    r.ResultOf([](std::shared_ptr<Rendering::AuxCameras> cameras) {
         return Unowned(cameras->renderTextureCamera);
     }).ResolvesOwnType();
    // 105. factory -> UI3DCamera: the auxiliary cameras' ui3DRenderCamera.
    r.ResultOf([](std::shared_ptr<Rendering::AuxCameras> cameras) {
         return Unowned(cameras->ui3DRenderCamera);
     }).ResolvesOwnType();
    // 106. CameraThemeController -> own type
    r.InstanceOf<Run::Camera::CameraThemeController>().ResolvesOwnType();
    // 107. factory -> IInputHandler and IInputSimulation (one instance): the UI root's inputHandler.
    // A root without one gets the one placed in a loaded scene, or a new
    // one; it reads the keyboard, and pointers through the root's event
    // system (whose switch is the UI's input block), in inches at the
    // quality service's render scale.
    r.ResultOf([](std::shared_ptr<Run::Level::GameData> gameData, std::shared_ptr<Device::QualityService> quality,
                  std::shared_ptr<UI::Core::UIRoot> root) {
         auto* handler = dynamic_cast<Run::Input::InputHandler*>(root->inputHandler());
         if (!handler) handler = Engine::SceneObject::FindObjectOfType<Run::Input::InputHandler>(true);
         if (!handler) {
             // The event system hands presses and drags only to what a
             // raycast finds: the new handler sits on an invisible surface
             // over the whole screen, first among the screens, so that any
             // screen's own buttons drawn later still take their presses.
             Engine::Transform* parent = root->screens() ? root->screens() : root->sceneObject()->transform();
             Engine::SceneObject* surface = Engine::RectTransform::Create("InputHandler", parent);
             Engine::RectTransform* rect = Engine::RectTransform::Of(surface);
             rect->setAnchorMin(Engine::Vector2(0.0f));
             rect->setAnchorMax(Engine::Vector2(1.0f));
             rect->setSizeDelta(Engine::Vector2(0.0f));
             rect->SetAsFirstSibling();
             surface->AddComponent<Engine::Image>()->setColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
             handler = surface->AddComponent<Run::Input::InputHandler>();
         }
         root->_inputHandler = handler;
         Engine::EventSystem* events = root->eventSystem() ? root->eventSystem() : Engine::EventSystem::current();
         handler->Init(gameData.get(), events, nullptr, &quality->renderScale());
         return Unowned(handler);
     })
        .Resolves<Run::Input::IInputHandler>()
        .And<Run::Input::IInputSimulation>();
    // 108. factory -> SafeAreaHelper: the UI root's safeAreaHelper.
    // A root without one gets the one placed in a loaded scene, or a new
    // one kept across loads (as the status bar below).
    // The UI's safe-area utilities read its insets and follow its changes.
    r.ResultOf([](std::shared_ptr<UI::Core::UIRoot> root) {
         auto* helper = dynamic_cast<Device::SafeAreaHelper*>(root->safeAreaHelper());
         if (!helper) helper = Engine::SceneObject::FindObjectOfType<Device::SafeAreaHelper>(true);
         if (!helper) helper = Kept<Device::SafeAreaHelper>(nullptr, "SafeAreaHelper");
         Engine::Handle<Device::SafeAreaHelper> held = helper;
         auto insets = [held]() mutable {
             Device::SafeAreaHelper* live = held.get();
             if (!live) return UI::Core::SafeAreaUtility::Insets{};
             return UI::Core::SafeAreaUtility::Insets{live->safeAreaInsets().top(), live->safeAreaInsets().bottom()};
         };
         UI::Core::SafeAreaUtility::InitializeType(insets, Device::SafeAreaHelper::onSafeAreaChanged());
         UI::Core::TalentPointSlideInTransition::InitializeType(insets);
         UI::Run::MicroMissionUIElement::InitializeType(insets, Device::SafeAreaHelper::onSafeAreaChanged());
         return Unowned(helper);
     }).ResolvesOwnType();
    // 109. factory -> IBriefPoster: the UI root's briefPoster (alive with
    // the root's object).
    r.ResultOf([](std::shared_ptr<UI::Core::UIRoot> root) {
         UI::Menu::IBriefPoster* poster = root->briefPoster();
         if (!poster) throw Engine::InvalidOperationError("The UI root has no brief poster.");
         return Unowned(poster, root->sceneObject());
     }).Resolves<UI::Menu::IBriefPoster>();
    // 110. factory -> StatusBarManager: the UI root's statusBarManager.
    // Its bars and labels read the wallet, energy, talents and multiplier
    // through the sources handed to their classes here.
    StatusBarSources::Install(context.settings ? context.settings->applicationVersion : std::string(),
                              context.settings && context.settings->offline);
    r.ResultOf([](std::shared_ptr<UI::Core::UIRoot> root) {
         return Unowned(root->statusBarManager());
     }).ResolvesOwnType();
    // 111. factory -> BackBarManager: the UI root's backBarManager.
    r.ResultOf([](std::shared_ptr<UI::Core::UIRoot> root) {
         return Unowned(root->backBarManager());
     }).ResolvesOwnType();
    // 112. TemplateInstanceCache<PopupBase> -> own type
    BindTemplateCache<UI::Core::PopupBase>(r);
    // 113. TemplateInstanceCache<ScreenBase> -> own type
    BindTemplateCache<UI::Core::ScreenBase>(r);
    // 114. TemplateInstanceCache<SlideInBase> -> own type
    BindTemplateCache<UI::Core::SlideInBase>(r);
    // 115. TemplateInstanceCache<InGameFeedbackBase> -> own type
    BindTemplateCache<UI::Core::InGameFeedbackBase>(r);
    // 116. ScreenGrab -> IScreenGrab
    r.InstanceOf<UI::Core::ScreenGrab>().Resolves<UI::Core::IScreenGrab>();
    // 117. factory -> ColorData: payload uiResources.uiColors.
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         return Unowned(payload->uiResources ? payload->uiResources->uiColors : nullptr);
     }).ResolvesOwnType();
    // The views the game shows, from the registries' templates.
    BindScreen<UI::Run::GameOverScreen>(r, "gameOver");
    BindScreen<UI::Run::ChallengeIntroScreen>(r, "challengeIntroScreen");
    BindScreen<UI::Run::Challenges::ChallengeGameOverScreen>(r, "challengeGameOver");
    BindScreen<UI::Run::IngameScreen>(r, "normalRunIngame");
    BindScreen<Shop::AgeGateScreen>(r, "ageGateScreen");
    BindScreen<Shop::ConsentScreen>(r, "consentScreen");
    BindScreen<Shop::ATTScreen>(r, "attScreen");
    BindScreen<UI::Menu::Missions::MissionScreen>(r, "mission");
    BindScreen<UI::Menu::Robots::RobotScreen>(r, "robot");
    BindScreen<UI::Menu::Workshop::WorkshopScreen>(r, "workshop");
    BindScreen<UI::Menu::Vaults::VaultScreen>(r, "vault");
    BindScreen<UI::Menu::Research::ResearchScreen>(r, "research");
    BindPopup<UI::Run::RevivalPopup>(r, "revivalPopup");
    // The game-over screen's view of the next run, the run count, ads and the wallet.
    r.ResultOf([&r](std::shared_ptr<Run::IGameController> controller) {
         auto optional = [&r]<class T>(std::type_identity<T>) { return r.HasBinding<T>() ? r.Get<T>() : nullptr; };
         States::GameOverScreenHost::Parts parts;
         parts.controller = std::move(controller);
         parts.save = optional(std::type_identity<Persistence::Save::ISaveGame>{});
         parts.adSystem = optional(std::type_identity<Shop::IAdSystem>{});
         parts.wallet = optional(std::type_identity<Economy::Wallet>{});
         parts.currencyData = optional(std::type_identity<Economy::CurrencyData>{});
         parts.energy = optional(std::type_identity<Economy::IEnergyService>{});
         parts.analytics = optional(std::type_identity<Analytics::IGameOverScreenAnalytics>{});
         parts.seasonPass = optional(std::type_identity<LiveOps::Progression::ISeasonPassService>{});
         parts.playersJourney = optional(std::type_identity<LiveOps::Progression::IPlayersJourneyService>{});
         parts.celebrationPopup = optional(std::type_identity<Onboarding::CelebrationPopup>{});
         parts.userFeedback = optional(std::type_identity<Online::UserFeedbackService>{});
         parts.reviewApp = optional(std::type_identity<Online::IReviewAppService>{});
         return std::shared_ptr<UI::Run::IGameOverScreenHost>(
             std::make_shared<States::GameOverScreenHost>(std::move(parts)));
     }).ResolvesOwnType();
    // The in-run screens' view of the run: its in-run state and the game controller's pause, resume, give-up,
    //   resume record and micro missions (the controller is made after the states: looked up when asked).
    r.ResultOf([](std::shared_ptr<Core::States::IStateMachine<States::AppState>> machine) {
         return std::shared_ptr<UI::Run::IIngameRunHost>(std::make_shared<States::IngameRunHost>(
             std::move(machine), [] { return Service::Get<Run::IGameController>(); }));
     }).ResolvesOwnType();
    // The revive popup's view of the run, the revive rules, ads, the main camera and the leaderboard.
    r.ResultOf([&r](std::shared_ptr<Core::States::IStateMachine<States::AppState>> machine) {
         auto optional = [&r]<class T>(std::type_identity<T>) { return r.HasBinding<T>() ? r.Get<T>() : nullptr; };
         States::RevivalPopupHost::Parts parts;
         parts.machine = std::move(machine);
         parts.gameData = optional(std::type_identity<Run::Level::GameData>{});
         parts.currencyData = optional(std::type_identity<Economy::CurrencyData>{});
         parts.adSystem = optional(std::type_identity<Shop::IAdSystem>{});
         parts.cameras = optional(std::type_identity<States::CameraMachineBehaviour>{});
         parts.leaderboard = optional(std::type_identity<LiveOps::Progression::ISinglePlayerLeaderboardService>{});
         parts.strings = optional(std::type_identity<Localization::IStrings>{});
         return std::shared_ptr<UI::Run::IRevivalPopupHost>(
             std::make_shared<States::RevivalPopupHost>(std::move(parts)));
     }).ResolvesOwnType();
    BindPopup<Onboarding::CelebrationPopup>(r, "celebrationPopup");
    BindPopup<LiveOps::Views::BonusXpWeekendPopup>(r, "bonusXpWeekendPopup");
    BindPopup<LiveOps::Views::Dailies::DailiesPopup>(r, "dailiesPopup");
    BindPopup<LiveOps::ProgressionViews::PlayersJourneyPopup>(r, "playersJourneyPopup");
    BindPopup<LiveOps::ProgressionViews::PlayersJourneyChangedPopup>(r, "playersJourneyChangedPopup");
    BindPopup<LiveOps::ProgressionViews::PiggyBankMainPopup>(r, "piggyBankPopup");
    BindPopup<LiveOps::ProgressionViews::PiggyBankInfoPopup>(r, "piggyBankInfoPopup");
    BindPopup<LiveOps::ProgressionViews::SinglePlayerLeaderboardPopup>(r, "singlePlayerLeaderboardPopup");
    BindPopup<UI::Menu::Challenges::BuyEnergyOrChallengeAttemptPopup>(r, "buyEnergyOrChallengeAttemptPopup");
    BindPopup<Shop::NotEnoughCurrencyPopup>(r, "notEnoughCurrencyPopup");
    // The places that popup lists, over the features above the shop (each asked when the popup shows).
    r.ResultOf([&r] {
         LiveOps::ProgressionViews::NotEnoughCurrencyPlaces::Providers places;
         places.missionRoom = [&r] { return r.Get<Hideout::MissionRoom>(); };
         places.vaultRoom = [&r] { return r.Get<Hideout::VaultRoom>(); };
         places.microMissions = [&r] { return r.Get<Economy::IMicroMissions>(); };
         places.seasonPass = [&r] { return r.Get<LiveOps::Progression::ISeasonPassService>(); };
         places.droneDelivery = [&r] { return r.Get<LiveOps::Progression::IDroneDeliveryManager>(); };
         places.playersJourney = [&r] { return r.Get<LiveOps::Progression::PlayersJourneyService>(); };
         return std::shared_ptr<Shop::INotEnoughCurrencyPlaces>(
             std::make_shared<LiveOps::ProgressionViews::NotEnoughCurrencyPlaces>(std::move(places)));
     }).Resolves<Shop::INotEnoughCurrencyPlaces>();
    BindPopup<Shop::ShopPopup>(r, "shopPopup");
    BindPopup<Shop::AdBackgroundPopup>(r, "adBackgroundPopup");
    BindPopup<Shop::NoVideosPopup>(r, "noVideosPopup");
    BindPopup<Shop::AdsDisabledPopup>(r, "adsDisabledPopup");
    BindPopup<Online::ItemsRestoredPopup>(r, "restoredPopup");
    BindPopup<LiveOps::Views::Dailies::DailySurprisePresentationPopup>(r, "dailySurprisePresentationPopup");
    BindPopup<LiveOps::Views::Dailies::DailySurprisePreviewPopup>(r, "dailySurprisePreviewPopup");
    BindPopup<Shop::ConsentPopup>(r, "consentPopup");
    BindPopup<Shop::ConsentDetailsPopup>(r, "consentDetailsPopup");
    BindPopup<UI::Run::LeavePopup>(r, "leavePopup");
    BindPopup<UI::Menu::RoomUpgradePopup>(r, "roomUpgradePopup");
    BindPopup<UI::Menu::HideoutMenu::HideoutRoomInfoPopup>(r, "hideoutRoomInfoPopup");
    BindPopup<UI::Run::PausePopup>(r, "pausePopup");
    // The pause popup's debug button exists only in "dev" and "qa" builds (the debug menu grants currencies).
    {
        const std::string buildType = Build::BuildInformation::buildType();
        UI::Run::PausePopup::SetDevelopmentBuild(buildType == "dev" || buildType == "qa");
    }
    BindPopup<Debug::SettingsPopup>(r, "settingsPopup");
    BindPopup<Debug::SecretPopup>(r, "secretPopup");
    BindPopup<Debug::PlayerInfoPopup>(r, "playerInfoPopup");
    BindPopup<Debug::SupportPopup>(r, "supportPopup");
    BindPopup<Debug::UserFeedbackPopup>(r, "userFeedbackPopup");
    BindPopup<Debug::NewUpdatePopup>(r, "newUpdatePopup");
    BindPopup<Debug::BonusEffectStatsPopup>(r, "bonusEffectStatsPopup");
    // The user-feedback service asks its question in the registry's popup.
    r.ResultOf([](std::shared_ptr<UI::Core::IUISystem> ui) {
         return std::make_shared<Debug::UserFeedbackPopupOpener>(std::move(ui));
     }).Resolves<Online::IUserFeedbackPopup>();
    BindPopup<UI::Menu::Missions::MissionDetailsPopup>(r, "missionDetailsPopup");
    BindPopup<UI::Menu::Missions::MissionAssigneeSelectionPopup>(r, "missionAssigneeSelectionPopup");
    BindPopup<UI::Menu::Missions::CrewBusyPopup>(r, "crewBusyPopup");
    BindPopup<UI::Menu::Missions::MissionInProgressDetailsPopup>(r, "missionInProgressDetailsPopup");
    BindPopup<UI::Menu::Workshop::InfinitePowerupPopup>(r, "infinitePowerupPopup");
    BindPopup<UI::Menu::Vaults::VaultPurchaseConfirmationPopup>(r, "vaultPurchaseConfirmationPopup");
    BindPopup<UI::Menu::Research::ResearchSelectionPopup>(r, "researchSelectionPopup");
    BindPopup<LiveOps::Views::SeasonPassPurchasePremiumPopup>(r, "seasonPassPurchasePremiumPopup");
    BindPopup<LiveOps::Views::SeasonPassPurchaseTierPopup>(r, "seasonPassPurchaseTierPopup");
    BindPopup<LiveOps::Views::SeasonPassIntroPopup>(r, "seasonPassIntroPopup");
    BindPopup<LiveOps::Views::SeasonPassPopup>(r, "seasonPassPopup");
    BindPopup<LiveOps::Views::SeasonPassExpiredPayoutPopup>(r, "seasonPassExpiredPayoutPopup");
    BindPopup<UI::Menu::Challenges::ChallengeEventPopup>(r, "challengeEventPopup");
    BindPopup<LiveOps::Views::EventHubPopup>(r, "eventHubPopup");
    BindPopup<Onboarding::StoryOnboardingPopup>(r, Onboarding::StoryOnboardingPopup::RegistryName);
    BindPopup<LiveOps::Views::Dailies::DroneDeliveryLootPopup>(r, "droneDeliveryLootPopup");
    BindPopup<UI::Menu::Challenges::BonusEventPopup>(r, UI::Menu::Challenges::BonusEventPopup::PopupProperty);
    // 118. factory -> TransitionResources: payload uiResources.transitions.
    //   Views ask for it on every show, so it comes with the views.
    r.ResultOf([](std::shared_ptr<States::AppLoadingStatePayload> payload) {
         return Unowned(payload->uiResources ? payload->uiResources->transitions : nullptr);
     }).ResolvesOwnType();
}

} // namespace Vellgate::App::Root
