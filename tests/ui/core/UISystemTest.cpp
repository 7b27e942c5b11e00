// The UI system's sequences on a real UI root, screen grab and null back
// end: popups over their blurred backgrounds, screens, slide-ins, in-run
// feedbacks, onboarding, the back key and the volume, read from one trace.
#include "../../hideout/JournalStandIns.h"
#include "../../hideout/RoomStandIns.h"
#include "AnalyticsJournal.h"
#include "UIFixture.h"
#include "analytics/UIAnalytics.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "hideout/CurrencyUpgradeRequirement.h"
#include "hideout/RobotRoom.h"
#include "hideout/RoomEffectsStateKey.h"
#include "rendering/cameras/ICameraCallbackReceiver.h"
#include "ui/core/BackBarManager.h"
#include "ui/core/BackgroundTint.h"
#include "ui/core/HideoutRoomScreenOf.h"
#include "ui/core/IOnboardingSequence.h"
#include "ui/core/InGameFeedbackOf.h"
#include "ui/core/MaterialResources.h"
#include "ui/core/OnboardingHandle.h"
#include "ui/core/OnboardingView.h"
#include "ui/core/PopupOf.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ScreenGrab.h"
#include "ui/core/SlideIn.h"
#include "ui/core/SlideInBase.h"
#include "ui/core/UICrashReporterContext.h"
#include "ui/core/UIResources.h"
#include "ui/core/UIRoot.h"
#include "ui/menu/BottomBarBackButton.h"
#include "ui/menu/RoomUpgradePopup.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/run/IIngameScreen.h"

using namespace Vellgate::UI::Core;
using namespace Vellgate::UI::Core::Testing;
using Vellgate::Analytics::UIAnalytics;

namespace {

using Trace = std::vector<std::string>;

// Each view notes its life cycle and its back key in the shared trace.
template <class TBase>
class Traced : public TBase {
public:
    Trace* trace = nullptr;
    void Note(const std::string& what) {
        // Silent until a trace is set, which Make does as its last step.
        if (trace) trace->push_back(this->name() + " " + what);
    }

protected:
    // What the view notes besides its showing (a typed view: its payload).
    virtual std::string Shown() { return {}; }
    void Showing() override {
        TBase::Showing();
        Note("Showing" + Shown());
    }
    void Hiding() override {
        TBase::Hiding();
        Note("Hiding");
    }
    void GainedFocus() override {
        TBase::GainedFocus();
        Note("GainedFocus");
    }
    void LostFocus() override {
        TBase::LostFocus();
        Note("LostFocus");
    }
    // The base's handling is not called, so a back press leaves the view open and just shows whom
    // it reached.
    void BackButtonPressed() override { Note("Back"); }
};

using TracedPopup = Traced<Popup>;
using TracedScreen = Traced<Screen>;
using TracedSlideIn = Traced<SlideInBase>;
using TracedFeedback = Traced<InGameFeedbackBase>;
// Gives the UI system a screen that it can recognise as an in-run one by its interface; the
// feedback and layer camera tests depend on that.
class TracedIngameScreen : public TracedScreen, public Vellgate::UI::Run::IIngameScreen {};
// Typed views note their payload with their showing.
template <class TBase>
class TracedOf : public Traced<TBase> {
protected:
    std::string Shown() override { return " " + this->payload(); }
};
using TextPopup = TracedOf<PopupOf<std::string>>;
using TextSlideIn = TracedOf<SlideInOf<std::string>>;
using TextFeedback = TracedOf<InGameFeedbackOf<std::string>>;
// Derives from View directly, without ScreenBase or the trace, to stand in for a view of the wrong
// kind.
class PlainView : public View {};

// Reports nothing: the view it animates stays mid-transition.
class NeverReady : public BaseTransition {
public:
    bool Validate(Engine::RectTransform&) override { return true; }
    void Animate(Engine::RectTransform&, std::function<void()>, std::function<void()>, bool) override {}
    void SkipTransition(Engine::RectTransform&) override {}
    void GoToStart(Engine::RectTransform&) override {}
    void GoToEnd(Engine::RectTransform&) override {}
};

// Keeps each view's show ready-for-next until Report; hides at once.
class HeldTransition : public BaseTransition {
public:
    bool Validate(Engine::RectTransform&) override { return true; }
    void Animate(Engine::RectTransform& rect, std::function<void()> ready, std::function<void()>,
                 bool forward) override {
        if (forward) {
            readies[&rect] = std::move(ready);
            return;
        }
        // Hiding is not held: the object goes off and ready is called in the same call, so a close
        // runs to its end without a Report. A callback filed by an earlier show stays filed.
        rect.sceneObject()->SetActive(false);
        if (ready) ready();
    }
    void SkipTransition(Engine::RectTransform&) override {}
    void GoToStart(Engine::RectTransform&) override {}
    void GoToEnd(Engine::RectTransform&) override {}
    void Report(View& view) {
        auto* rect = Engine::RectTransform::Of(view.sceneObject());
        // Moved out before the call, because ready can show the same view again and file a new
        // callback under this key while the old one still runs. A view with nothing filed yields
        // an empty function and nothing happens.
        auto ready = std::move(readies[rect]);
        if (ready) ready();
    }
    std::map<Engine::RectTransform*, std::function<void()>> readies;
};

// An onboarding sequence that runs until it is told to stop, by setting done or through
// ForceFinish. It needs its trace before it is queued, since Setup and OnFinished write to it
// unchecked.
class ScriptedSequence : public IOnboardingSequence {
public:
    Trace* trace = nullptr;
    std::string name;
    bool done = false;
    void Setup(OnboardingReferences* references) override {
        // The two texts tell whether references were handed over, so a trace with plain "Setup"
        // also proves that they were.
        trace->push_back(name + (references ? " Setup" : " Setup none"));
    }
    // Yields until done is set. The flag alone ends nothing: the routine must be resumed to see
    // it, which is why tests run a frame after finishing a sequence.
    Engine::Routine Run() override {
        while (!done)
            co_yield nullptr;
    }
    void OnFinished() override { trace->push_back(name + " OnFinished"); }
    void ForceFinish() override { done = true; }
    bool isRunning() const override { return !done; }
};

class UISystemTest : public UIFixture {
protected:
    UISystemTest() {
        // The texture counts are static, so they start from zero here and a test can compare them
        // with plain numbers.
        Engine::RenderTexture::ResetCountsForTests();
        sdks.StartEventSdk();
        Engine::SceneObject* rootObject = Engine::SceneObject::Create("UIRoot");
        root = rootObject->AddComponent<UIRoot>();
        // The layers, background and cameras must exist before Init and before Make takes a layer
        // as parent.
        root->EnsureParts();
        uiResources.materials = &materials;
        uiResources.popupBackgroundTint = Engine::Color(0, 0, 0, 0.5f);
        audio._lowerVolumeSnapshot = &lowered;
        uiResources.audioData = &audio;
        // The system gets the address of uiResources, so a test can still fill in a field later,
        // as the room test does with its popups.
        ui->Init(&uiResources, root);
        ui->SetScreenGrab(grab);
        ui->SetAnalytics(analytics);
        // Stands in for the mixer: the flag is true just when the last call set an override with
        // the lowered snapshot. Another snapshot, or a release, makes it false.
        ui->SetSnapshotOverride(
            [this](Engine::AudioMixerSnapshot* s, bool set) { overrideSet = set && s == &lowered; });
        // The system's events go into the same trace as the views' own notes, so one comparison
        // checks the order between the two.
        popupsShown = ui->popupShown().Subscribe([this](View* v) { trace.push_back("popupShown " + v->name()); });
        popupsClosed = ui->popupClosed().Subscribe([this](View* v) { trace.push_back("popupClosed " + v->name()); });
        lastClosed = ui->lastPopupClosed().Subscribe([this] { trace.push_back("lastPopupClosed"); });
        screens = ui->screenChanged().Subscribe([this](View* v) { trace.push_back("screenChanged " + v->name()); });
    }
    ~UISystemTest() override { Engine::RenderTexture::ResetCountsForTests(); }

