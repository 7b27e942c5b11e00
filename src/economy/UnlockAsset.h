#pragma once
// A designer-made unlock: a data asset whose key is _unlockKey. It asks the
// unlock service (handed in through InitializeType) whether it is
// unlocked; its OnUnlocked does nothing.
//
// Fails: isUnlocked before InitializeType throws InvalidOperationError.

#include "economy/records/IUnlock.h"
#include "engine/reflect/Provider.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {

class IUnlockService;

class UnlockAsset : public IUnlock {
public:
    std::string _unlockKey;

    std::string unlockKey() const override { return _unlockKey; }
    void OnUnlocked() override {}
    bool isUnlocked() const;

    static void InitializeType(Engine::Provider<IUnlockService> unlockService);
    static void ResetTypeForTests();

    static void Reflect(Engine::TypeBuilder<UnlockAsset>& t);
};

} // namespace Vellgate::Economy
