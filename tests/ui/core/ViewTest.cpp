// A view's life cycle as its callback container drives it: the order of
// hooks, receivers, activation and transition, focus, loading, and the
// fall-back to the default transition.
#include "UIFixture.h"
#include "engine/ui/Canvas.h"
#include "ui/core/ViewCallbackReceiver.h"

using namespace Vellgate::UI::Core;
using namespace Vellgate::UI::Core::Testing;

namespace {

using Trace = std::vector<std::string>;

// Notes its calls; holds F until the test finishes it.
class HeldTransition : public BaseTransition {
public:
    // Must be set before Animate or SkipTransition runs, since both push to it without a null
    // check.
    Trace* trace = nullptr;
    std::string name = "own";
    // The answer Validate gives. Animate ignores it, so a test can still see when an invalid
    // transition is used.
    bool valid = true;
    View* view = nullptr;
    std::function<void()> finished;
    bool Validate(Engine::RectTransform&) override { return valid; }
    void Animate(Engine::RectTransform& e, std::function<void()> ready, std::function<void()> f,
                 bool forward) override {
        // One entry records the direction and the view's state at the moment the animation starts.
        // With name "own", forward true, an active object and a focused view it reads "own show
        // active focused"; without focus, or with no view set, the last word is missing.
        trace->push_back(name + (forward ? " show" : " hide") +
                         (e.sceneObject()->activeSelf() ? " active" : " inactive") +
                         (view && view->hasFocus() ? " focused" : ""));
        // ready runs inside Animate, while finished is only stored, so a test can check what
        // happens between the two.
        if (ready) ready();
        finished = std::move(f);
    }
    // Only notes the call. The held callback stays held, so a skip brings no Showed or Hid by
    // itself.
    void SkipTransition(Engine::RectTransform&) override { trace->push_back(name + " skip"); }
    // These two leave no entry, so a trace cannot tell whether they were called.
    void GoToStart(Engine::RectTransform&) override {}
    void GoToEnd(Engine::RectTransform&) override {}
    void Finish() {
        // The callback is moved out before it runs, so one that starts a new animation can store
        // its own callback without replacing the function being executed. If nothing has been held
        // yet, this does nothing.
        if (auto f = std::move(finished)) f();
    }
};

class TracedView : public View {
public:
    Trace* trace = nullptr;
    void Note(const char* what) {
        // Without a trace the call is dropped, so hooks raised while the view is being built do
        // not show up.
        if (trace) trace->push_back(std::string("view ") + what);
    }

protected:
    void GainedFocus() override { Note("GainedFocus"); }
    void LostFocus() override { Note("LostFocus"); }
    void Showing() override { Note("Showing"); }
    void Showed() override { Note("Showed"); }
    void Hiding() override { Note("Hiding"); }
    void Hid() override { Note("Hid"); }
    void Loaded() override { Note("Loaded"); }
};

class TracedReceiver : public ViewCallbackReceiver {
public:
    Trace* trace = nullptr;
    std::string name = "receiver";
    // Runs in the middle of the Showing notification, after the entry is written, so a test can
    // change the set of receivers at that point.
    std::function<void()> onShowing;
    void Note(const char* what) {
        if (trace) trace->push_back(name + " " + what);
    }
    void GainedFocus() override { Note("GainedFocus"); }
    void LostFocus() override { Note("LostFocus"); }
    void Showing() override {
        Note("Showing");
        if (onShowing) onShowing();
    }
    void Showed() override { Note("Showed"); }
    void Hiding() override { Note("Hiding"); }
    void Hid() override { Note("Hid"); }
    void Loaded() override { Note("Loaded"); }
};

class ViewTest : public UIFixture {
protected:
    // Receivers wake (and register) while the view is still active, as
    // when a template is instantiated; then the view goes inactive.
    TracedView* MakeView(bool withCanvas = true, std::vector<std::string> receivers = {}) {
        auto& e = Element("View", true);
        if (withCanvas) e.sceneObject()->AddComponent<Engine::Canvas>();
        auto* v = e.sceneObject()->AddComponent<TracedView>();
        for (const auto& name : receivers)
            AddReceiver(*v, name);
        e.sceneObject()->SetActive(false);
        // Set after the deactivation, so the view's own trace starts empty for the test.
        v->trace = &trace;
        v->_transition = &own;
        own.trace = &trace;
        // Lets the transition report whether the view already has focus when the animation starts.
        own.view = v;
        return v;
    }
    TracedReceiver* AddReceiver(View& v, const std::string& name) {
        // Parented before the component is added, so the receiver can find the view above it. The
        // children keep the order of the names, which lets tests fetch them by index.
        auto* child = Engine::RectTransform::Create(name, v.transform());
        auto* r = child->AddComponent<TracedReceiver>();
        r->trace = &trace;
        r->name = name;
        return r;
    }