    // Builds a view of type T under a layer, hidden as the system expects to find it. T must have
    // a trace member. The trace is set after the object is switched off, so the set-up leaves no
    // notes.
    template <class T>
    T* Make(const std::string& name, Engine::Transform* layer, bool withCanvas = false) {
        auto& e = Element(name, true, layer);
        if (withCanvas) e.sceneObject()->AddComponent<Engine::Canvas>();
        auto* v = e.sceneObject()->AddComponent<T>();
        e.sceneObject()->SetActive(false);
        v->trace = &trace;
        return v;
    }
    Engine::Image* Background() const { return root->background()->image(); }
    bool BackgroundShown() const { return root->background()->sceneObject()->activeSelf(); }
    TracedPopup* MakePopup(const std::string& name) { return Make<TracedPopup>(name, root->popups(), true); }
    TracedScreen* MakeScreen(const std::string& name) { return Make<TracedScreen>(name, root->screens(), true); }
    // Shown at the end of the frame, over its screenshot.
    void Open(Popup& popup) {
        popup.Show();
        runtime.RunFrame();
    }
    // Commands of one kind that the back end received.
    std::vector<Engine::NullRenderBackend::Command> Commands(Engine::NullRenderBackend::Command::Kind kind) const {
        std::vector<Engine::NullRenderBackend::Command> found;
        for (const auto& c : backend.commands())
            if (c.kind == kind) found.push_back(c);
        return found;
    }

