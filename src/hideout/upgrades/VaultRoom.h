#pragma once
// The vault room of the hideout, as a finished run asks about it. Least
// form: the hideout issue adds its levels, unlock key and milestone table.

namespace Vellgate::Hideout::Upgrades {

class VaultRoom {
public:
    virtual ~VaultRoom() = default;
    // The hideout and the room's own unlock key are unlocked.
    virtual bool isUnlocked() const = 0;
};

} // namespace Vellgate::Hideout::Upgrades
