/*
 * Registers the adjustments under a single key, one level below the section that SettingsData
 * holds.
 */
#include "online/WeightAdjustmentSettings.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Online {

void WeightAdjustmentSettings::Reflect(Engine::TypeBuilder<WeightAdjustmentSettings>& t) {
    t.Name("WeightAdjustmentSettings").Field("adjustments", &WeightAdjustmentSettings::adjustments);
}

} // namespace Vellgate::Online
