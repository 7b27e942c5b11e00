#pragma once
// A texture content gives as a picture: "_png" holds the image's PNG (or
// JPEG) bytes in Base64, decoded once the asset is loaded, so a matcap or a
// decal travels with the asset that names it and needs no file of its own.
//
// Fails: bytes that are not Base64 or do not decode refuse the asset with
// InvalidDataError("_png: ..."), naming the file through the database.

#include "engine/render/Texture.h"

#include <string>

namespace Engine {

template <class T>
class TypeBuilder;

class ImageTexture : public Texture {
public:
    ImageTexture();

    std::string _png;

    // Decodes _png into the pixels; the asset's load step.
    void Decode();

    static void Reflect(TypeBuilder<ImageTexture>& t);
};

} // namespace Engine
