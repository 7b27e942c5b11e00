/*
 * Unlocks a world and its zones through the unlock service and reports to analytics if that
 * changed something. Both services come from UnlockableLootParameters, which is not a base of this
 * class, so the local Access type re-exports its accessors. They have to be set up there before
 * canBePayedOut or Payout is called. The two description getters need no service from Access and
 * work from the string keys alone.
 */
#include "economy/WorldAndZoneUnlockParameters.h"

#include "analytics/IFeatureUnlockAnalytics.h"
#include "economy/Loot.h"
#include "economy/UnlockableLootParameters.h"
#include "economy/records/IUnlockService.h"
#include "engine/reflect/TypeBuilder.h"
#include "onboarding/AbstractCelebrationFlowBase.h"

namespace Vellgate::Economy {

namespace {

// The unlockable rewards' class-wide services, shared with this kind.
struct Access : UnlockableLootParameters {
    using UnlockableLootParameters::FeatureUnlockAnalytics;
    using UnlockableLootParameters::UnlockService;
};

} // namespace

bool WorldAndZoneUnlockParameters::canBePayedOut() const { return !Access::UnlockService().IsUnlocked(_world, _zones); }

std::optional<Loot> WorldAndZoneUnlockParameters::Payout(const Loot& loot, std::string_view) {
    IUnlockService& unlocks = Access::UnlockService();
    const bool newWorld = unlocks.Unlock(_world);
    // Both results are stored before they are tested: calling Unlock inside the || below would
    // skip the zones whenever the world was new.
    const bool newZones = unlocks.Unlock(_world, _zones);
    // One event covers both, so a new world with new zones is logged once, and paying again when
    // both are already unlocked logs nothing.
    if ((newWorld || newZones) && _sendFeatureUnlockEvent)
        Access::FeatureUnlockAnalytics().LogFeatureUnlock(_analyticsName);
    return loot;
}

std::optional<std::string> WorldAndZoneUnlockParameters::GetDescriptionForUnlock(int) const {
    // An empty key means there is no text, answered as nullopt, so callers can tell it from a text
    // that is blank. The amount does not affect the description.
    return _unlockDescriptionKey.key().empty() ? std::nullopt
                                               : std::optional<std::string>(GetTextOf(_unlockDescriptionKey));
}

std::optional<std::string> WorldAndZoneUnlockParameters::GetDescriptionForUnlocked(int) const {
    return _unlockedDescriptionKey.key().empty() ? std::nullopt
                                                 : std::optional<std::string>(GetTextOf(_unlockedDescriptionKey));
}

void WorldAndZoneUnlockParameters::Reflect(Engine::TypeBuilder<WorldAndZoneUnlockParameters>& t) {
    t.Name("WorldAndZoneUnlockParameters")
        .Base<LootParameters>()
        .Implements<Onboarding::ICelebrateable>()
        .Field("_world", &WorldAndZoneUnlockParameters::_world)
        .Field("_zones", &WorldAndZoneUnlockParameters::_zones)
        .Field("_flow", &WorldAndZoneUnlockParameters::_flow)
        .Field("_unlockDescriptionKey", &WorldAndZoneUnlockParameters::_unlockDescriptionKey)
        .Field("_unlockedDescriptionKey", &WorldAndZoneUnlockParameters::_unlockedDescriptionKey)
        .Field("_sendFeatureUnlockEvent", &WorldAndZoneUnlockParameters::_sendFeatureUnlockEvent)
        .Field("_analyticsName", &WorldAndZoneUnlockParameters::_analyticsName);
}

} // namespace Vellgate::Economy
