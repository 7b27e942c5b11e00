/*
 * Lists the currency choices open to a spawner and gives a reflection builder the name that
 * belongs to each.
 */
#pragma once
// Which currency a currency spawner places. Stored by name.

#include <cstdint>

namespace Vellgate::Interactables {

// Because stored data refers to a choice by its name, a new enumerator also needs a Value line in
// ReflectCurrencySpawnMode.
enum class CurrencySpawnMode : std::int32_t {
    Coin = 0,
    CurrentToken = 1,
    OtherToken = 2,
    RedToken = 3,
    GreenToken = 4,
    BlueToken = 5,
    YellowToken = 6,
    PurpleToken = 7,
    CoinBag = 8,
    GoldRushCoinBag = 9,
    TokenPack = 10,
    Hammer = 11,
};

const char* CurrencySpawnModeName(CurrencySpawnMode mode);

// Being a template on the builder, this needs no reflection header here. Changing one of the
// strings would cut off data stored under the old name.
template <class Builder>
void ReflectCurrencySpawnMode(Builder& t) {
    t.Name("CurrencySpawnMode")
        .Value("Coin", CurrencySpawnMode::Coin)
        .Value("CurrentToken", CurrencySpawnMode::CurrentToken)
        .Value("OtherToken", CurrencySpawnMode::OtherToken)
        .Value("RedToken", CurrencySpawnMode::RedToken)
        .Value("GreenToken", CurrencySpawnMode::GreenToken)
        .Value("BlueToken", CurrencySpawnMode::BlueToken)
        .Value("YellowToken", CurrencySpawnMode::YellowToken)
        .Value("PurpleToken", CurrencySpawnMode::PurpleToken)
        .Value("CoinBag", CurrencySpawnMode::CoinBag)
        .Value("GoldRushCoinBag", CurrencySpawnMode::GoldRushCoinBag)
        .Value("TokenPack", CurrencySpawnMode::TokenPack)
        .Value("Hammer", CurrencySpawnMode::Hammer);
}

} // namespace Vellgate::Interactables
