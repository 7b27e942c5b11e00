#pragma once
// What a currency is to the spawners: which pickup class places it. A
// token of a variant without a pickup (the token pack) is OtherToken.

#include <cstdint>

namespace Vellgate::Interactables {

enum class CurrencySpawnKind : std::int32_t {
    Other = 0,
    Coin,
    RedToken,
    GreenToken,
    BlueToken,
    YellowToken,
    PurpleToken,
    OtherToken,
    CoinBag,
    Hammer,
};

} // namespace Vellgate::Interactables
