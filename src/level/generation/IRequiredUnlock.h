#pragma once
// An unlock a chunk requires before the chunk spawner may place it; the
// economy's unlockable rewards answer it, so the level needs no link to the
// economy.

namespace Vellgate::Level::Generation {

class IRequiredUnlock {
public:
    virtual ~IRequiredUnlock() = default;
    virtual bool IsUnlocked() const = 0;
};

} // namespace Vellgate::Level::Generation
