// Baking a skinned pose: vertices follow their bones by weight, in the
// renderer's space; the snapshot stays when the bones move on; unweighted
// vertices and missing bones keep the mesh's own placement. The content
// form binds its bones as loaded and weighs each vertex to its nearest.
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/base/VectorUtil.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderContentTypes.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace Engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// An arm with two bones along y, bound at rest. The model stands at x = 10, so a bake that came
// out in world space instead of the renderer's own would be 10 units off in the checks.
class SkinnedMeshRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject* model = SceneObject::Create("Model");
        model->transform()->setPosition({10, 0, 0});
        renderer = model->AddComponent<SkinnedMeshRenderer>();
        auto source = std::make_shared<Mesh>("Arm");
        source->SetVertices({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {5, 5, 5}});
        source->SetTriangles({0, 1, 2});
        source->RecalculateNormals();
        renderer->setMesh(source);
        root = SceneObject::Create("Root", model->transform())->transform();
        tip = SceneObject::Create("Tip", model->transform())->transform();
        tip->setLocalPosition({0, 1, 0});
        renderer->bones = {root, tip};
        // Bound where the bones stand now.
        const Matrix4x4 meshToWorld = model->transform()->localToWorldMatrix();
        // A bind pose takes a mesh point into the space of its bone as it stood when bound.
        // Applying the bone's current matrix afterwards cancels it out while the bone has not
        // moved, so the tip has to be in place before this line.
        renderer->bindposes = {root->worldToLocalMatrix() * meshToWorld, tip->worldToLocalMatrix() * meshToWorld};
        BoneWeight onRoot, half, onTip;
        // No bone index is set here; the default is relied on to mean bone 0, the root.
        onRoot.weight = {1, 0, 0, 0};
        half.boneIndex = {0, 1, 0, 0};
        half.weight = {0.5f, 0.5f, 0, 0};
        onTip.boneIndex = {1, 0, 0, 0};
        onTip.weight = {1, 0, 0, 0};
        renderer->boneWeights = {onRoot, half, onTip}; // the fourth vertex has none
    }

    Runtime runtime;
    SkinnedMeshRenderer* renderer = nullptr;
    Transform* root = nullptr;
    Transform* tip = nullptr;
};

TEST_F(SkinnedMeshRendererTest, TheBindPoseBakesTheMeshAsItIs) {
    Mesh baked;
    renderer->BakeMesh(baked);
    ASSERT_EQ(baked.vertices().size(), 4u);
    ExpectNear(baked.vertices()[1], {0, 1, 0});
    EXPECT_EQ(baked.triangles().size(), 3u);
    // One normal per vertex, including the fourth, which belongs to no triangle.
    EXPECT_EQ(baked.normals().size(), 4u);
}

TEST_F(SkinnedMeshRendererTest, VerticesFollowTheirBonesByWeightAndTheSnapshotStays) {
    tip->setLocalPosition({2, 1, 0});
    Mesh baked;
    renderer->BakeMesh(baked);
    // The tip moved by 2 along x. The first vertex hangs on the root and stays; the second is
    // halfway between (0, 1, 0) and (2, 1, 0); the third follows the tip fully; the fourth has no
    // weights and stays.
    ExpectNear(baked.vertices()[0], {0, 0, 0});
    ExpectNear(baked.vertices()[1], {1, 1, 0});
    ExpectNear(baked.vertices()[2], {2, 2, 0});
    ExpectNear(baked.vertices()[3], {5, 5, 5});
    // The baked mesh holds its own vertices, so moving the bone changes nothing until the next
    // bake.
    tip->setLocalPosition({-3, 1, 0});
    ExpectNear(baked.vertices()[2], {2, 2, 0});
    // A turned bone turns its vertices and their normals.
    tip->setLocalPosition({0, 1, 0});
    tip->setLocalRotation(Euler(0, 0, 90));
    const std::uint64_t before = baked.version();
    renderer->BakeMesh(baked);
    // The vertex sits one unit above the tip, so it turns around the tip: the bone's position plus
    // the rotated offset.
    ExpectNear(baked.vertices()[2], Vector3(0, 1, 0) + Rotate(Euler(0, 0, 90), Vector3(0, 1, 0)));
    EXPECT_NE(baked.version(), before) << "a bake into the same mesh tells its drawn copies to update";
}

TEST_F(SkinnedMeshRendererTest, AMissingBoneOrMeshBakesWhatIsLeft) {
    renderer->bones[1] = nullptr;
    // Moved so that a tip still in use would show: the third vertex would land on (2, 2, 0).
    tip->setLocalPosition({2, 1, 0});
    Mesh baked;
    renderer->BakeMesh(baked);
    // The remaining half weight must not shrink the result, which would give (0, 0.5, 0).
    ExpectNear(baked.vertices()[1], {0, 1, 0}); // only the root's half counts
    ExpectNear(baked.vertices()[2], {0, 2, 0});
    renderer->setMesh(nullptr);
    // The target still holds the last bake; without a source mesh it is emptied and not left as it
    // was. The call counts as a bake too.
    renderer->BakeMesh(baked);
    EXPECT_TRUE(baked.vertices().empty());
    EXPECT_EQ(renderer->bakeCount(), 2);
}