    Engine::NullRenderBackend backend;
    // Declared after the back end whose address it holds, so it is destroyed first.
    Engine::RenderPipeline pipeline{runtime.loop(), &backend};
    UIRoot* root = nullptr;
    MaterialResources materials;
    UIAudioData audio;
    Engine::AudioMixerSnapshot lowered;
    UIResources uiResources;
    std::shared_ptr<ScreenGrab> grab = std::make_shared<ScreenGrab>();
    TestSupport::AnalyticsJournal sdks;
    std::shared_ptr<UIAnalytics> analytics = std::make_shared<UIAnalytics>();
    bool overrideSet = false;
    Trace trace;
    Engine::Subscription popupsShown, popupsClosed, lastClosed, screens;
};

TEST_F(UISystemTest, APopupOpensAtTheEndOfTheFrameOverItsBlurredTintedScreenshot) {
    TracedScreen* screen = MakeScreen("Screen");
    screen->Show();
    TracedPopup* a = MakePopup("A");
    // Drops what was sent while the screen was set up, so the counts below belong to this popup
    // alone.
    backend.ClearCommands();
    a->Show();
    EXPECT_TRUE(ui->popupStack().empty()) << "waiting for the screenshot";
    runtime.RunFrame();
    ASSERT_EQ(ui->popupStack(), (std::vector<View*>{a}));

    using Kind = Engine::NullRenderBackend::Command::Kind;
    ASSERT_EQ(Commands(Kind::CaptureScreen).size(), 1u);
    auto blits = Commands(Kind::Blit);
    // The counts are asserted before the elements are read, so a missing command ends the test
    // instead of reading past the list.
    ASSERT_EQ(blits.size(), 3u);
    EXPECT_EQ(blits[0].target, "BackgroundScreenshot") << "the full-size capture scaled to a quarter";
    // A quarter of each side: 270 x 480 stands for a capture of 1080 x 1920.
    EXPECT_EQ((std::pair{blits[0].targetWidth, blits[0].targetHeight}), (std::pair{270, 480}));
    // The blur goes out to a temporary texture with pass 1 and comes back with pass 0, so the two
    // blits must stay in this order.
    EXPECT_EQ((std::tuple{blits[1].source, blits[1].target, blits[1].shader, blits[1].pass}),
              (std::tuple{std::string("BackgroundScreenshot"), std::string("Temp"), std::string("UI/Blur"), 1}));
    EXPECT_EQ((std::tuple{blits[2].source, blits[2].target, blits[2].pass}),
              (std::tuple{std::string("Temp"), std::string("BackgroundScreenshot"), 0}));

    Engine::Image* background = Background();
    ASSERT_TRUE(BackgroundShown());
    EXPECT_EQ(background->texture()->name(), "Blurred");
    // The tint is black with alpha 0.5. That alpha is the weight of the blend, not the opacity of
    // the result: each channel goes from 1 to 0.5, and the background itself stays opaque.
    EXPECT_EQ(background->color(), Engine::Color(0.5f, 0.5f, 0.5f, 1.0f)) << "white blended half-way to black";
    EXPECT_EQ(Engine::RenderTexture::liveCount(), 1) << "the temporaries are gone";
    EXPECT_FALSE(screen->inForeground());
}

TEST_F(UISystemTest, ShowingAStackedPopupClosesThoseAboveAndDoesNotShowItAgain) {
    TracedPopup* a = MakePopup("A");
    TracedPopup* b = MakePopup("B");
    Open(*a);
    Open(*b);
    trace.clear();
    // No frame is run after this call: a popup that is already stacked needs no new screenshot, so
    // B closes and A is on top at once.
    a->Show();
    EXPECT_EQ(ui->popupStack(), (std::vector<View*>{a}));
    // Views hear of the change before listeners do: A has its focus back by the time popupClosed
    // names B.
    EXPECT_EQ(trace, (Trace{"B Hiding", "A GainedFocus", "popupClosed B"})) << "A is not shown again";
    EXPECT_TRUE(a->inForeground());
    EXPECT_EQ(Engine::RenderTexture::liveCount(), 1) << "B's background went with it";
}

TEST_F(UISystemTest, ASecondPopupAskedWhileOneWaitsForItsScreenshotIsDropped) {
    TracedPopup* a = MakePopup("A");
    TracedPopup* b = MakePopup("B");
    a->Show();
    b->Show();
    runtime.RunFrame();
    // The second frame shows that B was dropped rather than put off to a later frame.
    runtime.RunFrame();
    EXPECT_EQ(ui->popupStack(), (std::vector<View*>{a}));
    EXPECT_EQ(Engine::RenderTexture::liveCount(), 1);
    EXPECT_EQ(logs, (std::vector<std::string>{"UISystem: The popup B is dropped: A waits for its screenshot."}))
        << "the caller can tell, and ask again";
    b->Show();
    runtime.RunFrame();
    // The stack lists popups from the bottom up, so the last entry is the one on top.
    EXPECT_EQ(ui->popupStack(), (std::vector<View*>{a, b})) << "asked again once A is shown, B opens";
}

TEST_F(UISystemTest, AFullScreenPopupHasNoBackgroundAndClosingItShowsTheFirstOnesAgain) {
    TracedPopup* a = MakePopup("A");
    TracedPopup* full = MakePopup("Full");
    full->_isPopupFullscreen = true;
    Open(*a);
    auto first = Background()->texture();
    full->Show();
    EXPECT_EQ(ui->popupStack().size(), 2u) << "a full-screen popup opens at once";
    EXPECT_FALSE(BackgroundShown());
    // The full-screen popup has an entry here too, though nothing is shown for it. Each close can
    // then take away one entry and find the background of the popup below.
    EXPECT_EQ(ui->backgroundCount(), 2u);
    ui->CloseCurrentPopup();
    EXPECT_TRUE(BackgroundShown());
    // The picture taken when A opened is used again; no new capture is made.
    EXPECT_EQ(Background()->texture(), first);
}

TEST_F(UISystemTest, TheLastPopupClosedDestroysEveryBackgroundAndBringsTheScreenBack) {
    TracedScreen* screen = MakeScreen("Screen");
    screen->Show();
    TracedPopup* a = MakePopup("A");
    TracedPopup* b = MakePopup("B");
    Open(*a);
    Open(*b);
    EXPECT_EQ(Engine::RenderTexture::liveCount(), 2);
    trace.clear();
    ui->CloseAllPopups();
    // Popups close from the top down, one complete close at a time, so A gains focus briefly
    // before it goes too. The screen is given focus before the last popupClosed, and
    // lastPopupClosed ends the sequence.
    EXPECT_EQ(trace, (Trace{"B Hiding", "A GainedFocus", "popupClosed B", "A Hiding", "Screen GainedFocus",
                            "popupClosed A", "lastPopupClosed"}));
    EXPECT_EQ(Engine::RenderTexture::liveCount(), 0);
    // Matching totals show that each texture made during the test was destroyed, the temporaries
    // of the blur included.
    EXPECT_EQ(Engine::RenderTexture::createdCount(), Engine::RenderTexture::destroyedCount());
    EXPECT_FALSE(BackgroundShown());
    EXPECT_TRUE(screen->inForeground());
    EXPECT_TRUE(ui->inputAllowed());
    const auto events = sdks.EventSdkEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1], (TestSupport::LoggedEvent{"Pop-UpShown", {{"PopupID", "B"}}, false}))
        << "empty cause and result are left out";
}

TEST_F(UISystemTest, TheCrashReportsCurrentUIKeyNamesTheViewOnTop) {
    UICrashReporterContext context(ui);
    context.Init();
    // The fallback "unset" tells a key that was not written from one written as "null", the value
    // expected when no view is left.
    auto currentUI = [this] { return sdks.appSdk->sdk()->crashReporter().customKey("currentUI").value_or("unset"); };
    TracedScreen* screen = MakeScreen("Main(Clone)");
    screen->Show();
    EXPECT_EQ(currentUI(), "Main(Clone)") << "the object name as it stands";
    TracedPopup* a = MakePopup("A");
    TracedPopup* b = MakePopup("B");
    Open(*a);
    EXPECT_EQ(currentUI(), "A");
    Open(*b);
    EXPECT_EQ(currentUI(), "B");
    ui->CloseCurrentPopup();
    EXPECT_EQ(currentUI(), "A") << "the popup now on top";
    ui->CloseCurrentPopup();
    EXPECT_EQ(currentUI(), "Main(Clone)") << "no popup: the screen";
    // With the screen gone, a popup is opened and closed once more, so the key is read after a
    // close that finds neither a popup nor a screen.
    ui->HideCurrentScreen();
    Open(*a);
    ui->CloseCurrentPopup();
    EXPECT_EQ(currentUI(), "null") << "neither";
}

TEST_F(UISystemTest, LowersVolumeAnywhereOnTheStackHoldsTheOverride) {
    TracedScreen* screen = MakeScreen("Screen");
    screen->Show();
    TracedPopup* quiet = MakePopup("Quiet");
    quiet->_lowersVolume = true;
    TracedPopup* loud = MakePopup("Loud");
    // The flag is set on Quiet alone. When Loud covers it the override must stay, so the system
    // has to look through the whole stack and not just at the top.
    Open(*quiet);
    EXPECT_TRUE(overrideSet);
    Open(*loud);
    EXPECT_TRUE(overrideSet) << "the lowering popup is below, still on the stack";
    ui->CloseCurrentPopup();
    EXPECT_TRUE(overrideSet);
    ui->CloseCurrentPopup();
    EXPECT_FALSE(overrideSet);

    // The screen is already showing when its flag changes. Opening and closing Loud, which does
    // not lower the volume itself, makes the system work out the override again with the screen as
    // its last source.
    screen->_lowersVolume = true;
    Open(*loud);
    ui->CloseCurrentPopup();
    EXPECT_TRUE(overrideSet) << "the screen lowers it once no popup is left";
}

