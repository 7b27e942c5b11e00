/*
 * Checks how StaticUpdater keeps its list of objects and calls DoUpdate on them once per pass.
 * Probes append their names to one shared log, so a test compares both who was called and in what
 * order. Most tests start passes by hand through Pass; one lets the engine's frames do it.
 * Requests to register or deregister take effect at the next pass, and the updater is a
 * process-wide instance, so the fixture resets it around each test.
 */
#include "core/timing/StaticUpdater.h"

#include "core/timing/IUpdate.h"
#include "engine/base/Errors.h"
#include "engine/loop/Console.h"
#include "engine/loop/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Vellgate::Core::Timing;

namespace {

struct Probe : IUpdate {
    // The log belongs to the fixture and is kept by address, since the probes of a test all write
    // to the same one.
    Probe(std::string n, std::vector<std::string>& log) : name(std::move(n)), calls(&log) {}
    void DoUpdate(float dt) override {
        // Logged before the hook runs, so a probe whose hook throws still appears in the log.
        calls->push_back(name);
        lastDelta = dt;
        if (onUpdate) onUpdate();
    }
    std::string name;
    std::vector<std::string>* calls;
    std::function<void()> onUpdate;
    float lastDelta = -1.0f;
};

class StaticUpdaterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Console::setEcho(false);
        StaticUpdater::ResetForTests();
    }
    // Reset here too, so that no pointer to a test's local probes remains registered for whatever
    // runs next.
    void TearDown() override { StaticUpdater::ResetForTests(); }

    // The objects called in the next pass, in order.
    std::vector<std::string> Pass(float dt = 0.1f) {
        // Cleared first, so the result covers this pass alone. If UpdateAll throws, nothing is
        // returned but the member still holds the names logged so far.
        calls.clear();
        StaticUpdater::instance().UpdateAll(dt);
        return calls;
    }

    Engine::Runtime runtime;
    std::vector<std::string> calls;
};

using Names = std::vector<std::string>;

TEST_F(StaticUpdaterTest, CallsInRegistrationOrderFromTheNextPassOn) {
    Probe a("a", calls), b("b", calls), c("c", calls);
    auto& updater = StaticUpdater::instance();
    updater.RegisterForUpdate(&b);
    updater.RegisterForUpdate(&a);
    updater.RegisterForUpdate(&c);
    updater.RegisterForUpdate(&b); // again: keeps its place
    EXPECT_EQ(Pass(0.25f), (Names{"b", "a", "c"}));
    EXPECT_FLOAT_EQ(a.lastDelta, 0.25f);
    updater.DeregisterUpdate(&a);
    EXPECT_EQ(Pass(), (Names{"b", "c"}));
    // Leaving and coming back loses the old place: a now follows c.
    updater.RegisterForUpdate(&a);
    EXPECT_EQ(Pass(), (Names{"b", "c", "a"}));
}

