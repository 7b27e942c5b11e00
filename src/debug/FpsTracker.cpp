#include "debug/FpsTracker.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Debug {

void FpsTracker::Reflect(Engine::TypeBuilder<FpsTracker>& t) { t.Name("FpsTracker"); }

} // namespace Vellgate::Debug
