#pragma once
// Data asset: a camera placement (targetSettings) and the seconds a
// transition into it takes (duration). A new asset holds field of view 68,
// offset (0, 3.3, -3.3), rotation (21.5, 0, 0) and duration 1, follows the
// runner and adapts to the game speed, with the three set flags off.

#include "core/camera/CameraSettings.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Core::Camera {

struct CameraTransformData {
    explicit CameraTransformData(std::string assetName = {}) : name(std::move(assetName)) {
        targetSettings.fov = 68.0f;
        targetSettings.offset = Engine::Vector3(0.0f, 3.3f, -3.3f);
        targetSettings.rotation = Engine::Vector3(21.5f, 0.0f, 0.0f);
    }

    std::string name;
    CameraSettings targetSettings;
    float duration = 1.0f;

    static void Reflect(Engine::TypeBuilder<CameraTransformData>& t);
};

} // namespace Vellgate::Core::Camera
