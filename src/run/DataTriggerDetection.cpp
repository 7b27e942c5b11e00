/*
 * Registers the marker component's name with the reflection builder, nothing else.
 */
#include "run/DataTriggerDetection.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Run {

void DataTriggerDetection::Reflect(Engine::TypeBuilder<DataTriggerDetection>& t) { t.Name("DataTriggerDetection"); }

} // namespace Vellgate::Run
