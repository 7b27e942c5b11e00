#pragma once
// One coordinate of a canvas element's anchored position, keeping the
// other. Nothing here throws.

namespace Engine {
class RectTransform;
}

namespace Vellgate::Core::Util {

class RectTransformExtensions {
public:
    static void SetAnchorPosX(Engine::RectTransform& rt, float posX);
    static void SetAnchorPosy(Engine::RectTransform& rt, float posY);
};

} // namespace Vellgate::Core::Util
