#pragma once
// The binding steps around the catalogue: BindRunFactory (the constant
// function that makes a run, each with a new run-data factory) before it,
// BindEventServices (the challenge-event factories, then the bonus-XP
// weekend, the bonus events and the event hub, see BonusEventsBinding)
// after it.
//
// The challenge-event factories (BindTimeTrialFactory, BindGoldRushFactory,
// BindHackBallFactory, in that order) are constants of each kind's Factory:
// given a data asset of the kind, a new event over the bound save game,
// online settings and trusted clock, with its mode factory, which builds
// the kind's mode from the event and the same asset's payload and speed
// settings (ChallengeModeBinding). The hack ball's mode is not built yet,
// so its factory answers no mode.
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
