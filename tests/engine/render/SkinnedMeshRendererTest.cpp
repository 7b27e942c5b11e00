// Baking a skinned pose: vertices follow their bones by weight, in the
// renderer's space; the snapshot stays when the bones move on; unweighted
// vertices and missing bones keep the mesh's own placement.
#include "engine/base/VectorUtil.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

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
        renderer->bindposes = {root->worldToLocalMatrix() * meshToWorld, tip->worldToLocalMatrix() * meshToWorld};
        BoneWeight onRoot, half, onTip;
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
    EXPECT_EQ(baked.normals().size(), 4u);
}

TEST_F(SkinnedMeshRendererTest, VerticesFollowTheirBonesByWeightAndTheSnapshotStays) {
    tip->setLocalPosition({2, 1, 0});
    Mesh baked;
    renderer->BakeMesh(baked);
    ExpectNear(baked.vertices()[0], {0, 0, 0});
    ExpectNear(baked.vertices()[1], {1, 1, 0});
    ExpectNear(baked.vertices()[2], {2, 2, 0});
    ExpectNear(baked.vertices()[3], {5, 5, 5});
    tip->setLocalPosition({-3, 1, 0});
    ExpectNear(baked.vertices()[2], {2, 2, 0});
    // A turned bone turns its vertices and their normals.
    tip->setLocalPosition({0, 1, 0});
    tip->setLocalRotation(Euler(0, 0, 90));
    const std::uint64_t before = baked.version();
    renderer->BakeMesh(baked);
    ExpectNear(baked.vertices()[2], Vector3(0, 1, 0) + Rotate(Euler(0, 0, 90), Vector3(0, 1, 0)));
    EXPECT_NE(baked.version(), before) << "a bake into the same mesh tells its drawn copies to update";
}

TEST_F(SkinnedMeshRendererTest, AMissingBoneOrMeshBakesWhatIsLeft) {
    renderer->bones[1] = nullptr;
    tip->setLocalPosition({2, 1, 0});
    Mesh baked;
    renderer->BakeMesh(baked);
    ExpectNear(baked.vertices()[1], {0, 1, 0}); // only the root's half counts
    ExpectNear(baked.vertices()[2], {0, 2, 0});
    renderer->setMesh(nullptr);
    renderer->BakeMesh(baked);
    EXPECT_TRUE(baked.vertices().empty());
    EXPECT_EQ(renderer->bakeCount(), 2);
}

} // namespace
