/*
 * Answers whether an unlock asset is unlocked by asking the unlock service. The first isUnlocked
 * call gets the service from its provider and keeps it in a handle shared by all assets, which
 * later calls reuse.
 */
#include "economy/UnlockAsset.h"

#include "economy/records/IUnlockService.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

namespace {

struct ServiceHandle {
    Engine::Provider<IUnlockService> provider;
    std::shared_ptr<IUnlockService> service;
};

ServiceHandle& Handle() {
    static ServiceHandle handle;
    return handle;
}

} // namespace

bool UnlockAsset::isUnlocked() const {
    ServiceHandle& h = Handle();
    if (!h.service) {
        if (!h.provider) throw Engine::InvalidOperationError("UnlockAsset has no unlock service yet.");
        h.service = h.provider();
    }
    return h.service->IsUnlocked(*this);
}

void UnlockAsset::InitializeType(Engine::Provider<IUnlockService> unlockService) {
    // Setting the service to null along with the new provider makes the next isUnlocked fetch it
    // anew, instead of asking the old one.
    Handle() = ServiceHandle{std::move(unlockService), nullptr};
}

void UnlockAsset::ResetTypeForTests() { Handle() = ServiceHandle{}; }

void UnlockAsset::Reflect(Engine::TypeBuilder<UnlockAsset>& t) {
    t.Name("UnlockAsset")
        .Implements<IUnlock>()
        .Field("_unlockKey", &UnlockAsset::_unlockKey)
        .Method("InitializeType", &UnlockAsset::InitializeType);
}

} // namespace Vellgate::Economy
