#pragma once
// One vertex of a canvas graphic's mesh: position, normal, tangent, 8-bit
// colour and four texture-coordinate sets. Colours computed in floats are
// stored through Color32(Color): each channel clamped to 0..1 and scaled to
// 0..255.

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace Engine {

struct UIVertex {
    Vector3 position{0.0f};
    Vector3 normal{0.0f};
    Vector4 tangent{0.0f};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0{0.0f};
    Vector4 uv1{0.0f};
    Vector4 uv2{0.0f};
    Vector4 uv3{0.0f};

    // Every field zero (a transparent black colour), as a generated vertex
    // starts.
    static UIVertex Zero() {
        UIVertex v;
        v.color = Color32(0, 0, 0, 0);
        return v;
    }
};

} // namespace Engine
