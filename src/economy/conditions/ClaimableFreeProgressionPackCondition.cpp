/*
 * Searches the shop's progression packs for the single free one and reports whether its unlock is
 * still open. The list is fetched anew on each evaluation, so price and unlock changes show up at
 * the next call. Finding none is an ordinary false.
 */
#include "economy/conditions/ClaimableFreeProgressionPackCondition.h"

#include "economy/UnlockAsset.h"
#include "economy/conditions/ConditionService.h"
#include "economy/records/CurrencyItem.h"
#include "engine/reflect/TypeBuilder.h"
#include "shop/IShopOffersManager.h"

namespace Vellgate::Economy::Conditions {

namespace {
using Service = ConditionService<ClaimableFreeProgressionPackCondition, Shop::IShopOffersManager>;
} // namespace

bool ClaimableFreeProgressionPackCondition::isFulfilled() const {
    const auto service = Service::Get();
    if (!service) return Fault("ClaimableFreeProgressionPackCondition has no shop offers");
    const Shop::ProgressionPackBundle* free = nullptr;
    // The list is held in a local because free points into it; it has to outlive the loop for the
    // return line to read the pack.
    const std::vector<Shop::ProgressionPackBundle> packs = service->GetProgressionPacks();
    for (const auto& pack : packs) {
        // Packs with a non-zero price are skipped. With prices 5, 0 and none, the first is passed
        // over, the second becomes free, and the third ends in the fault below. A pack already
        // unlocked still counts as free here.
        if (pack.price && pack.price->count() != 0) continue;
        if (free) return Fault("More than one progression pack is free");
        free = &pack;
    }
    // A free pack without an unlock gives false and reports nothing.
    return free && free->unlock && !free->unlock->isUnlocked();
}

std::string ClaimableFreeProgressionPackCondition::ToString() const { return "Free progression pack is claimable"; }

void ClaimableFreeProgressionPackCondition::InitializeType(Engine::Provider<Shop::IShopOffersManager> provider) {
    Service::Set(std::move(provider));
}

void ClaimableFreeProgressionPackCondition::ResetTypeForTests() { Service::Set(nullptr); }

void ClaimableFreeProgressionPackCondition::Reflect(Engine::TypeBuilder<ClaimableFreeProgressionPackCondition>& t) {
    t.Name("ClaimableFreeProgressionPackCondition")
        .Base<FaultReportingCondition>()
        .Method("InitializeType", &ClaimableFreeProgressionPackCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
