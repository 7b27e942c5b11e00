#include "economy/conditions/ClaimableFreeFlashDealCondition.h"

#include "shop/IShopOffersManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy::Conditions {

namespace {
Engine::Provider<Shop::IShopOffersManager>& Provider() {
    static Engine::Provider<Shop::IShopOffersManager> provider;
    return provider;
}
} // namespace

bool ClaimableFreeFlashDealCondition::isFulfilled() const {
    const auto service = Provider() ? Provider()() : nullptr;
    if (!service) return Fault("ClaimableFreeFlashDealCondition has no shop offers");
    return service->HasFreeFlashDeal();
}

std::string ClaimableFreeFlashDealCondition::ToString() const { return "ClaimableFreeFlashDealCondition"; }

void ClaimableFreeFlashDealCondition::InitializeType(Engine::Provider<Shop::IShopOffersManager> provider) {
    Provider() = std::move(provider);
}

void ClaimableFreeFlashDealCondition::ResetTypeForTests() { Provider() = nullptr; }

void ClaimableFreeFlashDealCondition::Reflect(Engine::TypeBuilder<ClaimableFreeFlashDealCondition>& t) {
    t.Name("ClaimableFreeFlashDealCondition")
        .Base<FaultReportingCondition>()
        .Method("InitializeType", &ClaimableFreeFlashDealCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
