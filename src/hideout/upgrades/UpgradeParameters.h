#pragma once
// The designer data of one powerup upgrade inside its collection: the
// unlock that makes it available (its key also keys the upgrade's "new"
// flag in the inventory; null when it is available from the start), how
// the locked card names that way, its presentation and its tiers,
// cheapest first (tier 0 the free starting tier).

#include "hideout/upgrades/UnlockOrigin.h"
#include "hideout/upgrades/UpgradePresentation.h"
#include "hideout/upgrades/UpgradeTier.h"

#include <vector>

namespace Vellgate::Economy {
class IUnlock;
}

namespace Vellgate::Hideout::Upgrades {

struct UpgradeParameters {
    Economy::IUnlock* unlockParameters = nullptr;
    UnlockOrigin unlockOrigin = UnlockOrigin::Default;
    UpgradePresentation presentation;
    std::vector<UpgradeTier> tiers;

    template <class Builder>
    static void Reflect(Builder& t) {
        using P = UpgradeParameters;
        t.Name("UpgradeParameters")
            .Field("unlockParameters", &P::unlockParameters)
            .Field("unlockOrigin", &P::unlockOrigin)
            .Field("presentation", &P::presentation)
            .Field("tiers", &P::tiers);
    }
};

} // namespace Vellgate::Hideout::Upgrades
