#include "engine/render/ImageTexture.h"

#include "engine/base/Base64.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ImageConversion.h"

namespace Engine {

ImageTexture::ImageTexture() : Texture("Image", 1, 1) {}

void ImageTexture::Decode() {
    const auto bytes = Base64::TryDecode(_png);
    if (!bytes) throw InvalidDataError("_png: must be the image's bytes in Base64");
    if (!ImageConversion::LoadImage(*this, *bytes)) throw InvalidDataError("_png: not a PNG or JPEG image");
}

void ImageTexture::Reflect(TypeBuilder<ImageTexture>& t) {
    // The database made the asset itself (never a const object), so its
    // load check may finish it: the picture is decoded before anything
    // samples it, and bytes that do not decode refuse the load.
    t.Name("ImageTexture").Base<Texture>().Field("_png", &ImageTexture::_png).LoadCheck([](const ImageTexture& texture) {
        const_cast<ImageTexture&>(texture).Decode();
    });
}

} // namespace Engine
