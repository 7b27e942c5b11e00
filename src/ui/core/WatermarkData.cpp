/*
 * Exposes the watermark text to the reflection system under its own field name.
 */
#include "ui/core/WatermarkData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Core {

void WatermarkData::Reflect(Engine::TypeBuilder<WatermarkData>& t) {
    t.Name("WatermarkData").Field("watermarkText", &WatermarkData::watermarkText);
}

} // namespace Vellgate::UI::Core
