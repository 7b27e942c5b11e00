#pragma once
// The per-device safe-area table, for devices that report the whole screen
// as safe although they have a notch.

#include "app/device/DeviceSafeArea.h"

#include <string_view>
#include <vector>

namespace Vellgate::App::Device {

class SafeAreaData {
public:
    std::vector<DeviceSafeArea> _safeAreas;

    // The first entry whose name equals deviceName exactly (case-sensitive).
    bool TryGetSafeAreaForDevice(std::string_view deviceName, DeviceSafeArea& entry) const;

    static void Reflect(Engine::TypeBuilder<SafeAreaData>& t);
};

} // namespace Vellgate::App::Device