TEST_F(UISystemTest, AScreenChangeClosesThePopupsAndIsAnnouncedAfterTheNewShowStarted) {
    TracedScreen* first = MakeScreen("First");
    TracedScreen* second = MakeScreen("Second");
    first->Show();
    TracedPopup* a = MakePopup("A");
    Open(*a);
    trace.clear();
    second->Show();
    // The popups go first, while First is still the current screen, which is why First gains focus
    // just before it hides. The new screen's Showing comes ahead of screenChanged, so a listener
    // finds it already started.
    EXPECT_EQ(trace, (Trace{"A Hiding", "First GainedFocus", "popupClosed A", "lastPopupClosed", "First Hiding",
                            "Second Showing", "screenChanged Second"}));
    EXPECT_EQ(ui->currentScreen(), second);
    EXPECT_EQ(Engine::RenderTexture::liveCount(), 0);
    const auto calls = sdks.Calls("EventSdk");
    ASSERT_GE(calls.size(), 4u);
    // Screens are timed: the event for First starts when it is shown and ends before the one for
    // Second starts. The entry between them is left unchecked.
    EXPECT_EQ(calls[0], "logEvent(UIScreenFirst, true)");
    EXPECT_EQ(calls[2], "endTimedEvent(UIScreenFirst)");
    EXPECT_EQ(calls[3], "logEvent(UIScreenSecond, true)");

    second->Show();
    EXPECT_EQ(trace.back(), "screenChanged Second") << "the current screen again does nothing";
}

TEST_F(UISystemTest, AMainMenuPageChangeTimesTheNewPageAndEndsTheOneShownOnlyWhenItLeavesIt) {
    // The second argument is the page that the menu opens on, and it gets a timed event of its own
    // beside the screen's.
    analytics->ScreenShown("Main", std::string("Hideout"));
    // The new page comes first, then the one left. Hideout is the page being timed, so Crew starts
    // and Hideout ends, in that order. The "(Clone)" of an instantiated object is cut from the
    // event name.
    analytics->MainMenuPageChanged("Crew(Clone)", "Hideout");
    // Talents is not the page being timed, so Shop is logged but Crew is not ended. Crew also
    // remains the remembered page: closing the screen ends Main and then Crew, not Shop.
    analytics->MainMenuPageChanged("Shop", "Talents"); // not from the page shown
    analytics->ScreenClosed("Main");
    EXPECT_EQ(sdks.Calls("EventSdk"),
              (std::vector<std::string>{"logEvent(UIScreenMain, true)", "logEvent(UIPageHideout, true)",
                                        "logEvent(UIPageCrew, true)", "endTimedEvent(UIPageHideout)",
                                        "logEvent(UIPageShop, true)", "endTimedEvent(UIScreenMain)",
                                        "endTimedEvent(UIPageCrew)"}));
}

TEST_F(UISystemTest, HidingTheScreenWithNothingAfterItGivesInputBackOnceItHasGone) {
    TracedScreen* first = MakeScreen("First");
    first->Show();
    // Lets the first showing finish, so the check after the hide is not satisfied or spoiled by
    // input still blocked from the show.
    runtime.RunFrames(2);
    ASSERT_TRUE(ui->inputAllowed());
    ui->HideCurrentScreen();
    runtime.RunFrames(2);
    EXPECT_EQ(ui->currentScreen(), nullptr);
    EXPECT_TRUE(ui->inputAllowed()) << "the world under no screen takes presses and drags";
}

TEST_F(UISystemTest, AViewThatIsNoScreenBaseIsShownAndLogged) {
    auto& e = Element("Plain", true, root->screens());
    auto* plain = e.sceneObject()->AddComponent<PlainView>();
    // Called on the system directly, because the view lacks the screen base. It becomes the
    // current screen all the same, with one log line and no analytics event.
    ui->ShowScreen(plain);
    EXPECT_EQ(ui->currentScreen(), plain);
    EXPECT_EQ(logs, (std::vector<std::string>{
                        "UISystem: Showing screen Plain but it's not a ScreenBase! How can that happen?!"}));
    EXPECT_TRUE(sdks.Calls("EventSdk").empty());
}

TEST_F(UISystemTest, SlideInsQueuedWhileBlockedShowOnTheFirstFrameAfterOneAfterTheOther) {
    auto* one = Make<TracedSlideIn>("One", root->slideins());
    auto* two = Make<TracedSlideIn>("Two", root->slideins());
    ui->SetSlideInBlocked(true);
    ui->QueueSlideIn([one] { return &one->internalCallbacks(); });
    ui->QueueSlideIn([two] { return &two->internalCallbacks(); });
    // Several frames pass to show that the block holds and is not just a delay of one frame.
    runtime.RunFrames(3);
    EXPECT_TRUE(trace.empty());
    ui->SetSlideInBlocked(false);
    runtime.RunFrame();
    // With the instant transition a showing ends within the frame that starts it, so one frame
    // works through both entries. One is hidden before Two shows.
    EXPECT_EQ(trace, (Trace{"One Showing", "One Hiding", "Two Showing", "Two Hiding"}));
    EXPECT_FALSE(ui->showingSlideIns());
    EXPECT_TRUE(ui->inputAllowed()) << "slide-ins never block input";
}

TEST_F(UISystemTest, AnOnboardingQueuedBehindARunningOneIsQueuedThenPlaying) {
    ScriptedSequence first, second;
    first.trace = second.trace = &trace;
    first.name = "first";
    second.name = "second";
    // The sequences live on the stack, so the shared pointers must not delete them. Both are
    // finished before the test returns.
    auto noDelete = [](IOnboardingSequence*) {};
    auto a = ui->QueueOnboardingSequence(std::shared_ptr<IOnboardingSequence>(&first, noDelete));
    auto b = ui->QueueOnboardingSequence(std::shared_ptr<IOnboardingSequence>(&second, noDelete));
    // An empty queue starts its first sequence inside the call, with no frame in between; the
    // second one waits behind it.
    EXPECT_EQ(a->state(), OnboardingHandle::PlaybackState::Playing);
    EXPECT_EQ(b->state(), OnboardingHandle::PlaybackState::Queued);
    EXPECT_TRUE(root->onboardingView()->isActive());
    EXPECT_TRUE(ui->isRunningOnboarding());
    runtime.RunFrame();
    // The two sequences end in different ways: this one by itself, the other through its handle.
    // Each needs a frame for its routine to notice.
    first.done = true;
    runtime.RunFrame();
    EXPECT_EQ(a->state(), OnboardingHandle::PlaybackState::Done);
    EXPECT_EQ(b->state(), OnboardingHandle::PlaybackState::Playing);
    b->Finish();
    runtime.RunFrame();
    EXPECT_EQ(b->state(), OnboardingHandle::PlaybackState::Done);
    EXPECT_FALSE(ui->isRunningOnboarding());
    EXPECT_FALSE(root->onboardingView()->isActive());
    // The first is told that it has finished before the second is set up, so the two do not
    // overlap in the onboarding view.
    EXPECT_EQ(trace, (Trace{"first Setup", "first OnFinished", "second Setup", "second OnFinished"}));
}

