#include "engine/render/ImageTexture.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/base/Base64.h"
#include "engine/base/Errors.h"
#include "engine/loop/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ImageConversion.h"

#include <vector>

namespace Engine {

ImageTexture::ImageTexture() : Texture("Image", 1, 1) {}

namespace {

std::vector<std::uint8_t> Bytes(const std::string& png) {
    auto bytes = Base64::TryDecode(png);
    if (!bytes) throw InvalidDataError("_png: must be the image's bytes in Base64");
    return std::move(*bytes);
}

} // namespace

void ImageTexture::Prepare() {
    int width = 0, height = 0;
    if (!ImageConversion::ReadSize(Bytes(_png), width, height)) throw InvalidDataError("_png: not a PNG or JPEG image");
    DeferPixels(width, height);
}

void ImageTexture::Decode() {
    if (!ImageConversion::LoadImage(*this, Bytes(_png))) throw InvalidDataError("_png: not a PNG or JPEG image");
}

void ImageTexture::DecodePending() {
    try {
        Decode();
    } catch (const InvalidDataError& error) {
        Console::LogError(name() + ": " + error.message());
        AllocatePixels();
    }
}

std::vector<ContentProblem> ImageTexture::CheckPictures(AssetDatabase& database) {
    std::vector<ContentProblem> problems;
    for (const std::string& path : ContentCheck::AssetPathsOfType(database, "ImageTexture")) {
        const std::string file = database.FileFor(path).generic_string();
        try {
            database.Load<ImageTexture>(path)->Decode();
        } catch (const std::exception& error) {
            problems.push_back({file, file + ": " + error.what()});
        }
    }
    return problems;
}

void ImageTexture::Reflect(TypeBuilder<ImageTexture>& t) {
    // The database made the asset itself (never a const object), so its
    // load check may finish it: the picture's size is read and its bytes
    // checked before anything looks at it, and bytes that are no picture
    // refuse the load; the pixels wait for a renderer.
    t.Name("ImageTexture")
        .Base<Texture>()
        .Field("_png", &ImageTexture::_png)
        .LoadCheck([](const ImageTexture& texture) { const_cast<ImageTexture&>(texture).Prepare(); });
}

} // namespace Engine
