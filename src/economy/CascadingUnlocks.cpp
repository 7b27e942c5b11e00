/*
 * Keeps dependent unlocks in step with the unlock service, both for keys already unlocked at
 * construction and for those unlocked later. Both paths end in Ensure, which unlocks the target
 * and reports it.
 */
#include "economy/CascadingUnlocks.h"

#include "analytics/IFeatureUnlockAnalytics.h"
#include "economy/records/IUnlock.h"
#include "economy/records/IUnlockService.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

CascadingUnlocks::CascadingUnlocks(std::shared_ptr<IUnlockService> unlockService,
                                   std::shared_ptr<Analytics::IFeatureUnlockAnalytics> featureUnlockAnalytics,
                                   std::vector<Entry> entries)
    : _unlockService(std::move(unlockService)), _featureUnlockAnalytics(std::move(featureUnlockAnalytics)) {
    if (!_unlockService) throw Engine::ArgumentNullError("unlockService");
    if (!_featureUnlockAnalytics) throw Engine::ArgumentNullError("featureUnlockAnalytics");
    // Keys and targets are dereferenced later without a test, so null ones are refused before
    // anything is subscribed or unlocked.
    for (const Entry& entry : entries) {
        if (!entry.key) throw Engine::ArgumentNullError("key");
        if (!entry.targetUnlock) throw Engine::ArgumentNullError("targetUnlock");
    }
    _subscription = _unlockService->onUnlocked().Subscribe([this](IUnlock& unlocked) { OnUnlocked(unlocked); });
    for (const Entry& entry : entries)
        _unlockDict.insert_or_assign(entry.key, entry);
    // This walks the list and not the map, so an entry replaced under a duplicate key is still
    // ensured here.
    for (const Entry& entry : entries)
        if (_unlockService->IsUnlocked(*entry.key)) Ensure(entry);
}

void CascadingUnlocks::OnUnlocked(IUnlock& unlocked) {
    auto it = _unlockDict.find(&unlocked);
    if (it != _unlockDict.end()) Ensure(it->second);
}

void CascadingUnlocks::Ensure(const Entry& entry) {
    // Unlock cascades before it returns: with A leading to B and B to C, C is reported before B.
    if (_unlockService->Unlock(*entry.targetUnlock) && entry.analyticsName)
        _featureUnlockAnalytics->LogFeatureUnlock(*entry.analyticsName);
}

void CascadingUnlocks::Reflect(Engine::TypeBuilder<CascadingUnlocks>& t) { t.Name("CascadingUnlocks"); }

} // namespace Vellgate::Economy
