#pragma once
// The UI system: owns the current screen, the popup stack with the stack of
// blurred screenshots behind it, the queues of slide-ins, in-run feedbacks
// and onboarding sequences, the two UI layer cameras and the per-layer
// render hooks of the three UI cameras. It drives views only through their
// callback containers.
//
// Sequences, most of them finishing later than the request (at a
// transition's ready-for-next, at the end of a frame when the screenshot
// arrives, or in a routine):
// - a screen change closes every popup, hides the old screen (input
//   blocked), then shows the new one, reports it to the UI analytics,
//   releases the background textures and raises screenChanged; a view that
//   is no ScreenBase is shown but logged as an error.
// - a popup is shown over a blurred, tinted screenshot (none behind a
//   full-screen popup), the status bar in its mode and the back bar slid in
//   when it shows the back button; a second request while one waits for its
//   screenshot is dropped with a warning naming the dropped popup (a caller
//   that waits for a popup's answer asks again when it is not on the stack
//   a frame later); a popup already on the stack comes back to the top by
//   closing those above it. Closing pops it at once and finishes at its
//   hide's ready-for-next: the popup below comes to the front with its own
//   background, status-bar mode and back bar, or, after the last one, every
//   background texture is destroyed and the screen comes to the front.
// - slide-ins show one after the other, held back while blocked (a request
//   meanwhile waits, frame by frame, for the unblocking); while one shows
//   over the run (or with layer camera 2 off) the layer cameras are held on
//   (the override), and the empty queue gives them back to the state asked
//   for.
// - in-run feedbacks one after the other, each keeping its turn until its
//   show transition reports ready-for-next. Every popup close and screen
//   change hides the feedback of the turn at once, drops those waiting and
//   ends the turn; a late ready-for-next from a feedback whose turn has
//   ended is ignored, so the next feedback queued shows at once.
// - onboarding sequences one after the other in the onboarding view.
// Input (the UI root's pointer event system) is blocked at the start of
// every show and popup closing and allowed at their ready-for-next. The
// back key (Escape) reaches the top popup, else the screen, only while
// input is allowed and no onboarding runs. The lower-volume snapshot is the
// audio override while any stacked popup, or with none the screen, lowers
// the volume.
//
// A price the player cannot pay (HandleNotEnoughCurrency) opens the shop
// scrolled to its keys (closing after a purchase) when the missing currency
// that matters most (the not-enough-currency popup's choice) is keys, the
// shop scrolled to its coins when it is coins, and the not-enough-currency
// popup with the whole price otherwise.
//
// Clear forgets the popups and the screen without hiding anything or
// raising events, and releases and destroys the background textures (their
// image hidden), so none is left behind to pair with a later close.
//
// Events: screenChanged(view) after the new screen's show started;
// popupShown(view) after a popup's show started; popupClosed(view) when a
// closing popup's hide is ready, then lastPopupClosed() when it was the last.
//
// Every view it shows is a scene object: one made from its registry's
// template under the UI root (CreateObject), or in tests one placed by
// hand. The labels of a view made from a template take the UI's font
// (UIResources::font) and its text style and sprite sheets where their
// template gives none.
//
// Fails: showing a view that is no scene object (a bare instance) throws
// InvalidOperationError naming its class, before anything changes; the
// main screen and the registries need the UI resources' registries
// (InvalidOperationError without them); HandleNotEnoughCurrency throws what
// the popup registry throws for an unbound or unassigned popup. Otherwise
// nothing throws out of the sequences but what views throw. Logged at error
// level ("UISystem"), changing nothing: a screen that is no ScreenBase (it
// is shown), HideCurrentScreen without a screen, HandleNotEnoughCurrency
// with an empty price.

#include "core/timing/IUpdate.h"
#include "engine/base/Subscription.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Handle.h"
#include "ui/core/ITemplateInstanceProvider.h"
#include "ui/core/IUISystem.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/core/PopupBase.h"
#include "ui/core/ScreenBase.h"
#include "ui/core/SlideInBase.h"
#include "ui/core/UIAudioData.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class AudioMixerSnapshot;
class Camera;
class Canvas;
class Font;
class RectTransform;
class RenderTexture;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Analytics {
class IUIAnalytics;
}

