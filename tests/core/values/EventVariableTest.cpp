/*
 * Checks when an event variable tells its subscribers about a write: a write equal to the stored
 * value is silent, and any other is stored first and then announced. The helper subscribes, writes
 * a list of values and returns the number of events, so a case is a start value, its writes and a
 * count. Later tests cover nested writes, shared pointers and a subscriber that throws.
 */
#include "core/values/EventVariable.h"

#include "core/values/EventVariableBool.h"
#include "core/values/EventVariableFloat.h"
#include "core/values/EventVariableInt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace Vellgate::Core::Values;

namespace {

// Writes each value in turn; returns how many change events were raised.
template <class Var, class T>
int Notifications(Var& variable, const std::vector<T>& writes) {
    int count = 0;
    // Lives until the function returns, so each call counts its own writes alone, while the
    // variable keeps its last value for the next call.
    auto sub = variable.onChanged().Subscribe([&](const auto&) { ++count; });
    for (const auto& w : writes)
        variable.setValue(w);
    return count;
}

TEST(EventVariableTest, EqualWritesRaiseNothing) {
    const float nan = std::nanf("");
    // The closest float above 0.1 still counts as a change, so the comparison uses no tolerance.
    const float next = std::nextafter(0.1f, 1.0f);
    struct Case {
        const char* name;
        std::vector<float> writes;
        int generic; // EventVariable<float>: NaN equals NaN
        int special; // EventVariableFloat: NaN never equal
    };
    const Case cases[] = {
        {"same value", {0.1f, 0.1f}, 1, 1},
        {"next larger float", {0.1f, next}, 2, 2},
        {"NaN twice", {nan, nan}, 1, 2},
        {"+0 after -0 start", {-0.0f}, 0, 0},
    };
    // Both variables start at 0. For two NaN writes the first differs from 0 in both; the second
    // is silent in the generic one, giving 1, and raises again in the special one, giving 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EventVariable<float> generic(0.0f);
        EventVariableFloat special(0.0f);
        EXPECT_EQ(Notifications(generic, c.writes), c.generic);
        EXPECT_EQ(Notifications(special, c.writes), c.special);
    }
    EventVariableInt i(3);
    EventVariableBool b(true);
    // Starting at 3, the writes 3, 4, 4, 3 change the value at the second and the last, hence 2.
    EXPECT_EQ(Notifications(i, std::vector<int>{3, 4, 4, 3}), 2);
    EXPECT_EQ(Notifications(b, std::vector<bool>{true, false, false}), 1);
}

TEST(EventVariableTest, ValueIsStoredBeforeSubscribersAndNestedWritesNotifyAtOnce) {
    EventVariableInt v(0);
    std::vector<std::string> log;
    auto first = v.onChanged().Subscribe([&](const int& n) {
        log.push_back("first " + std::to_string(n) + " stored " + std::to_string(v.value()));
        // The nested write runs its whole notification before the outer one goes on, so the second
        // subscriber hears 2 before 1 and ends on an outdated argument.
        if (n == 1) v.setValue(2);
    });
    auto second = v.onChanged().Subscribe([&](const int& n) { log.push_back("second " + std::to_string(n)); });
    v.setValue(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first 1 stored 1", "first 2 stored 2", "second 2", "second 1"}));
}

TEST(EventVariableTest, ReferencesCompareByIdentity) {
    auto list = std::make_shared<std::vector<int>>();
    EventVariable<std::shared_ptr<std::vector<int>>> v;
    EXPECT_EQ(Notifications(v, std::vector<std::shared_ptr<std::vector<int>>>{nullptr}), 0);
    EXPECT_EQ(Notifications(v, std::vector{list}), 1);
    // Changes the list but not the pointer, and the pointer is what gets compared.
    list->push_back(5);
    EXPECT_EQ(Notifications(v, std::vector{list}), 0) << "same object, changed contents";
}

TEST(EventVariableTest, StartValueAndCallbackDoNotNotifyAndThrowingSubscriberKeepsTheValue) {
    int calls = 0;
    EventVariableFloat v(1.0f, [&](const float&) { ++calls; });
    EXPECT_EQ(calls, 0);
    v.setValue(2.0f);
    EXPECT_EQ(calls, 1);

    // Subscribed before the counter below, so its exception leaves that one uncalled, though 3 is
    // already stored.
    auto thrower = v.onChanged().Subscribe([](const float&) { throw std::runtime_error("view broke"); });
    int after = 0;
    auto late = v.onChanged().Subscribe([&](const float&) { ++after; });
    EXPECT_THROW(v.setValue(3.0f), std::runtime_error);
    EXPECT_EQ(v.value(), 3.0f);
    EXPECT_EQ(after, 0);
}

} // namespace
