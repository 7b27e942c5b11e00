/*
 * Relays the speed events of the prepared run's provider through class-wide events that outlast
 * any one run. OnPreparingRun attaches the new provider and OnDestroyingRun detaches it, while
 * listeners stay subscribed to the relay throughout. The provider is held by a plain pointer and
 * not owned, so it has to be detached before it is destroyed.
 */
#include "run/level/CurrentRunGameSpeedProvider.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "run/level/IGameSpeedProviderAdmin.h"

namespace Vellgate::Run::Level {

namespace {

struct Forwarding {
    IGameSpeedProvider* source = nullptr;
    Engine::Subscription gameSpeedSubscription;
    Engine::Subscription runningSpeedSubscription;
    Engine::Event<float> onGameSpeedChanged;
    Engine::Event<float> onRunningSpeedChanged;
};

Forwarding& State() {
    static Forwarding state;
    return state;
}

} // namespace

void CurrentRunGameSpeedProvider::OnPreparingRun(IGameSpeedProviderAdmin& provider) {
    // Cast and checked before the old run is detached, so a rejected admin leaves the previous
    // provider attached.
    auto* speedProvider = dynamic_cast<IGameSpeedProvider*>(&provider);
    if (!speedProvider) throw Engine::ArgumentError("The game speed admin is not a game speed provider.", "provider");
    OnDestroyingRun();
    Forwarding& state = State();
    state.source = speedProvider;
    // The handlers capture nothing and look the state up when they run, so they depend on no
    // particular instance of this class.
    state.gameSpeedSubscription =
        speedProvider->onGameSpeedChanged().Subscribe([](float speed) { State().onGameSpeedChanged.Publish(speed); });
    state.runningSpeedSubscription = speedProvider->onRunningSpeedChanged().Subscribe(
        [](float speed) { State().onRunningSpeedChanged.Publish(speed); });
}

// May be called with no run prepared or twice in a row, as it only writes empty values. The
// relay's own events are left alone.
void CurrentRunGameSpeedProvider::OnDestroyingRun() {
    Forwarding& state = State();
    state.gameSpeedSubscription = Engine::Subscription();
    state.runningSpeedSubscription = Engine::Subscription();
    state.source = nullptr;
}

IGameSpeedProvider* CurrentRunGameSpeedProvider::source() { return State().source; }

IGameSpeedProvider& CurrentRunGameSpeedProvider::Source() {
    IGameSpeedProvider* source = State().source;
    if (!source) throw Engine::InvalidOperationError("No run is prepared.");
    return *source;
}

Engine::EventView<float> CurrentRunGameSpeedProvider::onGameSpeedChanged() { return State().onGameSpeedChanged.view(); }

Engine::EventView<float> CurrentRunGameSpeedProvider::onRunningSpeedChanged() {
    return State().onRunningSpeedChanged.view();
}

void CurrentRunGameSpeedProvider::ResetTypeForTests() { OnDestroyingRun(); }

void CurrentRunGameSpeedProvider::Reflect(Engine::TypeBuilder<CurrentRunGameSpeedProvider>& t) {
    t.Name("CurrentRunGameSpeedProvider").Implements<IGameSpeedProvider>();
}

} // namespace Vellgate::Run::Level
