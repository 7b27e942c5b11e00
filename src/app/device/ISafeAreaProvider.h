#pragma once
// Where the safe area comes from: the rectangle in screen pixels.

#include "engine/base/Rect.h"

namespace Vellgate::App::Device {

class ISafeAreaProvider {
public:
    virtual ~ISafeAreaProvider() = default;
    virtual Engine::Rect safeArea() const = 0;
};

} // namespace Vellgate::App::Device
