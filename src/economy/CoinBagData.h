#pragma once
// The bag mesh shown for coin amounts from minValue to maxValue inclusive.

#include <string>

namespace Vellgate::Economy {

struct CoinBagData {
    std::string mesh;
    int minValue = 0;
    int maxValue = 1;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CoinBagData")
            .Field("mesh", &CoinBagData::mesh)
            .Field("minValue", &CoinBagData::minValue)
            .Field("maxValue", &CoinBagData::maxValue);
    }
};

} // namespace Vellgate::Economy
