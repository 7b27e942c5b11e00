#pragma once
// Anything that can be unlocked: it is known by its key, and OnUnlocked is
// called once, right after the unlock service records the key for the
// first time.

#include <string>

namespace Vellgate::Economy {

class IUnlock {
public:
    virtual ~IUnlock() = default;
    virtual std::string unlockKey() const = 0;
    virtual void OnUnlocked() = 0;
};

} // namespace Vellgate::Economy
