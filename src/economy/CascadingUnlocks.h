#pragma once
// Unlocks that follow others: when an entry's key unlock becomes unlocked,
// its target is unlocked too (reported to feature-unlock analytics under
// the entry's name, when it has one, and only when newly unlocked). A
// target that is itself a key cascades further, all inside the first
// Unlock call. On construction every entry whose key is already unlocked
// is ensured, in entry order; a later entry with the same key replaces an
// earlier one. Created once the save game is loaded (the loading state
// resolves it).

#include "engine/base/OrderedMap.h"
#include "engine/base/Subscription.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {
class IFeatureUnlockAnalytics;
}

namespace Vellgate::Economy {

class IUnlock;
class IUnlockService;

class CascadingUnlocks {
public:
    struct Entry {
        Entry(IUnlock* key, IUnlock* targetUnlock, std::optional<std::string> analyticsName = std::nullopt)
            : key(key), targetUnlock(targetUnlock), analyticsName(std::move(analyticsName)) {}

        IUnlock* key;
        IUnlock* targetUnlock;
        std::optional<std::string> analyticsName;
    };

    CascadingUnlocks(std::shared_ptr<IUnlockService> unlockService,
                     std::shared_ptr<Analytics::IFeatureUnlockAnalytics> featureUnlockAnalytics,
                     std::vector<Entry> entries);

    static void Reflect(Engine::TypeBuilder<CascadingUnlocks>& t);

private:
    void OnUnlocked(IUnlock& unlocked);
    void Ensure(const Entry& entry);

    std::shared_ptr<IUnlockService> _unlockService;
    std::shared_ptr<Analytics::IFeatureUnlockAnalytics> _featureUnlockAnalytics;
    Engine::OrderedMap<const IUnlock*, Entry> _unlockDict;
    Engine::Subscription _subscription;
};

} // namespace Vellgate::Economy
