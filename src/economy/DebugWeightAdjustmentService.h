#pragma once
// Development builds only: an override layer in front of the real weight
// adjustment service, for trying weights on a device without a download.
// Overrides are kept in the storage item "debugWeightAdjustmentData" and
// matched ignoring case at both levels like the service's own table. When
// any override matches, its result is the answer and the real service is
// not asked. The composition root never binds it; a tool builds it.
//
// Fails: a stored item that cannot be read starts empty with a warning;
// override values that are not finite are ignored, as the service does.

#if defined(VG_DEVELOPMENT_BUILD)

#include "economy/CaseInsensitiveLess.h"
#include "economy/records/IWeightAdjustmentService.h"
#include "online/WeightAdjustment.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Vellgate::Persistence::Storage {
class IStorage;
}

namespace Vellgate::Economy {

class DebugWeightAdjustmentService final : public IWeightAdjustmentService {
public:
    static constexpr const char* StorageName = "debugWeightAdjustmentData";

    DebugWeightAdjustmentService(std::shared_ptr<Persistence::Storage::IStorage> storage,
                                 std::shared_ptr<IWeightAdjustmentService> theRealService);

    float AdjustWeight(std::span<const std::string> domains, std::string_view name, float weight) override;

    void OverrideWeightAdjustment(const std::string& domain, const std::string& id, Online::WeightAdjustmentType type,
                                  float value);
    void RemoveWeightAdjustmentOverride(const std::string& domain, const std::string& id);
    void RemoveWeightAdjustmentOverrides(const std::string& domain);
    std::optional<Online::WeightAdjustment> GetWeightAdjustmentOverride(const std::string& domain,
                                                                        const std::string& id) const;
    std::vector<std::tuple<std::string, std::string, Online::WeightAdjustment>> GetWeightAdjustmentOverrides() const;
    // Deletes the storage item when no override is left.
    void Save();
    // Clears the overrides in memory only.
    void Reset() { _overrides.clear(); }

private:
    using NameMap = std::map<std::string, Online::WeightAdjustment, CaseInsensitiveLess>;
    void LogOverrides(std::string_view context) const;

    std::shared_ptr<Persistence::Storage::IStorage> _storage;
    std::shared_ptr<IWeightAdjustmentService> _service;
    std::map<std::string, NameMap, CaseInsensitiveLess> _overrides;
};

} // namespace Vellgate::Economy

#endif
