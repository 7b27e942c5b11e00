#pragma once
// One colour grading: the lookup blended towards (targetLut), the one
// blended from (sourceLut, may be none) and how far (lutBlend, 0..1).

namespace Engine {
class Texture;
}

namespace Vellgate::Rendering {

struct ColorCorrectionSettings {
    const Engine::Texture* targetLut = nullptr;
    const Engine::Texture* sourceLut = nullptr;
    float lutBlend = 0.0f;

    bool operator==(const ColorCorrectionSettings&) const = default;
};

} // namespace Vellgate::Rendering
