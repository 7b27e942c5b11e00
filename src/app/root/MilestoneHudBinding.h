#pragma once
// Wires the HUD's milestone and progress widgets to the services they read
// through their class-wide sources: the milestone manager for the HUD's
// animator registration and the milestone banner's transition, the reward
// kinds for the banner's animator, the vault counts and icons for the vault
// display, the current runner's stumbles for the speed gauge, and the
// offline leaderboard with the run's score conversion for the next-goal
// widget. Every source looks its service up when asked and holds none.

namespace Vellgate::Core::Injection {
class Resolver;
}

namespace Vellgate::App::Root {

class MilestoneHudBinding {
public:
    MilestoneHudBinding() = delete;
    static void Wire(Core::Injection::Resolver& resolver);
};

} // namespace Vellgate::App::Root
