#pragma once
// A challenge medal: what a goal of a challenge event awards once the
// personal best reaches it. Medals are shared designer assets, so the same
// medal is the same object wherever it is named; compare them by identity,
// or rank them by tier with IsBetterThan (two medals of one tier are equal
// in rank). The sprite is an asset path; the celebration loot is the reward
// kind shown, one of it, when the medal is won (null when none is set).

#include <string>

namespace Vellgate::Economy {
class LootParameters;
}

namespace Vellgate::LiveOps::Events {

class IMedal {
public:
    virtual ~IMedal() = default;

    virtual const std::string& id() const = 0;
    virtual const std::string& displayNameKey() const = 0;
    virtual int tier() const = 0;
    virtual const std::string& sprite() const = 0;
    virtual Economy::LootParameters* celebrationLoot() const = 0;
    // True against no medal, else exactly when this tier is higher.
    virtual bool IsBetterThan(const IMedal* other) const = 0;

protected:
    IMedal() = default;
    IMedal(const IMedal&) = default;
    IMedal& operator=(const IMedal&) = default;
};

} // namespace Vellgate::LiveOps::Events
