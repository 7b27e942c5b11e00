#include "core/CoreTypes.h"

#include "core/logging/LogData.h"
#include "core/pools/PoolData.h"
#include "core/timing/MainThreadDispatcher.h"
#include "core/util/Range.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Core {

void RegisterCoreTypes(Engine::TypeRegistry& registry) {
    Logging::LogData::RegisterTypes(registry);
    registry.Register<Timing::MainThreadDispatcher>();
    registry.Register<Util::Range>();
    registry.Register<Pools::PoolData>();
}

} // namespace Vellgate::Core
