#pragma once
// The base of every kind of reward: what a Loot pays and how it looks.
// Least form: the economy issue adds payout, templates and presentation;
// icons are asset paths.

#include <string>

namespace Vellgate::Economy {

class LootParameters {
public:
    virtual ~LootParameters() = default;

    std::string _icon;
    std::string _iconBig;

    // The asset's name (its file stem): the key of micro-mission rewards.
    const std::string& name() const { return _name; }
    void setName(std::string value) { _name = std::move(value); }
    const std::string& icon() const { return _icon; }
    const std::string& iconBig() const { return _iconBig; }

private:
    std::string _name;
};

} // namespace Vellgate::Economy
