// Gradient mapping, weighted random textures, texture mirroring, time
// offsets and the custom light direction.
#include "RenderingTestSupport.h"
#include "economy/records/IWeightAdjustmentService.h"
#include "engine/base/Random.h"
#include "engine/base/VectorUtil.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/art/UpdateSpecificGradientData.h"
#include "rendering/CustomDirectionalLight.h"
#include "rendering/GradientMapper.h"
#include "rendering/GradientMappingPresetCollection.h"
#include "rendering/RandomizeTextureOffset.h"
#include "rendering/Texture2DAtlas.h"
#include "rendering/WeightedRandomTexture.h"
#include "rendering/cameras/MaterialTimeOffset.h"

#include <map>

using namespace Vellgate::Rendering;
using Engine::Shader;

namespace {

// Checks components that change how a renderer looks by reading back what they wrote to property
// blocks, materials and shader globals. The fixture holds one atlas and one collection of five
// presets, which the gradient tests share by pointer. Renderer gives a test an object with its own
// shared material, and the component under test is then wired by hand and triggered by activation,
// by a direct call or by a frame. Type-wide providers set by a test stay in place until TearDown
// resets them, so they cannot reach the next test.
class MaterialsTest : public Testing::WorldLookTest {
protected:
    void SetUp() override {
        WorldLookTest::SetUp();
        // Seeded so that the random picks counted below are the same in each run.
        Engine::Random::ResetShared(1234);
        atlas._textureCount = 9;
        collection._textureAtlas = &atlas;
        // Preset i holds the gradients i, i + 1 and i + 2, so the first gradient read back from a
        // renderer tells which preset was applied.
        for (int i = 0; i < 5; ++i)
            collection._mappingPresets.push_back({"p" + std::to_string(i), i, i + 1, i + 2});
    }
    // The providers may point at locals of the finished test, so they are dropped before the base
    // tears down.
    void TearDown() override {
        GradientMapper::ResetTypeForTests();
        WeightedRandomTexture::ResetTypeForTests();
        WorldLookTest::TearDown();
    }
    Engine::MeshRenderer* Renderer(const char* name) {
        auto* r = Engine::SceneObject::Create(name)->AddComponent<Engine::MeshRenderer>();
        r->setSharedMaterial(std::make_shared<Engine::Material>("Vehicle", name));
        return r;
    }
    float BlockFloat(const Engine::MeshRenderer* r, const char* property) const {
        return r->propertyBlock().GetFloat(Shader::PropertyToID(property));
    }

    Texture2DAtlas atlas{"Atlas"};
    GradientMappingPresetCollection collection{"Vehicles"};
};

} // namespace

TEST_F(MaterialsTest, APresetWritesItsThreeGradientsAndTheAtlasCountKeepingTheBlock) {
    Engine::MeshRenderer* body = Renderer("Body");
    // A value the mapper knows nothing about, set beforehand: it survives only if the mapper adds
    // to the existing block and does not replace it.
    Engine::MaterialPropertyBlock block;
    block.SetFloat(Shader::PropertyToID("_Dirt"), 0.5f);
    body->SetPropertyBlock(block);
    Engine::SceneObject* object = Engine::SceneObject::Create("Car");
    // Inactive while the fields are filled in, because enabling is what applies the preset here.
    object->SetActive(false);
    auto* mapper = object->AddComponent<GradientMapper>();
    // Makes the mapper use its own collection and legal presets, not those of the release data.
    mapper->_useUpdateSpecificGradients = false;
    mapper->_presetCollection = &collection;
    mapper->_targets = {body};
    mapper->_legalPresets = {3};
    object->SetActive(true); // a random legal preset when enabled: the only one, 3
    EXPECT_FLOAT_EQ(BlockFloat(body, GradientMapper::TextureAProperty), 3.0f);
    EXPECT_FLOAT_EQ(BlockFloat(body, GradientMapper::TextureBProperty), 4.0f);
    EXPECT_FLOAT_EQ(BlockFloat(body, GradientMapper::TextureCProperty), 5.0f);
    EXPECT_FLOAT_EQ(BlockFloat(body, GradientMapper::TextureCountProperty), 9.0f);
    EXPECT_FLOAT_EQ(BlockFloat(body, "_Dirt"), 0.5f);
}

