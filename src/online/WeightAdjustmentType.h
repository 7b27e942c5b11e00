#pragma once
// How a downloaded weight adjustment changes a designer weight. Stored by name.

#include <cstdint>

namespace Vellgate::Online {

enum class WeightAdjustmentType : std::int32_t {
    Keep = 0,
    Replace = 1,
    Multiply = 2,
    Add = 3,
};

template <class Builder>
void ReflectWeightAdjustmentType(Builder& t) {
    t.Name("WeightAdjustmentType")
        .Value("Keep", WeightAdjustmentType::Keep)
        .Value("Replace", WeightAdjustmentType::Replace)
        .Value("Multiply", WeightAdjustmentType::Multiply)
        .Value("Add", WeightAdjustmentType::Add);
}

} // namespace Vellgate::Online
