/*
 * Checks the order of callbacks, the refusals and the lookups of StateMachine, using states that
 * write each callback into a shared journal. A table set by SetTransitions names each source state
 * with its allowed targets, Start initialises the sources and enters the first, and ChangeState
 * then leaves the old state, enters the new one and raises onStateChanged. Hooks on the test
 * states make requests or throw from inside a callback. Refused requests are read back from the
 * captured log.
 */
#include "core/states/StateMachine.h"

#include "LogCapture.h"
#include "app/states/AppState.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Vellgate::App::States {
namespace {

using Core::States::StateMachine;
using Core::States::StateTypeName;
using Tests::LogCapture;

// Records every callback into one shared journal so orders across states
// and events can be compared.
struct Journal {
    std::vector<std::string> entries;
};

// An entry mixes two kinds of name: its own instance name, then the class name of the other state.
// A change from a to b thus reads "leave A to StateB", "enter B from StateA".
class TestState : public AppState {
public:
    TestState(IStateMachine<AppState>& machine, Journal& journal, std::string name)
        : AppState(machine), _journal(&journal), _name(std::move(name)) {}
    void Init() override { _journal->entries.push_back("init " + _name); }
    void OnEnter(AppState* old) override {
        _journal->entries.push_back("enter " + _name + " from " + StateTypeName::OfObject(old));
        // Runs after the entry is written, so a change nested in the hook is journalled behind the
        // enter that caused it.
        if (onEnter) onEnter();
    }
    void OnLeave(AppState* next) override {
        _journal->entries.push_back("leave " + _name + " to " + StateTypeName::OfObject(next));
        if (onLeave) onLeave();
    }
    void OnUpdate() override { _journal->entries.push_back("update " + _name); }
    std::function<void()> onEnter;
    std::function<void()> onLeave;

private:
    Journal* _journal;
    std::string _name;
};

// Distinct types so class names show in the messages.
struct StateA : TestState {
    using TestState::TestState;
};
struct StateB : TestState {
    using TestState::TestState;
};
struct StateC : TestState {
    using TestState::TestState;
};
// Derives from StateB so that a lookup by StateB can match it too.
struct StateB2 : StateB {
    using StateB::StateB;
};

class StateMachineTest : public ::testing::Test {
protected:
    StateMachineTest() : a(machine, journal, "A"), b(machine, journal, "B"), c(machine, journal, "C") {}
    // A -> B, B -> C | A, C -> A
    void StartDefault() {
        machine.SetTransitions({{&a, {&b}}, {&b, {&c, &a}}, {&c, {&a}}});
        machine.Start();
        // Drops the init and enter entries of Start, leaving the machine in a with an empty
        // journal.
        journal.entries.clear();
    }
    // Journal and machine are declared before the states, which keep references to them, so they
    // are built first and destroyed last.
    Journal journal;
    StateMachine<AppState> machine;
    StateA a;
    StateB b;
    StateC c;
    LogCapture log;
};

TEST_F(StateMachineTest, StartInitsSourcesInKeyOrderThenEntersFirstBeforeInitialized) {
    StateC targetOnly(machine, journal, "targetOnly");
    int initializedEvents = 0;
    auto sub = machine.onInitialized().Subscribe([&] { ++initializedEvents; });
    machine.SetTransitions({{&b, {&a}}, {&a, {&targetOnly}}});
    // A second table for the same source adds to its targets instead of replacing them: b ends up
    // with a and c.
    machine.SetTransitions({{&b, {&c}}});
    machine.Start();

    // Both inits come before the first enter, and b leads because it is the first key, not because
    // of its name.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"init B", "init A", "enter B from null"}));
    EXPECT_TRUE(machine.hasInitialized());
    EXPECT_EQ(initializedEvents, 1);
    EXPECT_EQ(machine.currentState(), &b);
    EXPECT_EQ(machine.previousState(), nullptr);
    // A target that is never a source is not registered.
    EXPECT_EQ(machine.states(), (std::vector<AppState*>{&b, &a}));
    // Both StateC lines are targets only, c under b and targetOnly under a, so neither shows up in
    // the list of states.
    EXPECT_EQ(machine.DescribeTransitions(), "StateB\n--> StateA\n--> StateC\n\nStateA\n--> StateC\n\n");
    EXPECT_EQ(machine.DescribeStates(), "StateB\nStateA\n");

    int late = 0;
    // Subscribing after the start gets no replay of the event, and later changes don't raise it
    // again.
    auto lateSub = machine.onInitialized().Subscribe([&] { ++late; });
    machine.ChangeState(&a);
    EXPECT_EQ(late, 0);
}

TEST_F(StateMachineTest, InitialEnterSeesHasInitializedFalseAndUpdatesDoNothing) {
    bool during = true;
    a.onEnter = [&] {
        during = machine.hasInitialized();
        // Ignored, as the machine doesn't count as initialised until the first enter has returned;
        // no "update A" appears in the journal.
        machine.Update();
    };
    machine.SetTransitions({{&a, {&b}}});
    machine.Start();
    EXPECT_FALSE(during);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"init A", "enter A from null"}));
    machine.Update();
    EXPECT_EQ(journal.entries.back(), "update A");
}

