/*
 * Asks the wallet whether a list of currency items can be paid, and renders that list as text. A
 * missing list is settled before the wallet is fetched, so a free condition holds even when
 * InitializeType was not called. The provider is kept per class, not per instance.
 */
#include "economy/conditions/CanAffordCondition.h"

#include "economy/CurrencyParameters.h"
#include "economy/Wallet.h"
#include "economy/conditions/ConditionService.h"
#include "engine/reflect/TypeBuilder.h"

#include <span>

namespace Vellgate::Economy::Conditions {

namespace {
using Service = ConditionService<CanAffordCondition, Wallet>;
} // namespace

bool CanAffordCondition::isFulfilled() const {
    if (!_currency) return true;
    const std::shared_ptr<Wallet> wallet = Service::Get();
    if (!wallet) return Fault("CanAffordCondition has no wallet");
    // The whole list goes into one call, so the wallet judges the items together. An empty list is
    // not the same as a missing one: it still needs a wallet and takes the wallet's answer.
    return wallet->CanSpend(std::span<const CurrencyItem>(*_currency));
}

std::string CanAffordCondition::ToString() const {
    std::string text = "can afford ";
    if (!_currency) return text + "free";
    for (std::size_t i = 0; i < _currency->size(); ++i) {
        const CurrencyItem& item = (*_currency)[i];
        if (i > 0) text += " + ";
        // An item of count 5 without a type reads "5 ?".
        text += std::to_string(item.count()) + " " + (item.type() ? item.type()->name() : std::string("?"));
    }
    return text;
}

void CanAffordCondition::InitializeType(Engine::Provider<Wallet> wallet) { Service::Set(std::move(wallet)); }

void CanAffordCondition::ResetTypeForTests() { Service::Set(nullptr); }

void CanAffordCondition::Reflect(Engine::TypeBuilder<CanAffordCondition>& t) {
    t.Name("CanAffordCondition")
        .Base<FaultReportingCondition>()
        .Field("_currency", &CanAffordCondition::_currency)
        .Method("InitializeType", &CanAffordCondition::InitializeType);
}

} // namespace Vellgate::Economy::Conditions
