// Materials as data, per-renderer copies, property blocks and shader globals.
#include "engine/render/Material.h"

#include "engine/base/Errors.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

using namespace Engine;

// Ids, names and globals are all reached through static calls, so what one test sets is still
// there for the next. That is why the globals are reset both before the first read and at the end.
TEST(ShaderTest, PropertyIdsAreStablePerNameAndGlobalsKeepTheLastWrite) {
    const int a = Shader::PropertyToID("_TestBendProbe");
    EXPECT_EQ(a, Shader::PropertyToID("_TestBendProbe"));
    EXPECT_NE(a, Shader::PropertyToID("_TestOtherProbe"));
    EXPECT_EQ(Shader::IDToName(a), "_TestBendProbe");
    EXPECT_THROW(Shader::PropertyToID(""), ArgumentError);

    Shader::ResetGlobalsForTests();
    // After a reset an id without a value reads as the zero vector instead of throwing.
    EXPECT_EQ(Shader::GetGlobalVector(a), Vector4(0.0f));
    Shader::SetGlobalVector(a, {1, 2, 3, 4});
    // The float and the vector share one slot per id. Writing 7 replaces (1, 2, 3, 4) as a whole,
    // so the vector reads back as (7, 0, 0, 0) and not as (7, 2, 3, 4).
    Shader::SetGlobalFloat(a, 7.0f);
    EXPECT_EQ(Shader::GetGlobalFloat(a), 7.0f);
    EXPECT_EQ(Shader::GetGlobalVector(a), Vector4(7, 0, 0, 0));
    Shader::ResetGlobalsForTests();
}

TEST(MaterialTest, KeywordsAreSortedUniqueAndCopiedWithTheMaterial) {
    Material m("World", "Track");
    // The keywords go in out of order and FOG_ON goes in twice, so the two-entry list expected
    // below shows both the sorting and the dropped duplicate.
    m.EnableKeyword("FOG_ON");
    m.EnableKeyword("BEND_ON");
    m.EnableKeyword("FOG_ON");
    EXPECT_EQ(m.shaderKeywords(), (std::vector<std::string>{"BEND_ON", "FOG_ON"}));
    m.DisableKeyword("BEND_ON");
    // Disabling a keyword that was never enabled is accepted and changes nothing.
    m.DisableKeyword("NEVER_SET");
    EXPECT_TRUE(m.IsKeywordEnabled("FOG_ON"));
    EXPECT_FALSE(m.IsKeywordEnabled("BEND_ON"));
    EXPECT_THROW(m.EnableKeyword(""), ArgumentError);

    const int tint = Shader::PropertyToID("_Tint");
    m.SetColor(tint, Color(1, 0, 0, 1));
    m.setRenderQueue(3000);
    // The copy has an id of its own but starts with the shader, queue, keywords and properties of
    // the original. From here on the two are separate: the writes to the copy below must not show
    // in m.
    Material copy(m);
    EXPECT_NE(copy.id(), m.id());
    EXPECT_EQ(copy.shader(), "World");
    EXPECT_EQ(copy.renderQueue(), 3000);
    EXPECT_TRUE(copy.IsKeywordEnabled("FOG_ON"));
    copy.SetColor(tint, Color(0, 1, 0, 1));
    copy.EnableKeyword("EXTRA");
    EXPECT_EQ(m.GetColor(tint).r, 1.0f);
    EXPECT_FALSE(m.IsKeywordEnabled("EXTRA"));
    EXPECT_EQ(m.color().r, 1.0f) << "an unset _Color draws white";
}

