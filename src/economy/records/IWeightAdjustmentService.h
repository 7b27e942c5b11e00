#pragma once
// Downloaded retuning of designer weights: the weight of the item called
// name, adjusted by every listed domain that has an entry for it, in the
// order given. The answer is never below 0.

#include <span>
#include <string>
#include <string_view>

namespace Vellgate::Economy {

class IWeightAdjustmentService {
public:
    virtual ~IWeightAdjustmentService() = default;
    virtual float AdjustWeight(std::span<const std::string> domains, std::string_view name, float weight) = 0;
};

} // namespace Vellgate::Economy
