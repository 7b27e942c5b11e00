#pragma once
// The weight adjustment service: one merged table of downloaded
// adjustments, matched ignoring case at both levels. The composition root
// refills it from the online settings when it is first resolved and after
// every download (RefillOn): cleared, then the weight-adjustment section,
// then the ad-space section, which wins for the same domain and name.
//
// Fails: an adjustment whose value is not finite is ignored with a warning
// when it is added, so one bad download entry cannot zero or poison a
// weight.

#include "economy/CaseInsensitiveLess.h"
#include "economy/records/IWeightAdjustmentService.h"
#include "engine/base/Event.h"
#include "online/WeightAdjustment.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {

class WeightAdjustmentService final : public IWeightAdjustmentService {
public:
    using NameMap = std::map<std::string, Online::WeightAdjustment, CaseInsensitiveLess>;
    using Table = std::map<std::string, NameMap, CaseInsensitiveLess>;

    WeightAdjustmentService() = default;
    WeightAdjustmentService(const WeightAdjustmentService&) = delete;
    WeightAdjustmentService& operator=(const WeightAdjustmentService&) = delete;

    float AdjustWeight(std::span<const std::string> domains, std::string_view name, float weight) override;

    void Clear() { _adjustments.clear(); }
    // Nothing for a null table; entries replace those of the same domain and name.
    void AddWeightAdjustments(const Online::WeightAdjustmentTable* table);
    // Runs refill now and again each time source is raised, for the
    // service's life.
    void RefillOn(Engine::EventView<> source, std::function<void(WeightAdjustmentService&)> refill);

    const Table& adjustments() const { return _adjustments; }

    static void Reflect(Engine::TypeBuilder<WeightAdjustmentService>& t);

private:
    Table _adjustments;
    std::vector<Engine::Subscription> _sources;
};

} // namespace Vellgate::Economy
