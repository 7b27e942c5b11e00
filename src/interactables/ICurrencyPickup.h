#pragma once
// A collectable worth an amount of one currency: what the currency reaction,
// the level and the run read of coins, tokens, packs, bags and hammers.
// isModified: the value was raised by a bonus effect at pickup (bags only).

namespace Engine {
class Transform;
}

namespace Vellgate::Economy {
class CurrencyParameters;
}

namespace Vellgate::Interactables {

class ICurrencyPickup {
public:
    virtual ~ICurrencyPickup() = default;
    virtual int value() const = 0;
    virtual Economy::CurrencyParameters* currencyType() const = 0;
    // The part that flies to the runner.
    virtual Engine::Transform* modelContainer() const = 0;
    virtual void OnPlayerCollision(Engine::Transform* player) = 0;
    virtual void setActive(bool value) = 0;
    virtual void SetBaseMultiplicationLevel(float level) = 0;
    virtual bool isModified() const = 0;
};

} // namespace Vellgate::Interactables
