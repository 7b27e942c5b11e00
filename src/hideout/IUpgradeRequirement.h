#pragma once
// One requirement of a room upgrade: whether it is met now, and paying it
// when the room is upgraded.

namespace Vellgate::Hideout {

class HideoutRoom;

class IUpgradeRequirement {
public:
    virtual ~IUpgradeRequirement() = default;
    virtual bool MeetsRequirement() const = 0;
    // Pays the requirement for the room; false, with nothing paid, when it
    // cannot be paid now.
    virtual bool OnUpgraded(const HideoutRoom& room) const = 0;
};

} // namespace Vellgate::Hideout