TEST_F(MaterialsTest, AnIndexOutsideTheCollectionLogsAndChangesNothing) {
    Engine::MeshRenderer* body = Renderer("Body");
    auto* mapper = Engine::SceneObject::Create("Car")->AddComponent<GradientMapper>();
    mapper->_useUpdateSpecificGradients = false;
    mapper->_presetCollection = &collection;
    mapper->_targets = {body};
    // The argument of ApplyPreset counts within this list: entry 0 is preset 7, which the
    // collection of five does not have.
    mapper->_legalPresets = {7};
    mapper->ApplyPreset(0);
    // The index is refused before anything is written, so the renderer does not even gain an empty
    // block.
    EXPECT_FALSE(body->HasPropertyBlock());
    EXPECT_NE(std::find(logged.begin(), logged.end(),
                        "Trying to get a gradient mapping at index 7, but there are only 5 mappings available"),
              logged.end());
}

TEST_F(MaterialsTest, ReleasePresetsComeFromTheGroupAndAMissingGroupAppliesNothing) {
    Vellgate::Level::Art::UpdateSpecificGradientData release;
    release._presetCollection = &collection;
    // Each group names its allowed presets by their index in the collection: one for the taxis,
    // two for the buses.
    release._gradientGroups = {{"Taxis", {4}}, {"Buses", {0, 1}}};
    // Captures a local by reference, which is good only until this test ends; TearDown removes the
    // provider.
    GradientMapper::InitializeType([&release] { return &release; });
    Engine::MeshRenderer* body = Renderer("Body");
    auto* mapper = Engine::SceneObject::Create("Taxi")->AddComponent<GradientMapper>();
    mapper->_targets = {body};
    // No group was set, so the first one is used; its single entry makes the random pick certain
    // to be preset 4.
    mapper->ApplyRandomPreset();
    EXPECT_FLOAT_EQ(BlockFloat(body, GradientMapper::TextureAProperty), 4.0f);
    mapper->_gradientGroup = 1;
    // Entry 1 of the buses is preset 1, whose first gradient is 1.
    mapper->ApplyPreset(1);
    EXPECT_FLOAT_EQ(BlockFloat(body, GradientMapper::TextureAProperty), 1.0f);
    // There is no group 6, so the next call must leave the values of the previous preset standing.
    mapper->_gradientGroup = 6;
    mapper->ApplyRandomPreset();
    EXPECT_FLOAT_EQ(BlockFloat(body, GradientMapper::TextureAProperty), 1.0f);
    EXPECT_EQ(mapper->GetGradientGroupNames(), (std::vector<std::pair<int, std::string>>{{0, "Taxis"}, {1, "Buses"}}));
}

namespace {

// Stands in for the economy's weight service: it switches off the texture named B, passes other
// weights through unchanged and remembers the domains it was asked about.
class ZeroForB : public Vellgate::Economy::IWeightAdjustmentService {
public:
    float AdjustWeight(std::span<const std::string> domains, std::string_view name, float weight) override {
        // The span is only a view, so the strings are copied to be compared after the call.
        seenDomains.assign(domains.begin(), domains.end());
        return name == "B" ? 0.0f : weight;
    }
    std::vector<std::string> seenDomains;
};

} // namespace

