#pragma once
// The track textures of a release, kept for the designers' assets; nothing
// in the game reads them. Named by asset path like every sprite.

#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Vellgate::Level::Art {

struct TrackTextures {
    std::string _textureCobbleUnderground;
    std::string _textureParkAsphalt;

    const std::string& textureCobbleUnderground() const { return _textureCobbleUnderground; }
    const std::string& textureParkAsphalt() const { return _textureParkAsphalt; }

    static void Reflect(Engine::TypeBuilder<TrackTextures>& t) {
        t.Name("TrackTextures")
            .Field("_textureCobbleUnderground", &TrackTextures::_textureCobbleUnderground)
            .Field("_textureParkAsphalt", &TrackTextures::_textureParkAsphalt);
    }
};

} // namespace Vellgate::Level::Art
