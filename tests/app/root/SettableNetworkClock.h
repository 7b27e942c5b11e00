#pragma once
// The trusted clock of a start-up test: always synchronised, at the time
// the test sets; BindInstead puts it in place of the root's network time
// for every start of the harness (restarts included).

#include "app/root/StartupSettings.h"
#include "core/injection/Resolver.h"
#include "engine/base/DateTime.h"
#include "engine/reflect/TypeBuilder.h"
#include "online/ISynchronizedDateTimeProvider.h"

#include <future>
#include <memory>

namespace Vellgate::Tests {

class SettableNetworkClock final : public Online::ISynchronizedDateTimeProvider {
public:
    explicit SettableNetworkClock(Engine::DateTime start) : time(start) {}
    Engine::DateTime utcNow() const override { return time; }
    bool isSynchronized() const override { return true; }
    bool isSynchronizing() const override { return false; }
    std::shared_future<bool> SynchronizeAsync() override {
        std::promise<bool> done;
        done.set_value(true);
        return done.get_future().share();
    }

    static void BindInstead(App::Root::StartupSettings& settings, std::shared_ptr<SettableNetworkClock> clock) {
        settings.adjustBindings = [clock = std::move(clock)](Core::Injection::Resolver& r) {
            r.Unbind<Online::ISynchronizedDateTimeProvider>();
            r.Unbind<Online::IDateTimeProvider>();
            r.registry().Register<SettableNetworkClock>([](Engine::TypeBuilder<SettableNetworkClock>& t) {
                t.Name("SettableNetworkClock")
                    .Implements<Online::ISynchronizedDateTimeProvider>()
                    .Implements<Online::IDateTimeProvider>();
            });
            r.Constant<SettableNetworkClock>(clock)
                .Resolves<Online::ISynchronizedDateTimeProvider>()
                .And<Online::IDateTimeProvider>();
        };
    }

    Engine::DateTime time;
};

} // namespace Vellgate::Tests
