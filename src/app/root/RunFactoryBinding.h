#pragma once
// The binding steps around the catalogue: BindRunFactory (the constant
// function that makes a run, each with a new run-data factory) before it,
// BindEventServices (the challenge-event factories, the bonus events and
// the event hub) after it.
//
// Binds only; nothing is created here.

namespace Vellgate::Core::Injection {
class Resolver;
}

namespace Vellgate::App::Root {

class RunFactoryBinding {
public:
    RunFactoryBinding() = delete;
    static void BindRunFactory(Core::Injection::Resolver& resolver);
    static void BindEventServices(Core::Injection::Resolver& resolver);
};

} // namespace Vellgate::App::Root
