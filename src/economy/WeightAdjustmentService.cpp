/*
 * Keeps downloaded adjustments by domain and name and applies them to weights on request. Refill
 * callbacks given to RefillOn change the table through the service's public methods, and
 * AdjustWeight reads whatever it holds at that moment.
 */
#include "economy/WeightAdjustmentService.h"

#include "core/logging/Log.h"
#include "economy/WeightAdjustmentHelper.h"
#include "engine/reflect/TypeBuilder.h"

#include <cmath>

namespace Vellgate::Economy {

namespace {

const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("WeightAdjustmentService");
    return *log;
}

} // namespace

float WeightAdjustmentService::AdjustWeight(std::span<const std::string> domains, std::string_view name, float weight) {
    for (const std::string& domain : domains) {
        // Searching by string_view needs no temporary string, which relies on the map's comparer
        // accepting mixed key types.
        auto d = _adjustments.find(std::string_view(domain));
        if (d == _adjustments.end()) continue;
        auto entry = d->second.find(name);
        // Matches in several domains build on each other, so domain order counts: weight 2 with
        // Add 1 then Multiply 3 gives 9, the reverse 7.
        if (entry != d->second.end()) weight = WeightAdjustmentHelper::AdjustWeight(entry->second, weight);
    }
    return WeightAdjustmentHelper::Clamp(weight);
}

void WeightAdjustmentService::AddWeightAdjustments(const Online::WeightAdjustmentTable* table) {
    if (!table) return;
    for (const auto& [domain, names] : *table) {
        NameMap& target = _adjustments[domain];
        for (const auto& [name, adjustment] : names) {
            // Skipping leaves an earlier entry of the same name in force.
            if (!std::isfinite(adjustment.value)) {
                ClassLog().Warning("Ignored the weight adjustment of " + domain + "[" + name +
                                   "]: its value is not finite");
                continue;
            }
            target.insert_or_assign(name, adjustment);
        }
    }
}

void WeightAdjustmentService::RefillOn(Engine::EventView<> source,
                                       std::function<void(WeightAdjustmentService&)> refill) {
    // Must precede the next line, which moves refill into the subscription's callback.
    refill(*this);
    _sources.push_back(source.Subscribe([this, refill = std::move(refill)] { refill(*this); }));
}

void WeightAdjustmentService::Reflect(Engine::TypeBuilder<WeightAdjustmentService>& t) {
    t.Name("WeightAdjustmentService").Implements<IWeightAdjustmentService>();
}

} // namespace Vellgate::Economy
