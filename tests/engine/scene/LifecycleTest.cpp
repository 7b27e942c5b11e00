// Component life cycle under activation, callbacks that change the
// hierarchy, re-parenting, deferred destroy and scene loads.
#include "engine/base/Errors.h"
#include "engine/loop/Console.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/routines/Routine.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

using Log = std::vector<std::string>;

// Checks the order of component callbacks by having components append "id.Callback" strings to one
// shared log and comparing the whole log with the expected sequence. Optional hooks let a test
// change the hierarchy from inside a callback, in the middle of an activation walk. SetActive and
// SetParent call back at once, whereas destruction and scene loads take effect in a later frame
// step, so those tests check the state before and after RunFrame. Further components cover the
// order of freeing and of updates.
class Rec : public Behaviour {
public:
    Rec(Log* log, std::string id) : _log(log), _id(std::move(id)) {}
    // Run after the callback has been logged; an empty hook is skipped. They must be set before
    // the callback is due, so tests create the object inactive when they hook its waking.
    std::function<void(Rec&)> onAwake, onEnable, onDisable;
    // Counted rather than logged, so running frames does not flood the sequence under test.
    int updates = 0;

protected:
    void Awake() override {
        Add("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override {
        Add("OnEnable");
        if (onEnable) onEnable(*this);
    }
    void OnDisable() override {
        Add("OnDisable");
        if (onDisable) onDisable(*this);
    }
    void Start() override { Add("Start"); }
    void Update() override { ++updates; }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    void Add(const char* what) { _log->push_back(_id + "." + what); }
    Log* _log;
    std::string _id;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { Console::setEcho(false); }
    // Creates a root when parent is null. The active flag is set before the component is added, so
    // an inactive object gets its Rec without any callback. The id serves as both object name and
    // log prefix.
    SceneObject* Make(const std::string& id, SceneObject* parent = nullptr, bool active = true) {
        auto* o = scenes.CreateObject(id, parent ? parent->transform() : nullptr);
        o->SetActive(active);
        o->AddComponent<Rec>(&log, id);
        return o;
    }
    Log log; // outlives the runtime, whose shutdown still calls back
    Runtime runtime;
    SceneManager& scenes = runtime.scenes();
};

// b and c are active themselves but sit under an inactive parent, which is enough to keep them
// asleep. On activation each object is woken and enabled before the walk goes on to its child; the
// second activation brings OnEnable alone.
TEST_F(LifecycleTest, ActivationRunsParentsBeforeChildrenAndAwakeOnce) {
    auto* a = Make("a", nullptr, false);
    auto* b = Make("b", a);
    Make("c", b);
    EXPECT_TRUE(log.empty()); // never active: nothing wakes
    a->SetActive(true);
    a->SetActive(false);
    a->SetActive(true);
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable", "a.OnDisable",
                        "b.OnDisable", "c.OnDisable", "a.OnEnable", "b.OnEnable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivatingTheParentInsideAChildsOnEnableStopsTheWalk) {
    auto* a = Make("a", nullptr, false);
    auto* b = Make("b", a);
    Make("c", a);
    // Turns the parent off while its activation is still walking the children. a and b are already
    // enabled and get OnDisable; c has not been reached, so it is neither woken nor disabled.
    b->GetComponent<Rec>()->onEnable = [a](Rec&) { a->SetActive(false); };
    a->SetActive(true);
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.OnDisable", "b.OnDisable"}));
    EXPECT_FALSE(a->activeInHierarchy());
    // b's own flag was not touched; it is inactive through its parent.
    EXPECT_FALSE(b->activeInHierarchy());
}

TEST_F(LifecycleTest, DestroyInsideAwakeSkipsOnEnableAndRunsOnDestroyAtEndOfFrame) {
    auto* o = scenes.CreateObject("o");
    // Switched off so that adding the component does not wake it before the hook is in place.
    o->SetActive(false);
    auto* r = o->AddComponent<Rec>(&log, "o");
    r->onAwake = [](Rec& self) { Object::Destroy(self.sceneObject()); };
    o->SetActive(true);
    EXPECT_EQ(log, (Log{"o.Awake"}));
    // Lookups stop finding the object at once, although OnDestroy waits for the end of the frame.
    EXPECT_EQ(SceneObject::Find("o"), nullptr);
    runtime.RunFrame();
    EXPECT_EQ(log, (Log{"o.Awake", "o.OnDestroy"})); // never enabled, so no OnDisable
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveObjectDisablesAndBackEnables) {
    auto* off = Make("off", nullptr, false);
    auto* on = Make("on");
    auto* child = Make("child", on);
    // Drops the entries from the setup, so only the effects of re-parenting remain.
    log.clear();
    child->transform()->SetParent(off->transform());
    EXPECT_EQ(log, (Log{"child.OnDisable"}));
    child->transform()->SetParent(nullptr);
    EXPECT_EQ(log, (Log{"child.OnDisable", "child.OnEnable"}));
    // A re-parented object goes to the end of its new siblings: the roots are now off, on and
    // child.
    EXPECT_EQ(child->transform()->siblingIndex(), 2);
    EXPECT_THROW(on->transform()->SetParent(on->transform()), ArgumentError);
}

// Destroy splits into two moments. Lookups, handles and the root count lose the whole tree
// immediately, while callbacks and freeing wait for the end of the frame.
TEST_F(LifecycleTest, DeferredDestroyIsGoneForQueriesAtOnceAndCallsBackAtEndOfFrame) {
    auto* parent = Make("parent");
    auto* child = Make("child", parent);
    Handle<SceneObject> handle(child);
    Handle<Rec> rec(child->GetComponent<Rec>());
    int phaseOfDestroy = -1;
    // Has to be set before Destroy, after which GetComponent returns null.
    child->GetComponent<Rec>()->onDisable = [&](Rec&) { phaseOfDestroy = FrameLoop::active()->currentPhase(); };
    log.clear();

    Object::Destroy(parent);
    EXPECT_EQ(SceneObject::Find("parent"), nullptr);
    EXPECT_EQ(SceneObject::Find("child"), nullptr);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(rec);
    // The raw pointer may still be used here because the object is not freed until the frame ends.
    EXPECT_EQ(child->GetComponent<Rec>(), nullptr);
    EXPECT_EQ(scenes.activeScene().rootCount(), 0);
    EXPECT_TRUE(log.empty());

    runtime.RunFrame();
    EXPECT_EQ(phaseOfDestroy, static_cast<int>(FramePhase::EndOfFrame));
    // The whole tree is disabled before any part of it is told it is destroyed, parents first in
    // both rounds.
    EXPECT_EQ(log, (Log{"parent.OnDisable", "child.OnDisable", "parent.OnDestroy", "child.OnDestroy"}));
}

// A component that reads a member of a component on another root in its
// own teardown, like a playing sound reading its source.
class Source : public Behaviour {
public:
    Source(Log* log, std::string id) : _log(log), _id(std::move(id)) {}
    // Marks the moment of freeing, so the log shows whether a callback came later than it.
    ~Source() override { _log->push_back(_id + ".freed"); }
    std::string id() const { return _id; }

private:
    Log* _log;
    std::string _id;
};

class Listener : public Behaviour {
public:
    // Keeps a plain pointer and no share in the source's lifetime, so the callbacks below depend
    // on the teardown order.
    Listener(Log* log, Source* source) : _log(log), _source(source) {}
    ~Listener() override { _log->push_back("listener.freed"); }

protected:
    // Reads the source's string, which has to be alive at this point.
    void OnDisable() override { _log->push_back("listener.OnDisable:" + _source->id()); }
    void OnDestroy() override { _log->push_back("listener.OnDestroy:" + _source->id()); }

private:
    Log* _log;
    Source* _source;
};

// Roots destroyed together (a frame's batch or the shutdown) are all
// disabled, then all told they are destroyed, and only then freed, so no
// teardown reads an object freed before it. AddressSanitizer catches the
// read itself; the log catches the order without it.
TEST(DestroyOrderTest, ObjectsDestroyedTogetherAreFreedOnlyAfterEveryTeardownCallback) {
    struct Case {
        const char* name;
        bool shutdown;
    } cases[] = {{"end of frame", false}, {"shutdown", true}};
    Console::setEcho(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the runtime, because the destructors still write to it while the runtime
        // goes down.
        Log order;
        auto runtime = std::make_unique<Runtime>();
        // The source's object is created first, and destroyed first below, so freeing object by
        // object would take it away before the listener's callbacks read it.
        auto* a = runtime->scenes().CreateObject("a");
        auto* source = a->AddComponent<Source>(&order, "source");
        auto* b = runtime->scenes().CreateObject("b");
        b->AddComponent<Listener>(&order, source);
        runtime->RunFrame();
        if (c.shutdown) {
            runtime.reset();
        } else {
            Object::Destroy(a);
            Object::Destroy(b);
            runtime->RunFrame();
        }
        EXPECT_EQ(order,
                  (Log{"listener.OnDisable:source", "listener.OnDestroy:source", "source.freed", "listener.freed"}));
        // Ends the runtime before the next case creates its own; after the shutdown case it is
        // already empty.
        runtime.reset();
    }
}

// The stale handle resolves to null instead of to the new object. assigned() stays true, which
// tells a handle whose object has gone from one that was never set.
TEST_F(LifecycleTest, HandleStaysNullWhenTheSlotIsReused) {
    auto* first = scenes.CreateObject("first");
    Handle<SceneObject> stale(first);
    Object::Destroy(first);
    runtime.RunFrame();
    auto* second = scenes.CreateObject("second");
    Handle<SceneObject> fresh(second);
    EXPECT_EQ(stale.get(), nullptr);
    EXPECT_TRUE(stale.assigned());
    EXPECT_EQ(fresh.get(), second);
}

TEST_F(LifecycleTest, DisablingStopsTicksRoutinesAndDelayedCalls) {
    auto* o = Make("o");
    auto* r = o->GetComponent<Rec>();
    int steps = 0, calls = 0;
    r->StartRoutine([](int* n) -> Routine {
        for (;;) {
            ++*n;
            co_yield nullptr;
        }
    }(&steps));
    // Due at 0.1 s. Two frames reach only 0.033 s, and the twelve in all reach 0.2 s, so the call
    // would have fired had disabling not dropped it.
    r->Invoke([&] { ++calls; }, 0.1f);
    runtime.RunFrames(2);
    EXPECT_EQ(r->updates, 2);
    // One step at the start and one for each of the two frames.
    EXPECT_EQ(steps, 3);
    r->setEnabled(false);
    runtime.RunFrames(10);
    EXPECT_EQ(r->updates, 2);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(calls, 0);
    // Started again while disabled: refused with an error, nothing runs.
    EXPECT_FALSE(r->StartRoutine([]() -> Routine { co_return; }()));
}

// Has no Update and sits between components that do, to show that it does not disturb their order.
class Plain : public Behaviour {};

class Ordered : public Behaviour {
public:
    Ordered(Log* log, std::string id) : _log(log), _id(std::move(id)) {}

protected:
    void Update() override { _log->push_back(_id); }

private:
    Log* _log;
    std::string _id;
};
// Behaves like its base; it exists to have a type of its own to which an execution order can be
// given.
class Early : public Ordered {
    using Ordered::Ordered;
};

TEST_F(LifecycleTest, TicksFollowExecutionOrderThenCreation) {
    // Lower values tick first, so early goes ahead although it is created after first. The two
    // components without a set order keep their creation order.
    scenes.SetExecutionOrder(typeid(Early), -10);
    auto* o = scenes.CreateObject("o");
    o->AddComponent<Ordered>(&log, "first");
    o->AddComponent<Plain>();
    o->AddComponent<Early>(&log, "early");
    o->AddComponent<Ordered>(&log, "second");
    runtime.RunFrame();
    EXPECT_EQ(log, (Log{"early", "first", "second"}));
}

TEST_F(LifecycleTest, SceneLoadCompletesAtTheStartOfTheNextFrame) {
    // The builder does not run at registration or in LoadScene: the log is still empty until the
    // next frame.
    scenes.RegisterScene("Scenes/Level", [this](Scene& s) {
        auto* root = s.CreateObject("levelRoot");
        root->AddComponent<Rec>(&log, "level");
    });
    auto op = scenes.LoadScene("Scenes/Level");
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(log.empty());
    // Set when sceneLoaded fires. -1 means it did not fire, -2 that it came for a scene not named
    // "Level", the last part of the path.
    int phaseAtAwake = -1;
    auto sub = scenes.sceneLoaded().Subscribe([&](Scene& s, LoadSceneMode) {
        phaseAtAwake = s.name() == "Level" ? FrameLoop::active()->currentPhase() : -2;
    });
    runtime.RunFrame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(phaseAtAwake, 1);
    // Start follows in the very frame that loads the scene.
    EXPECT_EQ(log, (Log{"level.Awake", "level.OnEnable", "level.Start"}));
    ASSERT_NE(op->scene(), nullptr);
    EXPECT_EQ(op->scene()->path(), "Scenes/Level");
    EXPECT_NE(SceneObject::Find("levelRoot"), nullptr);
}

TEST_F(LifecycleTest, SingleLoadUnloadsOthersButKeepsDontDestroyOnLoad) {
    auto* kept = Make("kept");
    Make("dropped");
    // Has to be called before the load, as a Single load clears the other objects away.
    Object::DontDestroyOnLoad(kept);
    scenes.RegisterScene("Next", [](Scene& s) { s.CreateObject("next"); });
    scenes.LoadScene("Next", LoadSceneMode::Single);
    runtime.RunFrame();
    EXPECT_NE(SceneObject::Find("kept"), nullptr);
    EXPECT_EQ(SceneObject::Find("dropped"), nullptr);
    EXPECT_NE(SceneObject::Find("next"), nullptr);
    // Only the new scene counts; the kept object adds none.
    EXPECT_EQ(scenes.sceneCount(), 1);
}

TEST_F(LifecycleTest, BrokenOrUnknownScenesFailClearly) {
    // An unknown name is refused at the call itself, whereas a builder that throws shows up later,
    // on the operation.
    EXPECT_THROW(scenes.LoadScene("Nope"), ArgumentError);
    int exceptions = 0;
    auto sub = Console::messageReceived().Subscribe(
        [&](const std::string&, const std::string&, LogType t) { exceptions += t == LogType::Exception; });
    // Throws only after an object and a component exist, so the test also covers discarding a
    // half-built scene.
    scenes.RegisterScene("Broken", [this](Scene& s) {
        s.CreateObject("half")->AddComponent<Rec>(&log, "half");
        throw InvalidDataError("bad scene data");
    });
    auto op = scenes.LoadScene("Broken");
    // The builder's exception does not leave the frame; it ends up in the console and in failed().
    runtime.RunFrame();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_EQ(exceptions, 1);
    EXPECT_TRUE(log.empty()); // never woke
    EXPECT_EQ(scenes.GetSceneByName("Broken"), nullptr);
}

} // namespace
