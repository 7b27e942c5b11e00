/*
 * Passes on the shop offers manager's answer about a free flash deal. The class has no settings of
 * its own, so all instances give the same answer at a given moment. The manager comes from a
 * provider kept for this class, separate from the one ClaimableFreeProgressionPackCondition keeps
 * for the same service type, so each class has to be initialized.
 */
#include "economy/conditions/ClaimableFreeFlashDealCondition.h"

#include "economy/conditions/ConditionService.h"
#include "engine/reflect/TypeBuilder.h"
#include "shop/IShopOffersManager.h"

namespace Vellgate::Economy::Conditions {

namespace {
using Service = ConditionService<ClaimableFreeFlashDealCondition, Shop::IShopOffersManager>;
} // namespace

bool ClaimableFreeFlashDealCondition::isFulfilled() const {
    const auto service = Service::Get();
    if (!service) return Fault("ClaimableFreeFlashDealCondition has no shop offers");
    return service->HasFreeFlashDeal();
}

std::string ClaimableFreeFlashDealCondition::ToString() const { return "ClaimableFreeFlashDealCondition"; }

void ClaimableFreeFlashDealCondition::InitializeType(Engine::Provider<Shop::IShopOffersManager> provider) {
    Service::Set(std::move(provider));
}

void ClaimableFreeFlashDealCondition::ResetTypeForTests() { Service::Set(nullptr); }

void ClaimableFreeFlashDealCondition::Reflect(Engine::TypeBuilder<ClaimableFreeFlashDealCondition>& t) {
    t.Name("ClaimableFreeFlashDealCondition")
        .Base<FaultReportingCondition>()
        .Method("InitializeType", &ClaimableFreeFlashDealCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
