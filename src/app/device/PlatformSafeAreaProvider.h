#pragma once
// The safe area the platform reports (Engine::Screen), read at every access.

#include "app/device/ISafeAreaProvider.h"

namespace Vellgate::App::Device {

class PlatformSafeAreaProvider final : public ISafeAreaProvider {
public:
    Engine::Rect safeArea() const override;
};

} // namespace Vellgate::App::Device
