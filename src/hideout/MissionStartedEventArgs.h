#pragma once
// A hideout mission was started with its crew: the mission concerned (the
// missions module owns it; held by pointer so the modules below it can
// listen without seeing it).

namespace Vellgate::Hideout {

namespace Missions {
class MissionAssignment;
}

class MissionStartedEventArgs {
public:
    explicit MissionStartedEventArgs(Missions::MissionAssignment* missionAssignment)
        : _missionAssignment(missionAssignment) {}

    Missions::MissionAssignment* missionAssignment() const { return _missionAssignment; }

private:
    Missions::MissionAssignment* _missionAssignment;
};

} // namespace Vellgate::Hideout