// A capsule skinned to a lower and an upper bone, as content writes it.
TEST(SkinnedMeshRendererContentTest, AContentRendererBindsItsBonesAndWeighsEachVertexToItsNearest) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("vg-skinned-content-" + std::to_string(::getpid()));
    fs::create_directories(folder / "Looks");
    std::ofstream(folder / "Looks" / "Skin.json")
        << R"({"type": "ContentMaterial", "fields": {"_color": "#FF0000FF"}})";
    // The two bones are child objects, referred to by the ids 3 and 4. The file gives neither bind
    // poses nor weights, only the blend distance, so the renderer has to work both out from where
    // the bones stand.
    std::ofstream(folder / "Looks" / "Body.json") << R"({"type": "Template", "root": {
        "id": 1, "name": "Body", "active": true,
        "components": [{"type": "SkinnedMeshRenderer", "id": 2, "fields": {"_mesh": "Capsule",
            "_material": {"$asset": "Looks/Skin"}, "bones": [{"$obj": 3}, {"$obj": 4}], "_blendDistance": 0.25}}],
        "children": [
            {"id": 3, "name": "Lower", "active": true, "transform": {"position": [0, -0.5, 0]}, "components": [], "children": []},
            {"id": 4, "name": "Upper", "active": true, "transform": {"position": [0, 0.5, 0]}, "components": [], "children": []}]}})";
    Runtime runtime;
    TypeRegistry registry;
    {
        // Lives in an inner block so that it is closed before the folder is removed, while the
        // registry it points to is declared outside and outlasts it.
        AssetDatabase database(folder.string(), &registry);
        RenderContentTypes::Register(registry, database.components());
        SceneObject* body = SceneManager::active()->Instantiate(*database.LoadTemplate("Looks/Body"));
        auto* renderer = body->GetComponent<SkinnedMeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        // The name in the file resolves to the shared primitive itself, not to a copy of it.
        EXPECT_EQ(renderer->mesh(), Mesh::Primitive(PrimitiveType::Capsule));
        ASSERT_NE(renderer->sharedMaterial(), nullptr);
        EXPECT_EQ(renderer->sharedMaterial()->color(), Color(1, 0, 0, 1));
        ASSERT_EQ(renderer->bones.size(), 2u);
        EXPECT_EQ(renderer->bones[1], body->transform()->Find("Upper"));
        EXPECT_EQ(renderer->bindposes.size(), 2u);
        const std::vector<Vector3>& vertices = renderer->mesh()->vertices();
        ASSERT_EQ(renderer->boneWeights.size(), vertices.size());
        for (std::size_t v = 0; v < vertices.size(); ++v) {
            const BoneWeight& w = renderer->boneWeights[v];
            const float y = vertices[v].y;
            // Halfway (y = 0) both weigh a half; 0.25 from there on the
            // nearer bone alone.
            if (std::abs(y) >= 0.25f) {
                // The first slot holds the nearer bone: the lower one, index 0, for negative y,
                // and the upper one, index 1, otherwise.
                EXPECT_EQ(w.boneIndex[0], y < 0 ? 0 : 1) << y;
                EXPECT_FLOAT_EQ(w.weight[0], 1.0f) << y;
            } else {
                // At y = 0.1 this gives 1 - 0.5 x (1 - 0.4) = 0.7 for the nearer bone, which
                // leaves 0.3 for the other.
                EXPECT_NEAR(w.weight[0], 1.0f - 0.5f * (1.0f - std::abs(y) / 0.25f), 1e-4f) << y;
                EXPECT_NEAR(w.weight[0] + w.weight[1], 1.0f, 1e-5f);
            }
        }
        // Bound as it was loaded: the rest pose bakes the capsule as it is;
        // raising the upper bone raises the top and leaves the bottom.
        Mesh baked;
        renderer->BakeMesh(baked);
        for (std::size_t v = 0; v < vertices.size(); ++v)
            ExpectNear(baked.vertices()[v], vertices[v]);
        // The upper bone rests at y = 0.5, so this raises it by exactly 1.
        renderer->bones[1]->setLocalPosition({0, 1.5f, 0});
        renderer->BakeMesh(baked);
        for (std::size_t v = 0; v < vertices.size(); ++v) {
            // Vertices closer than 0.25 to the middle hang on both bones and move only part of the
            // way, so neither check covers them.
            if (vertices[v].y >= 0.25f) ExpectNear(baked.vertices()[v], vertices[v] + Vector3(0, 1, 0));
            if (vertices[v].y <= -0.25f) ExpectNear(baked.vertices()[v], vertices[v]);
        }
        SceneObject::Destroy(body);
    }
    fs::remove_all(folder);
}

} // namespace
