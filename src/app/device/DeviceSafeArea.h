#pragma once
// One device of the safe-area table: the model name the platform reports,
// the screen size the entry was measured on, and the portrait safe area in
// those pixels (origin bottom left).

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Vellgate::App::Device {

struct DeviceSafeArea {
    std::string _deviceName;
    Engine::Vector2 _referenceResolution{0.0f, 0.0f};
    Engine::Rect _safeArea;

    static void Reflect(Engine::TypeBuilder<DeviceSafeArea>& t);
};

} // namespace Vellgate::App::Device
