/*
 * Computes a colour grade from a few numbers and bakes it into a lookup texture on demand.
 * texture() passes Map to the engine as the function that fills the strip.
 */
#include "rendering/GeneratedLookup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace Vellgate::Rendering {

GeneratedLookup::GeneratedLookup(std::string assetName) : name(std::move(assetName)) {}

// Defined here because the unique_ptr needs the complete Texture type to delete it.
GeneratedLookup::~GeneratedLookup() = default;

Engine::Color GeneratedLookup::Map(Engine::Color c) const {
    const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    // With grey 0.5, saturation 0.5, contrast 2 and tint 1.1, a channel of 0.8 goes to 0.65, then
    // 0.8, then 0.88.
    auto channel = [&](float v, float tint) {
        const float saturated = grey + (v - grey) * _saturation;
        return std::clamp(((saturated - 0.5f) * _contrast + 0.5f) * tint, 0.0f, 1.0f);
    };
    return {channel(c.r, _tint.x), channel(c.g, _tint.y), channel(c.b, _tint.z), 1.0f};
}

const Engine::Texture* GeneratedLookup::texture() const {
    // Built once, so the fields must have their values before the first call; later changes do not
    // reach the kept texture.
    if (!_texture)
        _texture = Engine::ColorGrading::MakeLookup(name.empty() ? "GeneratedLookup" : name, std::max(2, _size),
                                                    [this](Engine::Color c) { return Map(c); });
    return _texture.get();
}

void GeneratedLookup::Reflect(Engine::TypeBuilder<GeneratedLookup>& t) {
    t.Name("GeneratedLookup")
        .Field("_size", &GeneratedLookup::_size)
        .Field("_saturation", &GeneratedLookup::_saturation)
        .Field("_contrast", &GeneratedLookup::_contrast)
        .Field("_tint", &GeneratedLookup::_tint);
}

} // namespace Vellgate::Rendering
