#pragma once
// The platform family the build runs on, where quality defaults differ.
// The composition root passes the build's own.

namespace Vellgate::App::Device {

enum class DevicePlatform {
    Other,
    IOS,
    Android,
};

} // namespace Vellgate::App::Device
