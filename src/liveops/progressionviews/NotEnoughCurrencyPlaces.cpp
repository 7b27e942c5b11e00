/*
 * Answers whether a place is open by asking that place's feature afresh on each call; no answer is
 * cached, so an unlock shows in the next one. Each case that needs a feature gets it through Ask,
 * which turns a missing provider into a null pointer, and tests that pointer before using it.
 */
#include "liveops/progressionviews/NotEnoughCurrencyPlaces.h"

#include "economy/IMicroMissions.h"
#include "hideout/MissionRoom.h"
#include "hideout/VaultRoom.h"
#include "liveops/progression/IDroneDeliveryManager.h"
#include "liveops/progression/ISeasonPassService.h"
#include "liveops/services/progression/PlayersJourneyService.h"

#include <cstdint>
#include <limits>

namespace Vellgate::LiveOps::ProgressionViews {

namespace {
template <class T>
std::shared_ptr<T> Ask(const NotEnoughCurrencyPlaces::Provider<T>& provider) {
    return provider ? provider() : nullptr;
}
} // namespace

bool NotEnoughCurrencyPlaces::IsOpen(Shop::CurrencyLocation location) const {
    using L = Shop::CurrencyLocation;
    switch (location) {
    case L::InRun:
        return true;
    case L::DroneDelivery: {
        const auto drone = Ask(_providers.droneDelivery);
        return drone && drone->droneDeliveryUnlocked() && drone->droneDeliveryTabSeenAfterUnlock();
    }
    case L::Vaults: {
        const auto room = Ask(_providers.vaultRoom);
        return room && room->isUnlocked();
    }
    case L::SeasonPass: {
        const auto pass = Ask(_providers.seasonPass);
        return pass && pass->isActiveUnlockedAndOnboarded();
    }
    case L::PlayersJourney: {
        const auto journey = Ask(_providers.playersJourney);
        // The upper bound is the largest 64-bit value, so the range has no practical end and an
        // empty list means no reward is left.
        return journey &&
               !journey
                    ->GetRewardsFromRange(journey->totalAccumulatedScore(), std::numeric_limits<std::uint64_t>::max())
                    .empty();
    }
    case L::Missions: {
        const auto room = Ask(_providers.missionRoom);
        return room && room->isUnlocked();
    }
    case L::MicroMissions: {
        const auto micro = Ask(_providers.microMissions);
        return micro && micro->areMicroMissionsUnlocked();
    }
    }
    // Reached only by a value outside the cases above, which all return. With no default in the
    // switch, a compiler can warn about an enumerator left out.
    return false;
}

} // namespace Vellgate::LiveOps::ProgressionViews
