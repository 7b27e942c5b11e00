/*
 * Registers the core module's reflected types with the given registry in one call. LogData adds
 * its types through its own RegisterTypes, the rest are registered one by one here, so a new
 * reflected core type needs a line as well.
 */
#include "core/CoreTypes.h"

#include "core/camera/CameraSettings.h"
#include "core/camera/CameraTransformData.h"
#include "core/logging/LogData.h"
#include "core/pools/PoolData.h"
#include "core/timing/MainThreadDispatcher.h"
#include "core/util/Range.h"
#include "core/values/BreadcrumbOverride.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Core {

void RegisterCoreTypes(Engine::TypeRegistry& registry) {
    Logging::LogData::RegisterTypes(registry);
    registry.Register<Timing::MainThreadDispatcher>();
    registry.Register<Util::Range>();
    registry.Register<Pools::PoolData>();
    registry.Register<Camera::CameraSettings>();
    registry.Register<Camera::CameraTransformData>();
    registry.Register<Values::BreadcrumbOverride>();
}

} // namespace Vellgate::Core
