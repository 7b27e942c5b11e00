/*
 * Carries out the payout shared by rewards that unlock something: the subclass names the target
 * through unlockable(), the unlock service records it, and the feature analytics may hear of it.
 * Both services are shared by all rewards derived from this base and are fetched from their
 * providers on first use, so InitializeType has to come first.
 */
#include "economy/UnlockableLootParameters.h"

#include "analytics/IFeatureUnlockAnalytics.h"
#include "core/logging/Log.h"
#include "economy/Loot.h"
#include "economy/records/IUnlock.h"
#include "economy/records/IUnlockService.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "onboarding/AbstractCelebrationFlowBase.h"

namespace Vellgate::Economy {

namespace {

// Providers are stored beside the instances they yield; a null instance means it has not been
// fetched yet.
struct Services {
    Engine::Provider<IUnlockService> unlockProvider;
    Engine::Provider<Analytics::IFeatureUnlockAnalytics> analyticsProvider;
    std::shared_ptr<IUnlockService> unlockService;
    std::shared_ptr<Analytics::IFeatureUnlockAnalytics> analytics;
};

Services& TypeServices() {
    static Services services;
    return services;
}

} // namespace

// Asks the provider once and keeps the result. The error therefore appears at the first use
// without a provider, not at start-up.
IUnlockService& UnlockableLootParameters::UnlockService() {
    Services& s = TypeServices();
    if (!s.unlockService) {
        if (!s.unlockProvider) throw Engine::InvalidOperationError("Unlock rewards have no unlock service yet.");
        s.unlockService = s.unlockProvider();
    }
    return *s.unlockService;
}

// Resolved separately from the unlock service, so a kind that sends no event never needs analytics
// here.
Analytics::IFeatureUnlockAnalytics& UnlockableLootParameters::FeatureUnlockAnalytics() {
    Services& s = TypeServices();
    if (!s.analytics) {
        if (!s.analyticsProvider) throw Engine::InvalidOperationError("Unlock rewards have no analytics yet.");
        s.analytics = s.analyticsProvider();
    }
    return *s.analytics;
}

// A null target answers false without asking the service.
bool UnlockableLootParameters::IsUnlocked() const {
    IUnlock* target = unlockable();
    return target && UnlockService().IsUnlocked(*target);
}

std::optional<Loot> UnlockableLootParameters::Payout(const Loot& loot, std::string_view) {
    IUnlock* target = unlockable();
    if (!target) {
        ClassLog().Error(ToString() + " has nothing to unlock");
        return std::nullopt;
    }
    // The order of the operands matters: Unlock must run whatever the flag says, and its result is
    // true only for a new unlock, which keeps repeated payouts from logging again.
    if (UnlockService().Unlock(*target) && _sendFeatureUnlockEvent)
        FeatureUnlockAnalytics().LogFeatureUnlock(_analyticsName);
    // The loot is returned for an already unlocked target as well; only a missing target gives no
    // result.
    return loot;
}

// An empty key means the kind has no such text, and the caller gets nullopt instead of a lookup
// with an empty key.
std::optional<std::string> UnlockableLootParameters::Text(const Localization::StringIDKey& key) const {
    return key.key().empty() ? std::nullopt : std::optional<std::string>(GetTextOf(key));
}

std::optional<std::string> UnlockableLootParameters::GetDescriptionForUnlock(int) const {
    return Text(_unlockDescriptionKey);
}

std::optional<std::string> UnlockableLootParameters::GetDescriptionForUnlocked(int) const {
    return Text(_unlockedDescriptionKey);
}

void UnlockableLootParameters::InitializeType(
    Engine::Provider<IUnlockService> unlockService,
    Engine::Provider<Analytics::IFeatureUnlockAnalytics> featureUnlockAnalytics) {
    // The two nulls drop the instances fetched earlier, so the next use asks the new providers.
    TypeServices() = Services{std::move(unlockService), std::move(featureUnlockAnalytics), nullptr, nullptr};
}

// Clears providers and instances alike; the next access to either service throws until
// InitializeType runs again.
void UnlockableLootParameters::ResetTypeForTests() { TypeServices() = Services{}; }

void UnlockableLootParameters::Reflect(Engine::TypeBuilder<UnlockableLootParameters>& t) {
    t.Name("UnlockableLootParameters")
        .Base<LootParameters>()
        .Implements<Onboarding::ICelebrateable>()
        .Field("_unlockedDescriptionKey", &UnlockableLootParameters::_unlockedDescriptionKey)
        .Field("_unlockDescriptionKey", &UnlockableLootParameters::_unlockDescriptionKey)
        .Field("_celebrationFlow", &UnlockableLootParameters::_celebrationFlow)
        .Field("_notificationIconSetup", &UnlockableLootParameters::_notificationIconSetup)
        .Field("_sendFeatureUnlockEvent", &UnlockableLootParameters::_sendFeatureUnlockEvent)
        .Field("_analyticsName", &UnlockableLootParameters::_analyticsName)
        .Method("InitializeType", &UnlockableLootParameters::InitializeType);
}

} // namespace Vellgate::Economy
