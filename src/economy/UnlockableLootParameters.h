#pragma once
// The base of the rewards that unlock something for good through the
// unlock service: paying unlocks the kind's unlockable and, when newly
// unlocked and the kind asks for it, logs a feature-unlock event. Once the
// thing is unlocked the kind answers canBePayedOut false, and paying it
// again changes nothing and sends nothing. The services come through
// InitializeType.
//
// Fails: a kind without its unlockable logs an error and pays nothing.

#include "economy/LootParameters.h"
#include "localization/StringIDKey.h"
#include "onboarding/ICelebrateable.h"

namespace Vellgate::Analytics {
class IFeatureUnlockAnalytics;
}

namespace Vellgate::Economy {

class IUnlock;
class IUnlockService;

class UnlockableLootParameters : public LootParameters, public Onboarding::ICelebrateable {
public:
    Localization::StringIDKey _unlockedDescriptionKey;
    Localization::StringIDKey _unlockDescriptionKey;
    Onboarding::AbstractCelebrationFlowBase* _celebrationFlow = nullptr;
    UI::Core::IconTransform _notificationIconSetup;
    bool _sendFeatureUnlockEvent = false;
    std::string _analyticsName;

    virtual IUnlock* unlockable() const = 0;
    bool IsUnlocked() const;
    bool canBePayedOut() const override { return !IsUnlocked(); }
    std::optional<Loot> Payout(const Loot& loot, std::string_view source) override;
    std::optional<std::string> GetDescriptionForUnlock(int amount) const override;
    std::optional<std::string> GetDescriptionForUnlocked(int amount) const override;
    Onboarding::AbstractCelebrationFlowBase* flow() const override { return _celebrationFlow; }
    const UI::Core::IconTransform& notificationIconSetup() const { return _notificationIconSetup; }

    static void InitializeType(Engine::Provider<IUnlockService> unlockService,
                               Engine::Provider<Analytics::IFeatureUnlockAnalytics> featureUnlockAnalytics);
    static void ResetTypeForTests();

    static void Reflect(Engine::TypeBuilder<UnlockableLootParameters>& t);

protected:
    static IUnlockService& UnlockService();
    static Analytics::IFeatureUnlockAnalytics& FeatureUnlockAnalytics();
    std::optional<std::string> Text(const Localization::StringIDKey& key) const;
};

} // namespace Vellgate::Economy
