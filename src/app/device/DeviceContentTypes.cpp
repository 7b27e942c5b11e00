#include "app/device/DeviceContentTypes.h"

#include "app/device/CustomQualitySettingsData.h"
#include "app/device/SafeAreaData.h"
#include "app/device/SafeAreaHelper.h"
#include "engine/assets/ComponentFactory.h"

namespace Vellgate::App::Device {

void DeviceContentTypes::Register(Engine::TypeRegistry& registry, Engine::ComponentFactory& components) {
    registry.Register<DeviceSafeArea>();
    registry.Register<SafeAreaData>();
    registry.Register<CustomQualitySettings>();
    registry.Register<CustomQualitySettingsData>();
    components.Register<SafeAreaHelper>();
}

} // namespace Vellgate::App::Device
