#pragma once
// A texture content gives as a picture: "_png" holds the image's PNG (or
// JPEG) bytes in Base64, so a matcap or a decal travels with the asset that
// names it and needs no file of its own. Loading reads only what the size
// needs (a PNG's header); the picture is decoded when a renderer first asks
// for its pixels, which headless never happens. A JPEG, whose size needs
// more than its header, is decoded at once.
//
// Fails: text that is not Base64, or bytes that are no PNG or JPEG, refuse
// the asset with InvalidDataError("_png: ..."), naming the file through the
// database. A PNG whose data turns out broken when it is drawn logs an
// error and shows transparent; Decode (the content check's) refuses it.

#include "engine/assets/ContentCheck.h"
#include "engine/render/Texture.h"

#include <string>
#include <vector>

namespace Engine {

class AssetDatabase;
template <class T>
class TypeBuilder;

class ImageTexture : public Texture {
public:
    ImageTexture();

    std::string _png;

    // Checks _png and takes the picture's size; the asset's load step.
    void Prepare();
    // Decodes _png into the pixels now; InvalidDataError as the load's.
    void Decode();
    // Decodes every ImageTexture of the content, for the content check: one
    // problem ("<file>: _png: ...") per picture that does not decode.
    static std::vector<ContentProblem> CheckPictures(AssetDatabase& database);

    static void Reflect(TypeBuilder<ImageTexture>& t);

protected:
    void DecodePending() override;
};

} // namespace Engine
