#pragma once
// A reward: its kind and amount. Least form: the economy issue adds the
// payout.

#include <string>

namespace Vellgate::Economy {

class LootParameters;

class Loot {
public:
    Loot(LootParameters* parameters, int amount) : _parameters(parameters), _amount(amount) {}

    LootParameters* parameters() const { return _parameters; }
    int amount() const { return _amount; }
    // The parameters' icons; empty without parameters.
    std::string icon() const;
    std::string iconBig() const;

private:
    LootParameters* _parameters;
    int _amount;
};

} // namespace Vellgate::Economy
