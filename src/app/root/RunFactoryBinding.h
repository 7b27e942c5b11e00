#pragma once
// The binding steps around the catalogue: BindRunFactory (the constant
// function that makes a run, each with a new run-data factory) before it,
// BindEventServices (the challenge-event factories, then, as they land, the
// bonus events and the event hub) after it.
//
// The challenge-event factories (BindTimeTrialFactory, BindGoldRushFactory,
// BindHackBallFactory, in that order) are constants of each kind's Factory:
// given a data asset of the kind, a new event over the bound save game,
// online settings and trusted clock, with its mode factory. That factory is
// to build the kind's mode from the event and the same asset's payload; the
// challenge modes are not built yet, so it answers no mode.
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
    static void BindTimeTrialFactory(Core::Injection::Resolver& resolver);
    static void BindGoldRushFactory(Core::Injection::Resolver& resolver);
    static void BindHackBallFactory(Core::Injection::Resolver& resolver);
};

} // namespace Vellgate::App::Root
