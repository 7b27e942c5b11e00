#pragma once
// Colour grading on a camera's object: after the camera has drawn, the
// back end maps every pixel of its viewport through the lookup texture,
// blended toward the blend lookup by blendAmount (0..1). A lookup is a
// strip of size slices, size x size pixels each (width size^2, height
// size): the slice is blue, x within it red, y green. Grading applies
// while the component is enabled and has a lookup.
//
// MakeLookup builds such a strip from a colour mapping (Identity: none).

#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class Texture;

class ColorGrading : public Behaviour {
public:
    const Texture* lookupTexture = nullptr;
    const Texture* blendTexture = nullptr;
    float blendAmount = 0.0f;

    bool grades() const { return lookupTexture != nullptr && enabled(); }

    static std::unique_ptr<Texture> MakeLookup(std::string name, int size, const std::function<Color(Color)>& map);
    static std::unique_ptr<Texture> Identity(int size = 16);
};

} // namespace Engine
