#pragma once
// The safe area's top and bottom insets in canvas units.

namespace Vellgate::App::Device {

class ISafeAreaInsets {
public:
    virtual ~ISafeAreaInsets() = default;
    virtual int top() const = 0;
    virtual int bottom() const = 0;
};

} // namespace Vellgate::App::Device