// Requests made between two passes: the later request wins.
TEST_F(StaticUpdaterTest, PendingRequestsBetweenPasses) {
    struct Case {
        const char* name;
        bool registeredBefore;
        std::vector<bool> requests; // true = register, false = deregister
        bool calledAfter;
    };
    const Case cases[] = {
        {"register then deregister", false, {true, false}, false},
        {"deregister then register", false, {false, true}, true},
        {"member: deregister then register", true, {false, true}, true},
        {"member: register then deregister", true, {true, false}, false},
        {"deregister unknown", false, {false}, false},
        {"register twice, deregister once", false, {true, true, false}, false},
        {"register, deregister, register", false, {true, false, true}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StaticUpdater::ResetForTests();
        Probe p("p", calls);
        auto& updater = StaticUpdater::instance();
        if (c.registeredBefore) {
            updater.RegisterForUpdate(&p);
            // Settles the registration, so the requests below act on a current member and not on
            // one still pending.
            Pass();
        }
        for (bool reg : c.requests)
            reg ? updater.RegisterForUpdate(&p) : updater.DeregisterUpdate(&p);
        // The count already includes pending requests, before any pass has applied them.
        EXPECT_EQ(updater.registeredCount(), c.calledAfter ? 1u : 0u);
        EXPECT_EQ(Pass(), c.calledAfter ? Names{"p"} : Names{});
    }
}

TEST_F(StaticUpdaterTest, ChangesDuringAPassApplyAtTheNextPass) {
    Probe a("a", calls), b("b", calls), late("late", calls);
    auto& updater = StaticUpdater::instance();
    updater.RegisterForUpdate(&a);
    updater.RegisterForUpdate(&b);
    Pass();
    // a runs first, so both requests arrive while the pass is under way and b is still to come.
    a.onUpdate = [&] {
        updater.DeregisterUpdate(&b);     // b has not had its turn: still called now
        updater.RegisterForUpdate(&late); // first called next pass
    };
    EXPECT_EQ(Pass(), (Names{"a", "b"}));
    // Removes the hook so that the second pass shows the effect of the earlier requests, not of
    // repeated ones.
    a.onUpdate = nullptr;
    EXPECT_EQ(Pass(), (Names{"a", "late"}));
}

TEST_F(StaticUpdaterTest, ObjectDestroyedMidPassIsNotCalled) {
    Probe a("a", calls);
    auto b = std::make_unique<Probe>("b", calls);
    auto& updater = StaticUpdater::instance();
    updater.RegisterForUpdate(&a);
    updater.RegisterForUpdate(b.get());
    Pass();
    // Destroys b just before its turn. Unlike a deregistration, this must take effect within the
    // pass, since a call would reach a dead object.
    a.onUpdate = [&] { b.reset(); };
    EXPECT_EQ(Pass(), (Names{"a"}));
    // The count fell without the test deregistering b.
    EXPECT_EQ(updater.registeredCount(), 1u);
}

TEST_F(StaticUpdaterTest, ThrowingUpdateLeavesThePassAndTheNextStartsNormally) {
    Probe a("a", calls), b("b", calls);
    auto& updater = StaticUpdater::instance();
    updater.RegisterForUpdate(&a);
    updater.RegisterForUpdate(&b);
    a.onUpdate = [] { throw std::runtime_error("boom"); };
    // The error leaves UpdateAll, so b gets no call in this pass.
    EXPECT_THROW(Pass(), std::runtime_error);
    EXPECT_EQ(calls, (Names{"a"}));
    a.onUpdate = nullptr;
    // The next pass starts again at a, and neither object lost its registration.
    EXPECT_EQ(Pass(), (Names{"a", "b"}));
}

TEST_F(StaticUpdaterTest, FrameTickUsesUnscaledTimeAndSurvivesLoss) {
    Probe a("a", calls);
    StaticUpdater::instance().RegisterForUpdate(&a);
    Engine::Time::setTimeScale(0.0f);
    // Runs through the engine and not through Pass, so the log is not cleared and gathers one call
    // per frame.
    runtime.RunFrames(2);
    EXPECT_EQ(calls, (Names{"a", "a"}));
    EXPECT_GT(a.lastDelta, 0.0f) << "the scaled delta is 0 here; the updater passes the unscaled one";
    // The scale is set through a static call, so it is put back for later tests.
    Engine::Time::setTimeScale(1.0f);

    // The engine destroying the updater's object: the next use makes a fresh one.
    auto* first = &StaticUpdater::instance();
    // first must not be used after this; the instance has to be fetched again.
    runtime.scenes().Destroy(first->sceneObject());
    runtime.RunFrame();
    auto* second = &StaticUpdater::instance();
    EXPECT_NE(second->sceneObject(), nullptr);
    // Registrations do not carry over to the new instance, so a would have to register again.
    EXPECT_EQ(second->registeredCount(), 0u);
}

TEST_F(StaticUpdaterTest, NullIsRejected) {
    EXPECT_THROW(StaticUpdater::instance().RegisterForUpdate(nullptr), Engine::ArgumentNullError);
    EXPECT_THROW(StaticUpdater::instance().DeregisterUpdate(nullptr), Engine::ArgumentNullError);
}

} // namespace
