#pragma once
// A bag of coins (amount set at every spawn, 100 by default) of the
// coin-bag currency. Spawn(parameters, amount, ...) is the only way to
// spawn one: it resets the levels, stores amount and parameters, then
// finishes the spawn, which picks the bag's mesh for its amount and
// reports the bag to the run data; a despawn in a run reports it again
// (the missed-bag statistic).
//
// Fails: a bag spawned any other way throws InvalidOperationError
// "_coinBagParameters is null. Please use Spawn(CoinBagParameters...) to
// create coin bags".

#include "interactables/CurrencyPickup.h"

#include <functional>

namespace Vellgate::Interactables {

class CoinBagCustomizer;
class IPickupRunContext;

class CoinPickupBag : public CurrencyPickup<CoinPickupBag> {
public:
    CoinPickupBag() = default;
    CoinPickupBag(const CoinPickupBag& other) = default;

    static void InitializeType(std::function<IPickupRunContext*()> runContext);
    static CoinPickupBag* Spawn(Economy::CurrencyParameters* coinBagParameters, int baseValue,
                                Engine::Transform* parent, Engine::Vector3 localPosition, Engine::Quaternion rotation);
    using InteractableObject<CoinPickupBag>::Spawn;

    Economy::CurrencyParameters* currencyType() const override { return _coinBagParameters; }
    int baseValue() const override { return _baseValue; }
    void OnCloned(const Engine::CloneMap& map) override;

    int _baseValue = 100;
    CoinBagCustomizer* _coinBagCustomizer = nullptr;

protected:
    void OnSpawn() override;
    void OnDespawn() override;

private:
    void Initialize(Economy::CurrencyParameters* coinBagParameters, int baseValue);

    Economy::CurrencyParameters* _coinBagParameters = nullptr;
};

} // namespace Vellgate::Interactables
