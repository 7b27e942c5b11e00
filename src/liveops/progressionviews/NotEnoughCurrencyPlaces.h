#pragma once
// Which places to earn a currency are open now, for the not-enough-currency
// popup: the run always; the drone delivery once unlocked and its tab seen
// since; the vaults and the missions while their rooms are unlocked; the
// season pass while active, unlocked and onboarded; the players' journey
// while a payable reward lies above the player's score; micro missions
// once unlocked.
//
// Each feature comes from its provider when asked; a missing provider or
// feature answers closed. Nothing here throws.

#include "shop/INotEnoughCurrencyPlaces.h"

#include <functional>
#include <memory>

namespace Vellgate::Economy {
class IMicroMissions;
}
namespace Vellgate::Hideout {
class MissionRoom;
class VaultRoom;
} // namespace Vellgate::Hideout
namespace Vellgate::LiveOps::Progression {
class IDroneDeliveryManager;
class ISeasonPassService;
class PlayersJourneyService;
} // namespace Vellgate::LiveOps::Progression

namespace Vellgate::LiveOps::ProgressionViews {

class NotEnoughCurrencyPlaces final : public Shop::INotEnoughCurrencyPlaces {
public:
    template <class T>
    using Provider = std::function<std::shared_ptr<T>()>;

    struct Providers {
        Provider<Hideout::MissionRoom> missionRoom;
        Provider<Hideout::VaultRoom> vaultRoom;
        Provider<Economy::IMicroMissions> microMissions;
        Provider<Progression::ISeasonPassService> seasonPass;
        Provider<Progression::IDroneDeliveryManager> droneDelivery;
        Provider<Progression::PlayersJourneyService> playersJourney;
    };

    explicit NotEnoughCurrencyPlaces(Providers providers) : _providers(std::move(providers)) {}

    bool IsOpen(Shop::CurrencyLocation location) const override;

private:
    Providers _providers;
};

} // namespace Vellgate::LiveOps::ProgressionViews
