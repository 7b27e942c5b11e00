/*
 * Walks one selector through a table of steps and checks, after each one, which provider is active
 * and which change events were raised. The steps share the selector, so each starts from the state
 * the one before it left, and reordering rows changes what they expect. The table shows the
 * precedence: override first, then the latest registered provider, then the default, then null.
 */
#include "core/values/DataObjectSelector.h"

#include "core/values/EventVariable.h"
#include "core/values/IDataObjectProvider.h"
#include "engine/base/Subscription.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Vellgate::Core::Values;

namespace {

struct Data {
    std::string name;
};

// The steps compare providers by address, so the variable is never given a value.
struct Source : IDataObjectProvider<const Data*> {
    EventVariable<const Data*> variable;
    const IEventVariable<const Data*>& dataObject() const override { return variable; }
};

class DataObjectSelectorTest : public ::testing::Test {
public: // the step table's lambdas reach in from outside the test body
    using P = IDataObjectProvider<const Data*>;
    void SetUp() override {
        _sub = selector.activeDataProviderChanged().Subscribe([this](P* p) { events.push_back(p); });
    }
    DataObjectSelector<const Data*> selector;
    Source d, a, b, o, x;
    std::vector<P*> events;
    // Declared last and so destroyed first, while the selector and the events list its callback
    // writes to still exist.
    Engine::Subscription _sub;
};

TEST_F(DataObjectSelectorTest, ChoiceTable) {
    struct Step {
        const char* what;
        std::function<void(DataObjectSelectorTest&)> act;
        P* active;
        bool raises;
    };
    // Registering A twice must not store it twice: otherwise the one later deregistration would
    // leave A active instead of falling back to d.
    const std::vector<Step> steps = {
        {"default", [](auto& t) { t.selector.SetDefaultDataProvider(&t.d); }, &d, true},
        {"register A", [](auto& t) { t.selector.RegisterDataProvider(&t.a); }, &a, true},
        {"register A again", [](auto& t) { t.selector.RegisterDataProvider(&t.a); }, &a, false},
        {"register B", [](auto& t) { t.selector.RegisterDataProvider(&t.b); }, &b, true},
        {"override O", [](auto& t) { t.selector.SetOverrideDataProvider(&t.o); }, &o, true},
        {"override none", [](auto& t) { t.selector.SetOverrideDataProvider(nullptr); }, &o, false},
        {"remove X as override", [](auto& t) { t.selector.RemoveAsOverrideDataProvider(&t.x); }, &o, false},
        {"remove O as override", [](auto& t) { t.selector.RemoveAsOverrideDataProvider(&t.o); }, &b, true},
        {"deregister B", [](auto& t) { t.selector.DeregisterDataProvider(&t.b); }, &a, true},
        {"deregister unknown", [](auto& t) { t.selector.DeregisterDataProvider(&t.x); }, &a, false},
        {"deregister A", [](auto& t) { t.selector.DeregisterDataProvider(&t.a); }, &d, true},
        {"no default", [](auto& t) { t.selector.SetDefaultDataProvider(nullptr); }, nullptr, true},
        {"register then clear",
         [](auto& t) {
             t.selector.RegisterDataProvider(&t.a);
             // Drops the event raised by registering A, so that just the clearing's own event is
             // compared.
             t.events.clear();
             t.selector.ClearRegisteredDataProviders();
         },
         nullptr, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        events.clear();
        s.act(*this);
        EXPECT_EQ(selector.activeDataProvider(), s.active);
        // A raising step must give exactly one event carrying the new provider. A change to null
        // is a list holding one null, which differs from the empty list of a silent step.
        EXPECT_EQ(events, s.raises ? std::vector<P*>{s.active} : std::vector<P*>{});
    }
}

} // namespace
