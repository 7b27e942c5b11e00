#pragma once
// A place in the game where a currency can be earned, as the
// not-enough-currency popup lists them (in this order when several show).

namespace Vellgate::Shop {

enum class CurrencyLocation {
    InRun = 0,
    DroneDelivery = 1,
    Vaults = 2,
    SeasonPass = 3,
    PlayersJourney = 4,
    Missions = 5,
    MicroMissions = 6,
};

} // namespace Vellgate::Shop
