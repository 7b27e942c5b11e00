#pragma once
// A room's upgrade to one level: whether it can be bought now (its
// requirements met) and buying it, which pays the requirements. Every room
// keeps one per level in its data asset (index 0 is the level a room starts
// at); its price is the currency requirement.

namespace Vellgate::Hideout {

class CurrencyUpgradeRequirement;
class HideoutRoom;
class IUpgradeRequirement;

class IHideoutUpgrade {
public:
    virtual ~IHideoutUpgrade() = default;
    // True with failedRequirement null when every requirement is met; else
    // false with the first requirement that is not.
    virtual bool CanUpgrade(const IUpgradeRequirement*& failedRequirement) const = 0;
    // Pays the requirements for the room; false, with nothing paid, when
    // the payment was refused.
    virtual bool OnUpgraded(const HideoutRoom& room) const = 0;
    virtual const CurrencyUpgradeRequirement& currencyUpgradeRequirement() const = 0;
};

} // namespace Vellgate::Hideout
