#pragma once
// Designer record of the not-enough-currency popup: the cell template that
// stands for one place to earn a currency.

#include "shop/CurrencyLocation.h"

namespace Engine {
class SceneObject;
}

namespace Vellgate::Shop {

struct CurrencyLocationTemplateMap {
    CurrencyLocation currencyLocation = CurrencyLocation::InRun;
    Engine::SceneObject* currencyLocationTemplate = nullptr;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CurrencyLocationTemplateMap")
            .Field("currencyLocation", &CurrencyLocationTemplateMap::currencyLocation)
            .Field("currencyLocationTemplate", &CurrencyLocationTemplateMap::currencyLocationTemplate);
    }
};

} // namespace Vellgate::Shop
