#pragma once
// Data asset: a colour-grading lookup made from a few numbers instead of a
// painted texture: saturation and contrast about mid grey, then a tint.
// The strip (ColorGrading's layout, size slices) is built on first use and
// kept with the asset.

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <memory>
#include <string>

namespace Engine {
class Texture;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Rendering {

class GeneratedLookup {
public:
    explicit GeneratedLookup(std::string assetName = {});
    ~GeneratedLookup();

    std::string name;
    int _size = 16;
    float _saturation = 1.0f;
    float _contrast = 1.0f;
    // Per-channel factors (above 1 brightens).
    Engine::Vector3 _tint{1.0f, 1.0f, 1.0f};

    // The colour a pixel of colour c becomes.
    Engine::Color Map(Engine::Color c) const;
    const Engine::Texture* texture() const;

    static void Reflect(Engine::TypeBuilder<GeneratedLookup>& t);

private:
    mutable std::unique_ptr<Engine::Texture> _texture;
};

} // namespace Vellgate::Rendering
