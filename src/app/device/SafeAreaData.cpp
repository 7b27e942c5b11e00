/*
 * Finds a device's safe area by a linear search of the table and names the fields of both types
 * for reflection.
 */
#include "app/device/SafeAreaData.h"

namespace Vellgate::App::Device {

void DeviceSafeArea::Reflect(Engine::TypeBuilder<DeviceSafeArea>& t) {
    t.Name("DeviceSafeArea")
        .Field("_deviceName", &DeviceSafeArea::_deviceName)
        .Field("_referenceResolution", &DeviceSafeArea::_referenceResolution)
        .Field("_safeArea", &DeviceSafeArea::_safeArea);
}

// Of two entries with the same name the earlier wins. On a miss entry is left untouched, so test
// the result first.
bool SafeAreaData::TryGetSafeAreaForDevice(std::string_view deviceName, DeviceSafeArea& entry) const {
    for (const DeviceSafeArea& e : _safeAreas) {
        if (e._deviceName == deviceName) {
            entry = e;
            return true;
        }
    }
    return false;
}

void SafeAreaData::Reflect(Engine::TypeBuilder<SafeAreaData>& t) {
    t.Name("SafeAreaData").Field("_safeAreas", &SafeAreaData::_safeAreas);
}

} // namespace Vellgate::App::Device