TEST(MeshRendererTest, OwnMaterialIsCopiedOnceAndLeavesTheSharedOneAlone) {
    Runtime runtime;
    auto shared = std::make_shared<Material>("World", "Coin");
    shared->setColor(Color(1, 1, 0, 1));
    auto* a = SceneObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = SceneObject::Create("b")->AddComponent<MeshRenderer>();
    a->setSharedMaterial(shared);
    b->setSharedMaterial(shared);

    // Until material() is called, a renderer draws the shared object itself, so this compares
    // addresses.
    EXPECT_EQ(a->drawnMaterial(), shared.get());
    // The first call makes the copy and switches only this renderer over to it. The shared colour
    // is yellow (b = 0) and the copy turns blue (b = 1), so the check on the shared b would catch
    // a write that went through to it.
    Material* own = a->material();
    EXPECT_EQ(own, a->material()) << "the copy is made once";
    EXPECT_EQ(own->name(), "Coin (Instance)");
    own->setColor(Color(0, 0, 1, 1));
    EXPECT_EQ(a->drawnMaterial(), own);
    EXPECT_EQ(b->drawnMaterial(), shared.get());
    EXPECT_EQ(shared->color().b, 0.0f);

    // A property block overrides for one renderer and is copied in.
    MaterialPropertyBlock block;
    const int glow = Shader::PropertyToID("_Glow");
    block.SetFloat(glow, 0.5f);
    b->SetPropertyBlock(block);
    // The block is changed after it was handed over. Reading 0.5 back below shows that the
    // renderer kept the values and not a link to the caller's block.
    block.SetFloat(glow, 0.9f);
    MaterialPropertyBlock read;
    b->GetPropertyBlock(read);
    EXPECT_EQ(read.GetFloat(glow), 0.5f);
    EXPECT_FALSE(a->HasPropertyBlock());

    // Replacing the shared material drops the own copy.
    a->setSharedMaterial(std::make_shared<Material>());
    EXPECT_FALSE(a->hasOwnMaterial());
}

TEST(MeshTest, PrimitivesAreClosedOutwardFacingAndUnitSized) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
    };
    // The capsule is two units tall and the quad has no depth; the others fill a unit cube.
    for (Case c : {Case{PrimitiveType::Cube, {1, 1, 1}}, Case{PrimitiveType::Sphere, {1, 1, 1}},
                   Case{PrimitiveType::Capsule, {1, 2, 1}}, Case{PrimitiveType::Quad, {1, 1, 0}}}) {
        auto mesh = Mesh::Primitive(c.type);
        SCOPED_TRACE(mesh->name());
        const Vector3 size = mesh->bounds().size();
        EXPECT_NEAR(size.x, c.size.x, 1e-5f);
        EXPECT_NEAR(size.y, c.size.y, 1e-5f);
        EXPECT_NEAR(size.z, c.size.z, 1e-5f);
        // These two checks stop the test because the loop below reads three indices at a time and
        // looks up normals by vertex index.
        ASSERT_EQ(mesh->triangles().size() % 3, 0u);
        ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
        for (std::size_t i = 0; i < mesh->triangles().size(); i += 3) {
            const auto& v = mesh->vertices();
            // For a closed shape around the origin, the vector to a triangle's centre points
            // outwards, so an outward normal gives a positive dot product. On the cube's +x face
            // that is 0.5. The quad lies in a plane through the origin, where the product would be
            // 0, so its normal is compared directly.
            const Vector3 centroid =
                (v[mesh->triangles()[i]] + v[mesh->triangles()[i + 1]] + v[mesh->triangles()[i + 2]]) / 3.0f;
            const Vector3 n = mesh->normals()[mesh->triangles()[i]];
            if (c.type == PrimitiveType::Quad) EXPECT_EQ(n, Vector3(0, 0, -1));
            else EXPECT_GT(glm::dot(n, centroid), 0.0f) << "triangle " << i / 3 << " faces inwards";
        }
    }
    // Both calls return the same mesh object; it is the pointers that are compared.
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Cube), Mesh::Primitive(PrimitiveType::Cube));
}

TEST(MeshTest, BadTrianglesAreRejected) {
    Mesh m;
    m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // With three vertices the valid indices are 0 to 2. The first list is not a multiple of three
    // long, the second points at vertex 3, and the normals after them number one for three
    // vertices.
    EXPECT_THROW(m.SetTriangles({0, 1}), ArgumentError);
    EXPECT_THROW(m.SetTriangles({0, 1, 3}), ArgumentError);
    EXPECT_THROW(m.SetNormals({{0, 0, 1}}), ArgumentError);
    // The refused calls leave the mesh usable: a valid list is still accepted.
    m.SetTriangles({0, 1, 2});
    EXPECT_EQ(m.triangles().size(), 3u);
}