namespace Vellgate::Economy {
class ICurrencyKinds;
}

namespace Vellgate::UI::Core {

class IScreenGrab;
class UIResources;
class UIRoot;

class UISystem final : public IUISystem,
                       public IUISystemInternal,
                       public ITemplateInstanceProvider<PopupBase>,
                       public ITemplateInstanceProvider<ScreenBase>,
                       public ITemplateInstanceProvider<SlideInBase>,
                       public ITemplateInstanceProvider<InGameFeedbackBase>,
                       public Vellgate::Core::Timing::IUpdate {
public:
    enum class Layer { Popups = 0, Screens = 1, SlideIns = 2, IngameFeedback = 3 };
    static constexpr float BackgroundScale = 0.5f;
    static constexpr bool UseBlur = true;

    // Sets the snapshot as the audio override (set) or removes it.
    using SnapshotOverride = std::function<void(Engine::AudioMixerSnapshot* snapshot, bool set)>;
    // The cameras popup screenshots are drawn from while a loading screen
    // is up (the run's main camera, then the skyline's).
    using LoadingCameras = std::function<std::vector<Engine::Camera*>()>;

    UISystem();
    ~UISystem() override;

    // The creation steps once the UI root and resources exist: multi-touch
    // off, the central updater, the hint speech bubbles resolved, the UI
    // cameras' render moments hooked, the onboarding view loaded with the
    // root's references, the back bar hidden at once. Either may be null
    // (tests).
    void Init(UIResources* resources, UIRoot* root);
    void SetScreenGrab(std::shared_ptr<IScreenGrab> grab) { _screenGrab = std::move(grab); }
    void SetAnalytics(std::shared_ptr<Analytics::IUIAnalytics> analytics) { _analytics = std::move(analytics); }
    void SetSnapshotOverride(SnapshotOverride value) { _snapshotOverride = std::move(value); }
    void SetLoadingCameras(LoadingCameras value) { _loadingCameras = std::move(value); }
    // Which currencies the shop sells (keys, coins); without it every
    // price goes to the not-enough-currency popup.
    void SetCurrencyKinds(std::shared_ptr<Economy::ICurrencyKinds> kinds) { _currencyKinds = std::move(kinds); }
    UIRoot* root() const;

    // IUISystem, in its order.
    View* currentScreen() const override;
    View* currentPopup() const override;
    ScreenResources& screens() override;
    PopupResources& popups() override;
    SlideInResources& slideins() override;
    void GiveFont(Engine::SceneObject& object) const override;
    // The UI resources' registry; this system's own while it has none.
    InGameFeedbackResources& ingameFeedbacks() override;
    const UIAudioData& audioData() const override { return _audioData; }
    Engine::Vector2 rootCanvasDimensions() const override;
    Engine::Canvas* rootCanvas() const override;
    Engine::RectTransform* onboardingHighlightContainer() const override;
    Engine::Camera* cameraUI() const override;
    void SetLayerCamerasActive(bool active) override;
    void SetLayerCamerasOverride(bool setOverride, bool state) override;
    void HookCallbacks(int layer, Rendering::ICameraCallbackReceiver& receiver) override;
    void UnhookCallbacks(int layer, Rendering::ICameraCallbackReceiver& receiver) override;
    Engine::EventView<View*> popupShown() override { return _popupShown.view(); }
    Engine::EventView<View*> screenChanged() override { return _screenChanged.view(); }
    Engine::EventView<View*> popupClosed() override { return _popupClosed.view(); }
    Engine::EventView<> lastPopupClosed() override { return _lastPopupClosed.view(); }
    bool IsPopupActive() const override { return !_popupStack.empty(); }
    bool IsPopupShown(const ViewCallbackContainer& container) const override;
    void HideCurrentScreen() override;
    void CloseCurrentPopup() override;
    void CloseAllPopups() override;
    void CloseCurrentPopupWhile(const std::function<bool(View&)>& predicate) override;
    void KillIngameFeedback() override;
    void HandleBackButtonPressed() override;
    bool IsIngameFeedbackActive() const override { return !_ingameFeedbackQueue.empty(); }
    void HandleNotEnoughCurrency(std::span<const Economy::CurrencyItem> cost,
                                 Engine::RectTransform* buttonRect) override;
    void Clear() override;
    std::shared_ptr<OnboardingHandle> QueueOnboardingSequence(std::shared_ptr<IOnboardingSequence> sequence) override;
    std::shared_ptr<Engine::Sequence> FadeOverlayOut(Engine::Color color, float duration, float startDelay,
                                                     bool forward) override;
    std::shared_ptr<Engine::Sequence> FadeOverlayInOut(Engine::Color color, float durationIn, float durationOut,
                                                       float delayBetweenFades, bool forward) override;
    bool isRunningOnboarding() const override { return !_onboardingQueue.empty() || _onboardingRunning; }
    void SetSlideInBlocked(bool blocked) override { _slideInsBlocked = blocked; }
    void ShowBackBar(bool show, bool instant) override;
    void ShowPopup(View& popup) override;
    bool CanShowPopup() const override { return !_showingPopup; }
    std::unique_ptr<IUISound> CreateSound(const std::string& definition) override;

    void SetAudioData(UIAudioData data) { _audioData = std::move(data); }
    using SoundFactory = std::function<std::unique_ptr<IUISound>(const std::string&)>;
    void SetSoundFactory(SoundFactory factory) { _soundFactory = std::move(factory); }
    // The state asked for, and whether the override holds the cameras.
    bool layerCamerasActive() const { return _cameraState; }
    bool layerCameraOverride() const { return _cameraOverride; }

    // IUISystemInternal
    void ShowScreen(View* screen) override;
    void ShowScreen(ViewCallbackContainer& container) override;
    void ShowPopup(ViewCallbackContainer& container) override;
    void QueueSlideIn(std::function<ViewCallbackContainer*()> slideIn) override;
    void QueueIngameFeedback(std::function<ViewCallbackContainer*()> feedback) override;
    Menu::MainScreen& mainScreen() override;
    // The font the labels of new views get (none without one in content).
    const std::shared_ptr<Engine::Font>& font() const { return _font; }

    // Whether the UI takes touch input: the root's pointer event system.
    bool inputAllowed() const;
    void setInputAllowed(bool value);
    // Back key and the rest of the per-frame work (the central updater).
    void DoUpdate(float deltaTime) override;

    // The popups on the stack, the bottom one first.
    std::vector<View*> popupStack() const;
    std::size_t backgroundCount() const { return _backgroundStack.size(); }
    bool volumeLowered() const { return _volumeLowered; }
    bool showingSlideIns() const { return _showingSlideIns; }
    // The feedback whose turn it is, or null.
    View* currentIngameFeedback() const;

    // Views made from templates go inactive under the layer of their kind:
    // the UI root's, or, without a root, layers of the system's own, kept
    // across scene loads.
    PopupBase* CreateObject(const PopupBase& templateView) override;
    ScreenBase* CreateObject(const ScreenBase& templateView) override;
    SlideInBase* CreateObject(const SlideInBase& templateView) override;
    InGameFeedbackBase* CreateObject(const InGameFeedbackBase& templateView) override;
    void SetLayer(Layer layer, Engine::Transform* root);
    Engine::Transform* layer(Layer layer);

    int ingameFeedbackKills() const { return _ingameFeedbackKills; }

    static void Reflect(Engine::TypeBuilder<UISystem>& t);

private:
    // Wraps a continuation so that it does nothing once the system is gone.
    std::function<void()> Guard(std::function<void()> next);
    void ShowStep(ViewCallbackContainer& container, std::function<void()> callback);
    void HideStep(ViewCallbackContainer& container, std::function<void()> callback);
    void UpdateAudio();
    void ReleaseBackgrounds();
    void ChangeScreen(ViewCallbackContainer& container);
    void ScreenshotArrived(ViewCallbackContainer& container, std::shared_ptr<Engine::RenderTexture> texture);
    void NextPopup(ViewCallbackContainer& container);
    void PopupClosedStep(ViewCallbackContainer& closing);
    void NextPopupNotified(ViewCallbackContainer& closing);
    void LastPopupClosed(ViewCallbackContainer& closing);
    void NextSlideIn();
    Engine::Routine WaitForSlideInsUnblocked();
    void NextIngameFeedback();
    // Hides the feedback of the turn at once, drops those waiting and ends
    // the turn.
    void EndIngameFeedbackTurn();
    Engine::Routine RunOnboarding(std::shared_ptr<OnboardingHandle> handle,
                                  std::shared_ptr<IOnboardingSequence> sequence);
    void SetLayerCamerasActiveInternal(bool active);
    static bool CameraOff(const Engine::Camera* camera);
    void HookCameras(UIRoot& root);
    void InvokePreRenderCamera(int layer);
    void InvokePostRenderCamera(int layer);
    void InvokeCamera(int layer, bool pre);
    bool currentScreenIsIngame() const;
    void SetStatusBarMode(Menu::StatusBarMode mode);
    void SetBackground(const std::shared_ptr<Engine::RenderTexture>& texture, bool useTint);
    void ReportScreenClosed(ViewCallbackContainer& screen);
    template <class T>
    T* Create(const T& templateView, Layer layer);

    // Throws when the view cannot be shown (see the class comment).
    static void RequireSceneObject(const View& view, const char* kind);
    void LoadFont();

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::shared_ptr<Engine::Font> _font;
    UIResources* _resources = nullptr;
    Engine::Handle<UIRoot> _root;
    std::shared_ptr<IScreenGrab> _screenGrab;
    std::shared_ptr<Analytics::IUIAnalytics> _analytics;
    std::shared_ptr<Economy::ICurrencyKinds> _currencyKinds;
    SnapshotOverride _snapshotOverride;
    LoadingCameras _loadingCameras;
    std::shared_ptr<Vellgate::Core::Logging::Log> _log;

    ViewCallbackContainer* _currentScreen = nullptr;
    std::vector<ViewCallbackContainer*> _popupStack;
    std::vector<std::shared_ptr<Engine::RenderTexture>> _backgroundStack;
    bool _showingPopup = false;
    ViewCallbackContainer* _waitingPopup = nullptr;
    std::deque<std::function<ViewCallbackContainer*()>> _ingameFeedbackQueue;
    ViewCallbackContainer* _currentIngameFeedback = nullptr;
    // Changes whenever a turn starts or ends, so only the feedback of the
    // turn moves the queue on.
    unsigned _ingameFeedbackTurn = 0;
    std::deque<std::function<ViewCallbackContainer*()>> _slideInQueue;
    bool _showingSlideIns = false;
    bool _slideInsBlocked = false;
    Engine::RoutineHandle _slideInWaitRoutine;
    bool _slideInWaiting = false;
    std::deque<std::pair<std::shared_ptr<OnboardingHandle>, std::shared_ptr<IOnboardingSequence>>> _onboardingQueue;
    Engine::RoutineHandle _onboardingRoutine;
    bool _onboardingRunning = false;
    std::map<int, std::vector<Rendering::ICameraCallbackReceiver*>> _cameraCallbacks;
    // The receivers of the layer being told, copied so that one may unhook
    // (or hook) while told; kept, so telling allocates nothing once grown.
    std::vector<Rendering::ICameraCallbackReceiver*> _telling;
    std::vector<Engine::Subscription> _cameraSubscriptions;
    bool _cameraOverride = false;
    bool _cameraState = true;
    bool _inputAllowed = true;
    bool _volumeLowered = false;
    bool _registered = false;

    InGameFeedbackResources _ingameFeedbacks;
    int _ingameFeedbackKills = 0;
    Engine::Event<View*> _screenChanged;
    Engine::Event<View*> _popupShown;
    Engine::Event<> _lastPopupClosed;
    Engine::Event<View*> _popupClosed;
    Engine::Handle<Engine::Transform> _layers[4];
    UIAudioData _audioData;
    SoundFactory _soundFactory;
};

} // namespace Vellgate::UI::Core