    Trace trace;
    HeldTransition own;
};

TEST_F(ViewTest, AFirstShowRaisesShowingThenAnimatesAndShowedComesAtFinished) {
    TracedView* v = MakeView(true, {"receiver"});
    auto& c = v->internalCallbacks();
    c.load();
    trace.clear();
    bool ready = false;
    c.show([&] { ready = true; });
    EXPECT_TRUE(ready);
    // MakeView left the view inactive, so "active focused" shows that activation and focus both
    // come after Showing and before the animation.
    EXPECT_EQ(trace, (Trace{"view Showing", "receiver Showing", "own show active focused"}));
    trace.clear();
    own.Finish();
    EXPECT_EQ(trace, (Trace{"view Showed", "receiver Showed"})) << "no GainedFocus on a first show";

    trace.clear();
    c.moveToBackground();
    EXPECT_FALSE(v->hasFocus());
    EXPECT_FALSE(v->GetComponent<Engine::Canvas>()->enabled());
    // The second call must add nothing: the trace below holds a single LostFocus pair.
    c.moveToBackground();
    c.moveToForeground();
    EXPECT_EQ(trace, (Trace{"view LostFocus", "receiver LostFocus", "view GainedFocus", "receiver GainedFocus"}));
    EXPECT_TRUE(v->hasFocus());
    EXPECT_TRUE(v->GetComponent<Engine::Canvas>()->enabled());

    trace.clear();
    c.hide(nullptr);
    own.Finish();
    EXPECT_EQ(trace, (Trace{"view Hiding", "receiver Hiding", "own hide active", "view Hid", "receiver Hid"}))
        << "Hiding clears the focus before the transition; the view does not deactivate itself";
}

TEST_F(ViewTest, WithoutACanvasBackgroundAndForegroundDoNothing) {
    TracedView* v = MakeView(false);
    auto& c = v->internalCallbacks();
    c.load();
    c.show(nullptr);
    own.Finish();
    trace.clear();
    c.moveToBackground();
    c.moveToForeground();
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(v->inForeground());
}

// The view's hook is guarded by its loaded state, but each load call still notifies the receivers.
TEST_F(ViewTest, LoadingTwiceRunsTheHookOnceAndTheReceiversTwice) {
    TracedView* v = MakeView(true, {"receiver"});
    v->internalCallbacks().load();
    v->internalCallbacks().load();
    EXPECT_EQ(trace, (Trace{"view Loaded", "receiver Loaded", "receiver Loaded"}));
    EXPECT_TRUE(v->isLoaded());
}

TEST_F(ViewTest, ReceiversChangingTheSetDuringANotificationChangeOnlyLaterOnes) {
    TracedView* v = MakeView(true, {"a", "b", "late"});
    auto* a = v->sceneObject()->transform()->GetChild(0)->sceneObject()->GetComponent<TracedReceiver>();
    auto* b = v->sceneObject()->transform()->GetChild(1)->sceneObject()->GetComponent<TracedReceiver>();
    auto* late = v->sceneObject()->transform()->GetChild(2)->sceneObject()->GetComponent<TracedReceiver>();
    // Registered on waking like the others, so it has to be taken out before the show.
    v->UnregisterCallbacks(*late);
    a->onShowing = [&] {
        v->UnregisterCallbacks(*b);
        v->RegisterForCallbacks(*late);
        v->RegisterForCallbacks(*late); // twice changes nothing
    };
    auto& c = v->internalCallbacks();
    c.show(nullptr);
    // b is still told although a has just removed it, and late is not told yet. The change takes
    // effect at Showed, where late appears once despite two registrations.
    EXPECT_EQ(trace, (Trace{"view Showing", "a Showing", "b Showing", "own show active focused"}));
    trace.clear();
    own.Finish();
    EXPECT_EQ(trace, (Trace{"view Showed", "a Showed", "late Showed"}));
}

TEST_F(ViewTest, AnInvalidTransitionFallsBackToTheDefaultExceptForHideInstant) {
    HeldTransition fallback;
    fallback.trace = &trace;
    fallback.name = "default";
    resources->_defaultTransition = &fallback;
    TracedView* v = MakeView();
    fallback.view = v;
    own.valid = false;
    auto& c = v->internalCallbacks();
    c.show(nullptr);
    c.hide(nullptr);
    c.skipTransition();
    c.hideInstant();
    c.showInstant();
    // Nothing is finished here, so no Showed or Hid appears. The entry from "own" comes from
    // hideInstant, which uses the view's transition without falling back; it also shows that the
    // earlier fallbacks did not replace that transition.
    EXPECT_EQ(trace,
              (Trace{"view Showing", "default show active focused", "view Hiding", "default hide active",
                     "default skip", "view Hiding", "own hide active", "view Showing", "default show active focused"}));
}

TEST_F(ViewTest, AViewWithoutItsOwnTransitionKeepsTheDefault) {
    HeldTransition fallback;
    fallback.trace = &trace;
    fallback.name = "default";
    resources->_defaultTransition = &fallback;
    TracedView* v = MakeView();
    v->_transition = nullptr;
    v->internalCallbacks().show(nullptr);
    // Changing the default between the two calls would expose a second lookup: the view would then
    // hold instant instead of fallback.
    resources->_defaultTransition = &instant;
    v->internalCallbacks().hide(nullptr);
    EXPECT_EQ(v->_transition, &fallback) << "asked once, then kept";
}

TEST_F(ViewTest, AReceiverWithoutAViewLogsItsError) {
    auto* orphan = Engine::SceneObject::Create("Orphan")->AddComponent<TracedReceiver>();
    EXPECT_EQ(orphan->view(), nullptr);
    // An assertion that ends the test, because the next line indexes the first log entry.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find(ViewCallbackReceiver::NoViewMessage), std::string::npos);

    // On the view's own object it finds that view.
    TracedView* v = MakeView();
    // MakeView returns an inactive view, and the receiver needs an active object to wake and look
    // for its view.
    v->sceneObject()->SetActive(true);
    auto* same = v->sceneObject()->AddComponent<TracedReceiver>();
    EXPECT_EQ(same->view(), v);
}

} // namespace