TEST_F(UISystemTest, TheBackKeyReachesTheTopViewUnlessOnboardingRunsOrInputIsBlocked) {
    Engine::ScriptedInputSource script{100.0f};
    Engine::InputSystem input{runtime.loop(), &script};
    TracedScreen* screen = MakeScreen("Screen");
    screen->Show();
    const int start = Engine::Time::frameCount();
    // Scheduled for the next frame number, since the frame counter moves on when RunFrame begins.
    // This press takes the whole way from input to view; the later ones call the system's handler
    // directly.
    script.Key(start + 1, Engine::KeyCode::Escape);
    runtime.RunFrame();
    EXPECT_EQ(trace.back(), "Screen Back");

    TracedPopup* a = MakePopup("A");
    Open(*a);
    trace.clear();
    ui->setInputAllowed(false);
    ui->HandleBackButtonPressed();
    EXPECT_TRUE(trace.empty()) << "input blocked";
    ui->setInputAllowed(true);

    ScriptedSequence sequence;
    sequence.trace = &trace;
    auto handle =
        ui->QueueOnboardingSequence(std::shared_ptr<IOnboardingSequence>(&sequence, [](IOnboardingSequence*) {}));
    // Queuing has just noted the sequence's Setup, which must go before the check for an empty
    // trace.
    trace.clear();
    ui->HandleBackButtonPressed();
    EXPECT_TRUE(trace.empty()) << "onboarding runs";
    handle->Finish();
    // Finish marks the sequence as done, and the frame lets its routine end. The back key then
    // reaches A, the top popup, and not the screen below.
    runtime.RunFrame();
    ui->HandleBackButtonPressed();
    EXPECT_EQ(trace.back(), "A Back");
}

TEST_F(UISystemTest, AFeedbackHiddenByAPopupCloseEndsItsTurnSoTheNextShowsOnceThePopupIsGone) {
    auto* run = Make<TracedIngameScreen>("Run", root->screens());
    run->Show();
    // Held: neither reports ready until told (the slide transitions stop
    // their show when hidden at once, so a hidden feedback never reports).
    HeldTransition held;
    auto* first = Make<TracedFeedback>("First", root->ingameFeedback(), true);
    auto* behind = Make<TracedFeedback>("Behind", root->ingameFeedback(), true);
    auto* next = Make<TracedFeedback>("Next", root->ingameFeedback(), true);
    auto* last = Make<TracedFeedback>("Last", root->ingameFeedback(), true);
    // One shared transition is enough, since it files callbacks by view.
    for (auto* f : {first, behind, next, last})
        f->_transition = &held;
    auto queue = [this](TracedFeedback* f) { ui->QueueIngameFeedback([f] { return &f->internalCallbacks(); }); };
    queue(first);
    // True when something waits behind the shown feedback, not when one is merely on show.
    EXPECT_FALSE(ui->IsIngameFeedbackActive()) << "one shown, none waiting";
    queue(behind);
    EXPECT_TRUE(ui->IsIngameFeedbackActive());
    TracedPopup* a = MakePopup("A");
    trace.clear();
    Open(*a);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "First LostFocus"), 2) << "lose focus, then the background";
    trace.clear();
    ui->CloseCurrentPopup();
    // Closing the popup ends First before A itself hides. Behind leaves no line at all, since it
    // was dropped without having been shown.
    EXPECT_EQ(trace, (Trace{"First Hiding", "A Hiding", "popupClosed A", "lastPopupClosed"}))
        << "hidden at once, the one behind dropped, and no focus given back to it";
    EXPECT_EQ(ui->currentIngameFeedback(), nullptr) << "its turn ended";
    EXPECT_FALSE(ui->IsIngameFeedbackActive());

    trace.clear();
    queue(next);
    EXPECT_EQ(trace, (Trace{"Next Showing"})) << "no waiting for KillIngameFeedback";
    queue(last);
    // First was hidden before it reported, so its callback is still filed. Were it heeded now, it
    // would end the turn of Next and bring up Last too early.
    held.Report(*first);
    EXPECT_EQ(ui->currentIngameFeedback(), next) << "the hidden one's late ready moves nothing on";
    EXPECT_TRUE(ui->IsIngameFeedbackActive());
    held.Report(*next);
    EXPECT_EQ(ui->currentIngameFeedback(), last);
}

// Interleaves the sequences on purpose: the screen changes while two popups are open and a
// slide-in, a feedback and an onboarding have been queued. The checks look at what must hold
// afterwards, not at the order in between.
TEST_F(UISystemTest, EverySequenceDrivenToItsEndLeavesInputAllowedAndNoTextureAlive) {
    TracedScreen* first = MakeScreen("First");
    TracedScreen* second = MakeScreen("Second");
    TracedPopup* a = MakePopup("A");
    TracedPopup* full = MakePopup("Full");
    full->_isPopupFullscreen = true;
    auto* slideIn = Make<TracedSlideIn>("SlideIn", root->slideins());
    auto* feedback = Make<TracedFeedback>("Feedback", root->ingameFeedback(), true);
    ScriptedSequence onboarding;
    onboarding.trace = &trace;

    first->Show();
    Open(*a);
    full->Show();
    ui->QueueSlideIn([slideIn] { return &slideIn->internalCallbacks(); });
    ui->QueueIngameFeedback([feedback] { return &feedback->internalCallbacks(); });
    auto handle =
        ui->QueueOnboardingSequence(std::shared_ptr<IOnboardingSequence>(&onboarding, [](IOnboardingSequence*) {}));
    second->Show();
    Open(*a);
    // A is on top here, so the toggle closes it.
    a->ToggleShow();
    ui->HideCurrentScreen();
    first->Show();
    handle->Finish();
    // Gives the finished onboarding, and whatever else still waits for a frame, the time to end.
    runtime.RunFrames(2);

    EXPECT_TRUE(ui->inputAllowed());
    EXPECT_EQ(Engine::RenderTexture::liveCount(), 0);
    EXPECT_FALSE(ui->IsPopupActive());
    EXPECT_FALSE(ui->isRunningOnboarding());
    EXPECT_EQ(ui->currentScreen(), first);
}

