#pragma once
// The level record every room's upgrade list is made of: reaching the level
// costs its currency requirement, and that is its only requirement. Each
// room's record derives from it and adds what the level gives.

#include "hideout/CurrencyUpgradeRequirement.h"
#include "hideout/IHideoutUpgrade.h"

namespace Vellgate::Hideout {

class HideoutUpgrade : public IHideoutUpgrade {
public:
    CurrencyUpgradeRequirement _currencyUpgradeRequirement;

    bool CanUpgrade(const IUpgradeRequirement*& failedRequirement) const override {
        failedRequirement = _currencyUpgradeRequirement.MeetsRequirement() ? nullptr : &_currencyUpgradeRequirement;
        return failedRequirement == nullptr;
    }
    bool OnUpgraded(const HideoutRoom& room) const override { return _currencyUpgradeRequirement.OnUpgraded(room); }
    const CurrencyUpgradeRequirement& currencyUpgradeRequirement() const override {
        return _currencyUpgradeRequirement;
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("HideoutUpgrade").Field("_currencyUpgradeRequirement", &HideoutUpgrade::_currencyUpgradeRequirement);
    }
};

} // namespace Vellgate::Hideout
