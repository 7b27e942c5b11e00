#pragma once
// One downloaded change of a designer weight, and the settings' table of
// them: domain -> item name -> adjustment. The table is kept as the
// settings hold it; the weight adjustment service matches both levels
// ignoring case.

#include "engine/base/OrderedMap.h"
#include "online/WeightAdjustmentType.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

struct WeightAdjustment {
    WeightAdjustmentType type = WeightAdjustmentType::Keep;
    float value = 0.0f;

    static void Reflect(Engine::TypeBuilder<WeightAdjustment>& t);
};

using WeightAdjustmentTable = Engine::OrderedMap<std::string, Engine::OrderedMap<std::string, WeightAdjustment>>;

} // namespace Vellgate::Online
