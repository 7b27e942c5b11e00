#pragma once
// How an icon sits in a reward box: rotation (degrees), offset and scale.
// Carried by designer data; the reward views apply it.

#include "engine/base/Math.h"

namespace Vellgate::UI::Core {

struct IconTransform {
    float rotation = 0.0f;
    Engine::Vector2 offset{0.0f, 0.0f};
    float scale = 1.0f;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("IconTransform")
            .Field("rotation", &IconTransform::rotation)
            .Field("offset", &IconTransform::offset)
            .Field("scale", &IconTransform::scale);
    }
};

} // namespace Vellgate::UI::Core
