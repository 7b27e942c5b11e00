#pragma once
// Data asset: where a camera state puts the camera relative to the runner.
// Least form: the camera issue adds the placement fields.

#include <string>

namespace Vellgate::Run::Camera {

struct CameraTransformData {
    std::string name;
};

} // namespace Vellgate::Run::Camera