TEST_F(StateMachineTest, RefusedRequestsLogTheirMessageAndChangeNothing) {
    StartDefault();
    // Gives the machine a previous state that isn't null, so a refused request that disturbed
    // either pointer would show.
    machine.ChangeState(&b); // A -> B, so previous is A
    journal.entries.clear();
    log.lines.clear();
    int changes = 0;
    auto sub = machine.onStateChanged().Subscribe([&](AppState*, AppState*) { ++changes; });

    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { machine.ChangeState(&b); },
         "An invalid transition was requested: StateB -> StateB. The request has been ignored."},
        {[&] { machine.ChangeState<StateB2>(); }, "Requested state 'StateB2' but the state hasn't been registered."},
    };
    for (const auto& [request, message] : cases) {
        log.lines.clear();
        request();
        ASSERT_EQ(log.lines.size(), 1u) << message;
        EXPECT_EQ(log.lines[0].tag, "StateMachine:AppState");
        EXPECT_EQ(log.lines[0].message, message);
        EXPECT_EQ(machine.currentState(), &b);
        EXPECT_EQ(machine.previousState(), &a);
        EXPECT_EQ(changes, 0);
        EXPECT_TRUE(journal.entries.empty());
    }
}

TEST_F(StateMachineTest, SelfTransitionAllowedOnlyWhenListed) {
    // Here a lists itself, so the request runs a full leave and enter. In the test above b doesn't
    // list itself and is refused.
    machine.SetTransitions({{&a, {&a}}});
    machine.Start();
    journal.entries.clear();
    machine.ChangeState(&a);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"leave A to StateA", "enter A from StateA"}));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(StateMachineTest, ChangeFromOnLeaveIsRefusedAsInProgressOrInvalid) {
    StartDefault();
    machine.ChangeState(&b);
    // B's table allows C and A: a request for A is "in progress", one for B
    // (not in B's list) is invalid.
    b.onLeave = [&] {
        // The table is checked before the transition in progress. A is allowed from B, so it gets
        // as far as the "in progress" refusal, while B fails at the table.
        machine.ChangeState(&a);
        machine.ChangeState(&b);
    };
    log.lines.clear();
    machine.ChangeState(&c);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].message, "Unable to transition: StateB -> StateA. A transition is already in progress.");
    EXPECT_EQ(log.lines[1].message,
              "An invalid transition was requested: StateB -> StateB. The request has been ignored.");
    // The outer change carries on to c in spite of both refusals.
    EXPECT_EQ(machine.currentState(), &c);
}

TEST_F(StateMachineTest, NestedChangeFromOnEnterCompletesBeforeOuterEvent) {
    StartDefault();
    std::vector<std::string> events;
    auto sub = machine.onStateChanged().Subscribe([&](AppState* o, AppState* n) {
        events.push_back(StateTypeName::OfObject(o) + ">" + StateTypeName::OfObject(n));
    });
    // By the time a state is entered the machine accepts requests again, so this change runs to
    // its end inside the outer one.
    b.onEnter = [&] { machine.ChangeState(&c); };
    machine.ChangeState(&b);
    // The outer event is raised only after the enter returns, so listeners hear B to C before A to
    // B. The last event's new state is therefore not the current state.
    EXPECT_EQ(events, (std::vector<std::string>{"StateB>StateC", "StateA>StateB"}));
    EXPECT_EQ(machine.currentState(), &c);
    EXPECT_EQ(machine.previousState(), &b); // the state that did the nested change
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"leave A to StateB", "enter B from StateA",
                                                         "leave B to StateC", "enter C from StateB"}));
}

TEST_F(StateMachineTest, GetStateReturnsFirstMatchInKeyOrder) {
    StateB2 b2(machine, journal, "B2");
    machine.SetTransitions({{&a, {&b2}}, {&b2, {&b}}, {&b, {&a}}});
    machine.Start();
    // The keys are a, b2, b. Since b2 is also a StateB and comes earlier, it wins over the exact
    // type.
    EXPECT_EQ(machine.GetState<StateB>(), &b2);
    EXPECT_EQ(machine.GetState<AppState>(), &a);
    // The fixture builds c, but this table never names it as a source.
    EXPECT_EQ(machine.GetState<StateC>(), nullptr);
    // Uses the same first match and so goes to b2, the one target that a allows.
    machine.ChangeState<StateB>();
    EXPECT_EQ(machine.currentState(), &b2);
}

TEST_F(StateMachineTest, MisuseThrows) {
    EXPECT_THROW(machine.SetTransitions({{nullptr, {&a}}}), Engine::ArgumentNullError);
    // The rejected table above doesn't spoil the machine; a valid one can still be set and
    // started.
    machine.SetTransitions({{&a, {&b}}});
    machine.Start();
    EXPECT_THROW(machine.ChangeState(static_cast<AppState*>(nullptr)), Engine::ArgumentNullError);
    EXPECT_THROW(machine.Start(), Engine::InvalidOperationError);
}

TEST_F(StateMachineTest, ThrowingOnLeaveLeavesMachineUsable) {
    StartDefault();
    a.onLeave = [] { throw std::runtime_error("boom"); };
    EXPECT_THROW(machine.ChangeState(&b), std::runtime_error);
    // The throw comes before the current state is replaced, so a stays current.
    EXPECT_EQ(machine.currentState(), &a);
    a.onLeave = nullptr;
    log.lines.clear();
    machine.ChangeState(&b);
    // An empty log shows that the failed change didn't leave the machine marked as busy, which
    // would have refused this request.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(machine.currentState(), &b);
}

} // namespace
} // namespace Vellgate::App::States
