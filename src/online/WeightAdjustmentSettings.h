#pragma once
// The online settings' section of weight adjustments.

#include "online/WeightAdjustment.h"

namespace Vellgate::Online {

struct WeightAdjustmentSettings {
    WeightAdjustmentTable adjustments;

    static void Reflect(Engine::TypeBuilder<WeightAdjustmentSettings>& t);
};

} // namespace Vellgate::Online