TEST_F(MaterialsTest, WeightedTexturesPickByWeightAndTheServiceCanRetuneThem) {
    const Engine::Texture a("A", 1, 1), b("B", 1, 1);
    const int mainTexture = Shader::PropertyToID("_MainTex");
    Engine::MeshRenderer* renderer = Renderer("Sign");
    auto* random = renderer->sceneObject()->AddComponent<WeightedRandomTexture>();
    random->_domains = {"signs"};
    // B weighs three times as much as A, so about 3000 of the 4000 picks below should be B and
    // 1000 A.
    random->_textures = {{"A", 1.0f, &a, {}}, {"B", 3.0f, &b, {}}};
    std::map<std::string, int> picks;
    for (int i = 0; i < 4000; ++i) {
        random->ApplyRandomTexture();
        // Read through material(), the renderer's own copy, which is where the pick is written.
        ++picks[renderer->material()->GetTexture(mainTexture)->name()];
    }
    EXPECT_NEAR(static_cast<double>(picks["B"]) / picks["A"], 3.0, 0.3);
    EXPECT_FALSE(renderer->sharedMaterial()->HasProperty(mainTexture)); // only the own copy changes

    auto service = std::make_shared<ZeroForB>();
    WeightedRandomTexture::InitializeType([service] { return service; });
    // With B at weight 0 each pick has to be A. At the base weights 200 picks of A in a row would
    // be practically impossible, so this shows that the service was asked.
    for (int i = 0; i < 200; ++i) {
        random->ApplyRandomTexture();
        EXPECT_EQ(renderer->material()->GetTexture(mainTexture), &a);
    }
    EXPECT_EQ(service->seenDomains, std::vector<std::string>{"signs"});
    // The adjusted weight is kept beside the base weight, so an adjustment can be undone without
    // having changed the configured value.
    EXPECT_FLOAT_EQ(random->_textures[1].weight(), 0.0f);
    EXPECT_FLOAT_EQ(random->_textures[1].baseWeight(), 3.0f);
    WeightedRandomTexture::InitializeType(nullptr); // without a provider the base weights apply again
    // Asked for directly, since removing the provider does not itself touch the weights already
    // adjusted.
    random->AdjustWeights();
    EXPECT_FLOAT_EQ(random->_textures[1].weight(), 3.0f);
}

TEST_F(MaterialsTest, MirroringUsesOnlyPlusOrMinusOneAndTimeOffsetsScaleTheMultipliers) {
    Engine::MeshRenderer* renderer = Renderer("Billboard");
    std::map<std::pair<float, float>, int> seen;
    // A new object each round, because the offset is drawn when the component wakes; they share
    // one renderer, whose block holds the latest draw.
    for (int i = 0; i < 200; ++i) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Mirror");
        object->SetActive(false);
        object->AddComponent<RandomizeTextureOffset>()->_renderer = renderer;
        object->SetActive(true); // wakes
        const Engine::Vector4 offset = renderer->propertyBlock().GetVector(Shader::PropertyToID("_MainTexOffset"));
        EXPECT_EQ(std::fabs(offset.x), 1.0f);
        EXPECT_EQ(std::fabs(offset.y), 1.0f);
        ++seen[{offset.x, offset.y}];
    }
    // Two signs on two axes make four combinations, and each must turn up, so the axes are drawn
    // independently enough to differ.
    EXPECT_EQ(seen.size(), 4u);

    auto* time = renderer->sceneObject()->AddComponent<MaterialTimeOffset>();
    time->_renderer = renderer;
    // Equal bounds pin the random time to 2, which gives fixed numbers to compare.
    time->_randomMin = 2.0f;
    time->_randomMax = 2.0f;
    time->RandomizeTime();
    const Engine::Vector4 offset = renderer->material()->GetVector(Shader::PropertyToID("_TimeOffset"));
    // The time of 2 is multiplied by 1/20, 1, 2 and 3, the same layout as Unity's built-in _Time
    // vector.
    EXPECT_FLOAT_EQ(offset.x, 0.1f);
    EXPECT_FLOAT_EQ(offset.y, 2.0f);
    EXPECT_FLOAT_EQ(offset.z, 4.0f);
    EXPECT_FLOAT_EQ(offset.w, 6.0f);
}

TEST_F(MaterialsTest, TheLightPublishesItsForwardEveryFrame) {
    Engine::SceneObject* light = Engine::SceneObject::Create("Sun");
    light->AddComponent<CustomDirectionalLight>();
    // A quarter turn about x points the forward axis straight down, hence y = -1 below.
    light->transform()->setRotation(Engine::Euler(90.0f, 0.0f, 0.0f));
    runtime->RunFrame();
    Engine::Vector4 d = Shader::GetGlobalVector(CustomDirectionalLight::LightDirection());
    EXPECT_NEAR(d.y, -1.0f, 1e-5f);
    EXPECT_EQ(d.w, 0.0f);
    // Turned back after the first publish: the global must follow to +z, so a value published once
    // at the start would not pass.
    light->transform()->setRotation(Engine::QuaternionIdentity);
    runtime->RunFrame();
    d = Shader::GetGlobalVector(CustomDirectionalLight::LightDirection());
    EXPECT_NEAR(d.z, 1.0f, 1e-5f);
}
