#include "debug/FpsBenchmarkManager.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Debug {

void FpsBenchmarkManager::Reflect(Engine::TypeBuilder<FpsBenchmarkManager>& t) { t.Name("FpsBenchmarkManager"); }

} // namespace Vellgate::Debug
