// Textures and materials written in content: a picture decoded once the
// asset is loaded, a material with its shader and colour applied, and
// broken data refused with the file and the field named, loading nothing.

#include "engine/assets/AssetDatabase.h"
#include "engine/base/Base64.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/ContentMaterial.h"
#include "engine/render/ImageTexture.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContentTypes.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A 2 x 1 PNG: red on the left, half-transparent green on the right.
constexpr const char* TwoPixelPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAYAAAD0In+KAAAAD0lEQVR42mP4z8DwHwgbABB5A37EGHKQAAAAAElFTkSuQmCC";

// Each test writes its own JSON files into a temporary folder and loads them through a database
// rooted there. Assets are named by their path without the extension, so Write("Two", ...) is
// loaded as "Looks/Two".
class RenderContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        root = fs::temp_directory_path() / ("vg-render-content-" + std::to_string(::getpid()));
        fs::create_directories(root / "Looks");
        database = std::make_unique<Engine::AssetDatabase>(root.string(), &registry);
        // The content types have to be registered before the first load, since the files name them
        // in their "type" entry. The call also needs the database's component list, so the
        // database is created first.
        Engine::RenderContentTypes::Register(registry, database->components());
    }
    void TearDown() override {
        // The database is closed before the files under it are deleted.
        database.reset();
        fs::remove_all(root);
    }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and can be loaded right after.
        std::ofstream(root / "Looks" / (name + ".json")) << text;
    }
    // Gives the message of the refusal, or "loaded" when nothing was thrown. An exception of
    // another type is not caught here and fails the test.
    std::string Refusal(const std::string& path) {
        try {
            database->Load<Engine::Texture>(path);
        } catch (const Engine::InvalidDataError& e) {
            return e.what();
        }
        return "loaded";
    }

    fs::path root;
    Engine::TypeRegistry registry;
    // Declared after the registry, whose address it holds, so it is also destroyed before it.
    std::unique_ptr<Engine::AssetDatabase> database;
};

// The size comes with the load; the picture when something asks for its
// pixels (a renderer drawing it), and only then.
TEST_F(RenderContentTest, ATexturesSizeIsReadWhenItLoadsAndItsPictureWhenItIsDrawn) {
    Write("Two", std::string(R"({"type": "ImageTexture", "fields": {"_png": ")") + TwoPixelPng + "\"}}");
    const std::shared_ptr<Engine::Texture> texture = database->Load<Engine::Texture>("Looks/Two");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 1);
    // Has to be read before pixels(), because the first call to that decodes the picture and
    // raises the version.
    const std::uint64_t loaded = texture->version();
    // Four bytes per pixel in the order red, green, blue, alpha, from left to right.
    EXPECT_EQ(texture->pixels(), (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 128}));
    EXPECT_GT(texture->version(), loaded) << "decoded on the first ask, so an uploaded copy is renewed";
    EXPECT_EQ(database->Load<Engine::Texture>("Looks/Two"), texture) << "one texture for every reference";

    // A picture whose header reads but whose data does not decode loads,
    // shows transparent where it is drawn, and is refused by the check.
    std::vector<std::uint8_t> broken = *Engine::Base64::TryDecode(TwoPixelPng);
    // A PNG starts with an 8-byte signature and a 25-byte header chunk, and the next chunk's
    // length and type take 8 more, so writing from offset 41 leaves the size readable. The last 12
    // bytes are the closing chunk and stay too.
    for (std::size_t i = 41; i < broken.size() - 12; ++i)
        broken[i] = 0xFF;
    Write("Broken",
          std::string(R"({"type": "ImageTexture", "fields": {"_png": ")") + Engine::Base64::Encode(broken) + "\"}}");
    const std::shared_ptr<Engine::Texture> drawn = database->Load<Engine::Texture>("Looks/Broken");
    // The size still comes from the header, so the result is 2 x 1 pixels of 4 zero bytes and not
    // an empty buffer.
    EXPECT_EQ(drawn->pixels(), std::vector<std::uint8_t>(2 * 1 * 4, 0));
    const auto problems = Engine::ImageTexture::CheckPictures(*database);
    // Two.json lies in the same folder and is intact, so only the broken file may be reported.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].message.find("Broken.json: _png: not a PNG or JPEG image"), std::string::npos)
        << problems[0].message;
}

TEST_F(RenderContentTest, APictureThatDoesNotDecodeIsRefusedNamingTheFileAndField) {
    // Correct Base64 of bytes that are no picture, so decoding the text succeeds and the image
    // check has to refuse it. The "%%%%" case below fails one step earlier, as % is not a Base64
    // character.
    const std::string notAnImage = Engine::Base64::Encode(std::vector<std::uint8_t>{'n', 'o', 't', ' ', 'p', 'n', 'g'});
    struct Case {
        const char* name;
        std::string png;
        const char* message;
    };
    for (const Case& c : {Case{"Text", notAnImage, "_png: not a PNG or JPEG image"},
                          Case{"Garbled", "%%%%", "_png: must be the image's bytes in Base64"},
                          Case{"Empty", "", "_png: not a PNG or JPEG image"}}) {
        Write(c.name, std::string(R"({"type": "ImageTexture", "fields": {"_png": ")") + c.png + "\"}}");
        // This is the first load of the asset; the one at the end of the loop is the second and
        // has to be refused again.
        const std::string refusal = Refusal(std::string("Looks/") + c.name);
        EXPECT_NE(refusal.find(std::string(c.name) + ".json"), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.message), std::string::npos) << refusal;
        EXPECT_THROW(database->Load<Engine::Texture>(std::string("Looks/") + c.name), Engine::InvalidDataError)
            << "a refused asset is not left in the cache";
    }
}

TEST_F(RenderContentTest, AMaterialTakesItsShaderColourAndQueue) {
    Write(
        "Suit",
        R"({"type": "ContentMaterial", "fields": {"_shader": "Unlit", "_color": "#268CF2FF", "_renderQueue": 2450}})");
    Write("Plain", R"({"type": "ContentMaterial", "fields": {}})");
    Write("NoShader", R"({"type": "ContentMaterial", "fields": {"_shader": ""}})");
    const std::shared_ptr<Engine::Material> suit = database->Load<Engine::Material>("Looks/Suit");
    EXPECT_EQ(suit->shader(), "Unlit");
    EXPECT_EQ(suit->renderQueue(), 2450);
    // The colour is written as red, green, blue, alpha in hex: F2 is 242 for blue, and 26 is 38
    // for the red checked on the copy.
    EXPECT_NEAR(suit->color().b, 242.0f / 255.0f, 1e-5f);
    // A copy (a renderer's own, a tint's) keeps the look.
    const Engine::Material copy(*suit);
    EXPECT_NEAR(copy.color().r, 38.0f / 255.0f, 1e-5f);
    // With no fields in the file the material keeps its defaults for shader and queue.
    const std::shared_ptr<Engine::Material> plain = database->Load<Engine::Material>("Looks/Plain");
    EXPECT_EQ(plain->shader(), "Standard");
    EXPECT_EQ(plain->renderQueue(), Engine::Material::GeometryQueue);
    try {
        database->Load<Engine::Material>("Looks/NoShader");
        // Reached only if the load did not throw. The try block is used instead of EXPECT_THROW
        // because the message is checked as well.
        ADD_FAILURE() << "an empty shader loads";
    } catch (const Engine::InvalidDataError& e) {
        EXPECT_NE(std::string(e.what()).find("NoShader.json: _shader: must name a shader"), std::string::npos)
            << e.what();
    }
}

} // namespace
