#pragma once
// The game's network time as a test sets it: always synchronised, at
// `time` (2026-05-06 12:00 UTC until the test moves it). BindNetworkClock
// puts it in place of the real provider in the composition root's
// bindings (call it from the harness's adjustBindings).

#include "core/injection/Resolver.h"
#include "engine/base/DateTime.h"
#include "engine/reflect/TypeBuilder.h"
#include "online/ISynchronizedDateTimeProvider.h"

#include <future>
#include <memory>

namespace Vellgate::Tests {

class NetworkClockStandIn final : public Online::ISynchronizedDateTimeProvider {
public:
    Engine::DateTime utcNow() const override { return time; }
    bool isSynchronized() const override { return true; }
    bool isSynchronizing() const override { return false; }
    std::shared_future<bool> SynchronizeAsync() override {
        std::promise<bool> done;
        done.set_value(true);
        return done.get_future().share();
    }

    Engine::DateTime time{2026, 5, 6, 12, 0, 0, Engine::DateTimeKind::Utc};
};

inline void BindNetworkClock(Core::Injection::Resolver& r, std::shared_ptr<NetworkClockStandIn> clock) {
    r.Unbind<Online::ISynchronizedDateTimeProvider>();
    r.Unbind<Online::IDateTimeProvider>();
    r.registry().Register<NetworkClockStandIn>([](Engine::TypeBuilder<NetworkClockStandIn>& t) {
        t.Name("NetworkClockStandIn")
            .Implements<Online::ISynchronizedDateTimeProvider>()
            .Implements<Online::IDateTimeProvider>();
    });
    r.Constant<NetworkClockStandIn>(std::move(clock))
        .Resolves<Online::ISynchronizedDateTimeProvider>()
        .And<Online::IDateTimeProvider>();
}

} // namespace Vellgate::Tests
