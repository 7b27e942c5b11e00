#pragma once
// The typed base of the five colour tokens: worth 1, or 2 with the
// doubling chance, rolled anew every time the token leaves its pool.

#include "core/util/HRandom.h"
#include "interactables/CurrencyPickup.h"
#include "interactables/TokenPickupHelper.h"

namespace Vellgate::Interactables {

template <class T>
class TokenPickup : public CurrencyPickup<T> {
public:
    Economy::CurrencyParameters* currencyType() const override { return _tokenParameters; }
    int baseValue() const override { return _baseValue; }

    void OnSpawned() override {
        CurrencyPickup<T>::OnSpawned();
        _baseValue =
            static_cast<float>(Core::Util::HRandom::NextDouble()) < TokenPickupHelper::chanceToDouble() ? 2 : 1;
    }

    Economy::CurrencyParameters* _tokenParameters = nullptr;

protected:
    int _baseValue = 1;
};

} // namespace Vellgate::Interactables
