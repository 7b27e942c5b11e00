#pragma once
// Which slot colours a Random crew slot may take: those of the unlocked
// crew.

namespace Vellgate::Hideout {
class ColorAffinity;
}

namespace Vellgate::Hideout::Missions {

class ISlotColorAvailability {
public:
    virtual ~ISlotColorAvailability() = default;
    virtual bool IsUnlocked(const ColorAffinity& colorAffinity) const = 0;
};

} // namespace Vellgate::Hideout::Missions