TEST_F(UISystemTest, TheLayerCamerasFollowTheStateAskedForUnlessASlideInHoldsThem) {
    struct Row {
        const char* name;
        bool overRun;    // the current screen is an in-run screen
        bool asked;      // SetLayerCamerasActive before the slide-in
        bool heldDuring; // the override holds them while it shows
        bool overrideAfter;
        bool onAfter;
    };
    const Row rows[] = {
        {"off over the run: held on, then given back", true, false, true, false, false},
        {"on over the run: nothing to hold", true, true, false, false, true},
        // Only an in-run screen gives the cameras back when the queue empties.
        {"off over another screen: held on and kept", false, false, true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one system, so each first undoes what the last one left: the override is
        // released and the cameras are switched on again.
        ui->SetLayerCamerasOverride(false, true);
        ui->SetLayerCamerasActive(true);
        // Both branches are cast to View* because the conditional operator needs one common type.
        View* screen = row.overRun ? static_cast<View*>(Make<TracedIngameScreen>("Run", root->screens()))
                                   : static_cast<View*>(MakeScreen("Menu"));
        ui->ShowScreen(screen);
        ui->SetLayerCamerasActive(row.asked);
        EXPECT_EQ(root->cameraUI1()->enabled(), row.asked);
        EXPECT_EQ(root->cameraUI2()->enabled(), row.asked);
        HeldTransition held;
        auto* slideIn = Make<TracedSlideIn>("SlideIn", root->slideins());
        slideIn->_transition = &held;
        ui->QueueSlideIn([slideIn] { return &slideIn->internalCallbacks(); });
        // Over the run with the cameras off, the slide-in takes the override and switches them on.
        // With the cameras on already it has nothing to take, so the second row expects no
        // override.
        EXPECT_EQ(ui->layerCameraOverride(), row.heldDuring);
        EXPECT_TRUE(root->cameraUI1()->enabled() && root->cameraUI2()->enabled()) << "drawn over whatever shows";
        // Repeats the request while the slide-in shows. In the first and last rows that means off,
        // yet the cameras stay on; in the first the request takes effect when the slide-in ends,
        // in the last the override stays and so do the cameras.
        ui->SetLayerCamerasActive(row.asked);
        EXPECT_TRUE(root->cameraUI1()->enabled()) << "a request while held is only remembered";
        held.Report(*slideIn);
        EXPECT_FALSE(ui->showingSlideIns());
        EXPECT_EQ(ui->layerCameraOverride(), row.overrideAfter);
        EXPECT_EQ(root->cameraUI1()->enabled(), row.onAfter);
        EXPECT_EQ(root->cameraUI2()->enabled(), row.onAfter);
        EXPECT_TRUE(root->cameraUI()->enabled()) << "the main UI camera is never switched";
    }
}

// Notes the render moments it is told of.
class MomentReceiver : public Vellgate::Rendering::ICameraCallbackReceiver {
public:
    std::vector<std::string> heard;
    // Runs in the middle of being told, so a test can change the hooks while the system goes
    // through them.
    std::function<void()> onPre;
    void OnPreRenderCamera(int layer) override {
        heard.push_back("pre " + std::to_string(layer));
        if (onPre) onPre();
    }
    void OnPostRenderCamera(int layer) override { heard.push_back("post " + std::to_string(layer)); }
};

TEST_F(UISystemTest, AReceiverHookedOnALayerHearsOnlyThatCamerasRenderMoments) {
    // The shipped root's layers: "UI", "UI+1", "UI+2".
    root->cameraUI()->sceneObject()->setLayer(4);
    root->cameraUI1()->sceneObject()->setLayer(14);
    root->cameraUI2()->sceneObject()->setLayer(12);
    MomentReceiver layer1, first, second;
    // Layer 14 was given to the second of the three cameras, so one frame brings one pre and one
    // post although the others render too.
    ui->HookCallbacks(14, layer1);
    runtime.RunFrame();
    EXPECT_EQ(layer1.heard, (std::vector<std::string>{"pre 14", "post 14"}));

    ui->UnhookCallbacks(13, layer1);
    ui->UnhookCallbacks(4, layer1);
    layer1.heard.clear();
    runtime.RunFrame();
    EXPECT_EQ(layer1.heard.size(), 2u) << "unhooking from another layer changes nothing";

    // Told in the order hooked; one unhooked while told hears nothing more.
    ui->HookCallbacks(4, first);
    ui->HookCallbacks(4, second);
    // The system goes through its receivers while this removes one of them. Second comes after
    // first and must be left out of the round already under way, so it hears neither the pre nor
    // the post.
    first.onPre = [&] { ui->UnhookCallbacks(4, second); };
    runtime.RunFrame();
    EXPECT_EQ(first.heard, (std::vector<std::string>{"pre 4", "post 4"}));
    EXPECT_TRUE(second.heard.empty());

    ui->UnhookCallbacks(14, layer1);
    layer1.heard.clear();
    // The camera is off before the hook is placed. The hook is accepted, but without a render
    // there is nothing to tell.
    ui->SetLayerCamerasActive(false);
    ui->HookCallbacks(14, layer1);
    runtime.RunFrame();
    EXPECT_TRUE(layer1.heard.empty()) << "a switched-off camera has no moments";
}

TEST_F(UISystemTest, ClearForgetsTheViewsWithoutHidingThemAndReleasesEveryBackground) {
    TracedScreen* screen = MakeScreen("Screen");
    screen->Show();
    TracedPopup* a = MakePopup("A");
    TracedPopup* b = MakePopup("B");
    Open(*a);
    Open(*b);
    ASSERT_EQ(Engine::RenderTexture::liveCount(), 2);
    trace.clear();
    ui->Clear();
    EXPECT_TRUE(trace.empty()) << "nothing hidden, no events";
    EXPECT_EQ(ui->currentScreen(), nullptr);
    EXPECT_FALSE(ui->IsPopupActive());
    EXPECT_EQ(Engine::RenderTexture::liveCount(), 0) << "back to the baseline";
    EXPECT_EQ(ui->backgroundCount(), 0u);
    EXPECT_FALSE(BackgroundShown());
    // A was forgotten while open, so the system takes it as a new popup and makes it a new
    // background. An entry left over from before Clear would be paired with the wrong close and
    // leave a texture alive.
    Open(*a);
    ui->CloseCurrentPopup();
    EXPECT_EQ(Engine::RenderTexture::liveCount(), 0) << "a later close pairs its own texture";
}

TEST_F(UISystemTest, MisusesAreLoggedAndChangeNothing) {
    ui->HideCurrentScreen();
    ui->HandleNotEnoughCurrency({}, nullptr);
    // The whole log is compared, so a further warning from either call would fail the test as
    // well.
    EXPECT_EQ(logs,
              (std::vector<std::string>{"UISystem: HideCurrentScreen without a current screen: nothing is hidden.",
                                        "UISystem: HandleNotEnoughCurrency without a price: nothing is shown."}));
    EXPECT_TRUE(ui->inputAllowed());
    EXPECT_FALSE(ui->IsPopupActive());
}

TEST_F(UISystemTest, TheRootCanvasFiguresAreTheUIRootsRectangle) {
    auto* rect = Engine::RectTransform::Of(root->rootCanvas()->sceneObject());
    rect->setSizeDelta(Engine::Vector2(1080.0f, 1920.0f));
    Engine::SceneObject* rootObject = root->sceneObject();
    ASSERT_EQ(Engine::RectTransform::Of(rootObject), nullptr) << "this root's rectangle is its canvas's";
    EXPECT_EQ(ui->rootCanvasDimensions(), Engine::Vector2(1080.0f, 1920.0f));
    // The figures are the two ratios of the sides: 1080 / 1920 = 0.5625 in x and its inverse,
    // about 1.778, in y.
    EXPECT_NEAR(ui->rootCanvasAspectRatio().x, 0.5625f, 1e-6f);
    EXPECT_NEAR(ui->rootCanvasAspectRatio().y, 1.0f / 0.5625f, 1e-5f);
    EXPECT_EQ(ui->rootCanvas(), root->rootCanvas());
    EXPECT_EQ(ui->onboardingHighlightContainer(), root->onboardingHighlightContainer());
}

TEST_F(UISystemTest, TheBackBarFollowsTheTopPopupAndTheScreen) {
    BackBarManager* bar = root->backBarManager();
    Engine::SceneObject* barObject = bar->_backBar->sceneObject();
    auto y = [bar] { return bar->_backBarTransform->anchoredPosition().y; };
    EXPECT_FALSE(barObject->activeSelf()) << "hidden when the system was set up";
    // The hidden bar rests at -170 and the shown one at 0. The positions are compared exactly, so
    // a slide must end on its target value and not merely near it.
    EXPECT_EQ(y(), -170.0f);
    MakeScreen("Screen")->Show();
    TracedPopup* shop = MakePopup("Shop");
    shop->_showBackButton = true;
    TracedPopup* plain = MakePopup("Plain");
    Open(*shop);
    // The object is switched on before the slide begins and stays on until a slide out has ended,
    // so activeSelf alone does not tell whether the bar has arrived.
    EXPECT_TRUE(barObject->activeSelf());
    EXPECT_TRUE(bar->isSliding());
    // Half a second in twenty steps is enough for a slide to finish.
    Advance(0.5f);
    EXPECT_EQ(y(), 0.0f) << "slid in";
    Open(*plain);
    EXPECT_FALSE(barObject->activeSelf()) << "hidden at once under a popup without it";
    ui->CloseCurrentPopup();
    EXPECT_TRUE(barObject->activeSelf());
    // The bar was hidden while it stood at 0. It must be put back to -170 before it slides, or it
    // would appear in place without moving.
    EXPECT_EQ(y(), -170.0f) << "placed hidden, then sliding in again";
    EXPECT_TRUE(bar->isSliding());
    Advance(0.5f);
    ui->CloseCurrentPopup();
    EXPECT_TRUE(barObject->activeSelf()) << "slides out with the last popup";
    Advance(0.5f);
    EXPECT_FALSE(barObject->activeSelf());
    EXPECT_EQ(y(), -170.0f);
}

TEST_F(UISystemTest, ATypedPopupKeepsEachNewPayloadAndToggleShowClosesTheTopOne) {
    auto* a = Make<TextPopup>("A", root->popups(), true);
    TracedPopup* b = MakePopup("B");
    a->Show("one");
    runtime.RunFrame();
    Open(*b);
    trace.clear();
    a->Show("two");
    EXPECT_EQ(ui->popupStack(), (std::vector<View*>{a}));
    EXPECT_EQ(a->payload(), "two") << "replaced, though A is not shown again";
    // A has no new Showing here, so a view that reads its payload in Showing does not see the
    // replaced one by that route.
    EXPECT_EQ(trace, (Trace{"B Hiding", "A GainedFocus", "popupClosed B"}));

    Open(*b);
    trace.clear();
    // A is open but covered by B. The toggle closes the popup on top, whichever it is, and "three"
    // is not stored. With A on top the next call closes A, and with the stack empty the last one
    // opens it with "five".
    a->ToggleShow("three");
    EXPECT_EQ(ui->popupStack(), (std::vector<View*>{a})) << "the top one closed, not A";
    EXPECT_EQ(a->payload(), "two");
    a->ToggleShow("four");
    EXPECT_TRUE(ui->popupStack().empty());
    a->ToggleShow("five");
    runtime.RunFrame();
    EXPECT_EQ(ui->popupStack(), (std::vector<View*>{a}));
    EXPECT_NE(std::find(trace.begin(), trace.end(), "A Showing five"), trace.end());
}

TEST_F(UISystemTest, ASlideInOrFeedbackQueuedThreeTimesShowsEachPayloadInItsOwnTurn) {
    HeldTransition held;
    auto* slideIn = Make<TextSlideIn>("S", root->slideins(), true);
    auto* run = Make<TracedIngameScreen>("Run", root->screens());
    // The feedback's in-run screen is shown first; the clear below then drops its lines.
    run->Show();
    auto* feedback = Make<TextFeedback>("F", root->ingameFeedback(), true);
    slideIn->_transition = &held;
    feedback->_transition = &held;
    trace.clear();
    // One view object is queued three times in each queue. The first entry shows at once; if
    // Enqueue wrote the payload straight into the view, B and C would overwrite A while it shows.
    for (const char* p : {"A", "B", "C"}) {
        slideIn->Enqueue(p);
        feedback->Enqueue(p);
    }
    for (const char* p : {"A", "B", "C"}) {
        EXPECT_EQ(slideIn->payload(), p) << "the later entries wait with their own payloads";
        EXPECT_EQ(feedback->payload(), p);
        // Each report moves just its own queue on, so slide-in and feedback advance in turn
        // without disturbing each other.
        held.Report(*slideIn);
        held.Report(*feedback);
    }
    EXPECT_EQ(trace, (Trace{"S Showing A", "F Showing A", "S Hiding", "S Showing B", "F Showing B", "S Hiding",
                            "S Showing C", "F Showing C", "S Hiding"}))
        << "a feedback's ready moves on to the next; its transition ends its own showing";
    EXPECT_FALSE(ui->showingSlideIns());
}

TEST_F(UISystemTest, ASlideInQueuedWhileBlockedDuringAShowingWaitsForItsTurn) {
    HeldTransition held;
    auto* slideIn = Make<TextSlideIn>("S", root->slideins(), true);
    slideIn->_transition = &held;
    slideIn->Enqueue("A");
    // B is queued while blocked and A is still on show. Lifting the block restarts a waiting
    // queue, but here one is already running; a second run would show B in the same view over A.
    ui->SetSlideInBlocked(true);
    slideIn->Enqueue("B");
    ui->SetSlideInBlocked(false);
    runtime.RunFrames(2);
    EXPECT_EQ(trace, (Trace{"S Showing A"})) << "no second chain shows the view again";
    EXPECT_EQ(slideIn->payload(), "A");
    // The end of A's own showing is what brings up B.
    held.Report(*slideIn);
    EXPECT_EQ(trace, (Trace{"S Showing A", "S Hiding", "S Showing B"}));
    held.Report(*slideIn);
    EXPECT_FALSE(ui->showingSlideIns());
}

namespace {
class RobotRoomScreen : public HideoutRoomScreenOf<Vellgate::Hideout::RobotRoom> {
public:
    // Answers for the onboarding itself, so the test needs no progress data for it.
    bool onboardingCompleted() const override { return true; }
};
} // namespace

TEST_F(UISystemTest, ARoomScreenReadsItsRoomAndItsUpgradeButtonTogglesTheUpgradePopupWithIt) {
    Vellgate::Tests::Journal journal;
    auto wallet = std::make_shared<Vellgate::Tests::JournalWallet>(journal);
    // The wallet source belongs to the type and not to an object, so it would outlast this test.
    // The lambda holds a share of the wallet, and the wallet works on the journal.
    Vellgate::Hideout::CurrencyUpgradeRequirement::InitializeType([wallet] { return wallet; });
    struct Reset {
        // Runs on each way out of the test, an exception included. Declared after the journal, so
        // the type gives up its wallet while the journal still exists.
        ~Reset() { Vellgate::Hideout::CurrencyUpgradeRequirement::ResetTypeForTests(); }
    } reset;
    Vellgate::Tests::RoomKit kit;
    // Three empty level entries. Levels count from 0, hence the current level 0 and the highest
    // level 2 expected below.
    auto room = kit.Make<Vellgate::Hideout::RobotRoom>({{}, {}, {}});
    kit.UnlockHideout();
    kit.unlocks->Unlock(*room);
    PopupResources popups;
    Engine::SceneObject* upgradeTemplate = Engine::RectTransform::Create("RoomUpgrade");
    upgradeTemplate->AddComponent<Engine::CanvasGroup>();
    upgradeTemplate->AddComponent<Engine::Canvas>();
    popups._roomUpgradePopup = upgradeTemplate->AddComponent<Vellgate::UI::Menu::RoomUpgradePopup>();
    // Switched off like the views from Make, so that the popup shows when it is asked to and not
    // before.
    upgradeTemplate->SetActive(false);
    popups.Bind<Vellgate::UI::Menu::RoomUpgradePopup>("roomUpgradePopup");
    uiResources.popups = &popups;
    auto* screen = Make<Traced<RobotRoomScreen>>("Robots", root->screens(), true);
    screen->setRoom(room);

    screen->Show();
    EXPECT_EQ(ui->currentScreen(), screen);
    EXPECT_EQ((std::tuple{screen->roomCurrentLevel(), screen->roomMaxLevel()}), (std::tuple{0, 2}));
    EXPECT_TRUE(screen->roomUpgradeable());
    // Two separate questions: whether an upgrade is possible, and whether the player has yet to
    // see that it is. Opening the popup settles the second and leaves the first as it was.
    EXPECT_TRUE(screen->roomNewlyUpgradeable());
    EXPECT_TRUE(root->backBarManager()->_backBar->sceneObject()->activeSelf()) << "the back bar slides in";

    screen->OnHideoutRoomUpgradeClicked();
    // The first click asks for a popup that waits for its screenshot; the second click closes it
    // at once and needs no frame.
    runtime.RunFrame();
    auto& upgrade = popups.Get<Vellgate::UI::Menu::RoomUpgradePopup>("roomUpgradePopup");
    EXPECT_EQ(ui->popupStack(), (std::vector<View*>{&upgrade}));
    EXPECT_EQ(upgrade.payload().room, room.get());
    EXPECT_TRUE(screen->roomUpgradeable());
    EXPECT_FALSE(screen->roomNewlyUpgradeable()) << "seen as upgradeable in the popup";
    EXPECT_TRUE(screen->roomUpgradeTutorialSeen());
    screen->OnHideoutRoomUpgradeClicked();
    EXPECT_TRUE(ui->popupStack().empty()) << "a second click closes it";

    std::vector<const Vellgate::Hideout::RoomEffectsStateKey*> once;
    auto fired = room->effectsStateMachine().stateTriggeredOnce().Subscribe(
        [&once](const Vellgate::Hideout::RoomEffectsStateKey* k) { once.push_back(k); });
    // Keys are compared by address, so one key without content is enough to recognise the state.
    const Vellgate::Hideout::RoomEffectsStateKey working;
    const auto* key = &working;
    // Playing raises the one-time event and leaves the machine's state key alone;
    // ChangeEffectsState afterwards is what makes the key the current state.
    screen->PlayEffectsState(key);
    EXPECT_EQ(once, (std::vector<const Vellgate::Hideout::RoomEffectsStateKey*>{key}));
    EXPECT_NE(room->effectsStateMachine().stateKey().value(), key) << "played once, not entered";
    screen->ChangeEffectsState(key);
    EXPECT_EQ(room->effectsStateMachine().stateKey().value(), key);
}

TEST_F(UISystemTest, APopupOverAViewStopsItsImagesAndClosingItDrawsThemAgainWithTheSameModels) {
    TracedScreen* screen = MakeScreen("Crew");
    // Created under the screen, so it is drawn or stopped along with that view.
    auto* image = Engine::RectTransform::Create("Portrait", screen->transform())
                      ->AddComponent<Vellgate::UI::Presentation::RenderedImage>();
    Engine::SceneObject* model = Engine::SceneObject::Create("Model");
    image->AddObject(model, nullptr);
    screen->Show();
    ASSERT_TRUE(image->renderRegistered());
    Open(*MakePopup("A"));
    EXPECT_FALSE(image->renderRegistered()) << "covered: not drawn";
    ui->CloseCurrentPopup();
    EXPECT_TRUE(image->renderRegistered());
    // The count and the model's parent together show that the image was resumed: a rebuilt one
    // would have added a model again or moved it.
    EXPECT_EQ(image->addedCount(), 1);
    EXPECT_EQ(model->transform()->parent(), image->transform()) << "the same model, not a new one";
    EXPECT_EQ(logs, std::vector<std::string>{});
}

} // namespace
