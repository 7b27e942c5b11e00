#pragma once
// A mesh renderer whose mesh is deformed by bones: each vertex follows up
// to four bones by weight, from the pose the bind poses describe (the
// inverse of each bone's world matrix when the mesh was bound) to the
// bones' current placement. BakeMesh writes the current pose, in this
// renderer's local space, into a mesh of one's own (vertices, normals and
// the source's triangles), so a snapshot of the pose stays while the bones
// move on. Headless, the snapshot is the whole of skinning (a drawn
// skinned renderer stays in its bind pose there); the window's back end
// bakes each drawn skinned renderer once a frame into a mesh of its own and
// draws that, so the renderer shows its bones' pose.
//
// A vertex without weights, a bone index outside the bones and a missing
// bone keep the vertex where the mesh has it (weights of missing bones do
// not count). Baking into a mesh that already has the vertex count reuses
// its storage. Nothing here throws.
//
// Content form ("SkinnedMeshRenderer"): _mesh names a primitive ("Cube",
// "Sphere", "Capsule", "Quad"), _material a material asset and bones the
// bone objects. When the renderer wakes (content load or copy) and has
// bones but no bind poses, the bones bind in the pose they have then; with
// no weights, each vertex of the bound mesh follows its nearest bone, and
// within _blendDistance of the boundary to the second nearest it blends
// linearly into that one (0: each vertex wholly to its nearest bone). An
// unknown mesh name leaves the mesh as it is (the content check refuses it
// through KnownMesh).

#include "engine/base/Math.h"
#include "engine/render/MeshRenderer.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Material;
class Transform;
template <class T>
class TypeBuilder;

struct BoneWeight {
    std::array<int, 4> boneIndex{0, 0, 0, 0};
    std::array<float, 4> weight{0.0f, 0.0f, 0.0f, 0.0f};
};

class SkinnedMeshRenderer : public MeshRenderer {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other) = default;

    std::vector<Transform*> bones;
    std::vector<Matrix4x4> bindposes;
    // One per vertex of the mesh; fewer leave the rest unskinned.
    std::vector<BoneWeight> boneWeights;

    // Content fields (see above).
    std::string _mesh;
    std::shared_ptr<Material> _material;
    float _blendDistance = 0.0f;

    // Binds the bones in their current pose and weighs each vertex to its
    // nearest bones (the content form's rule; also for code that builds one).
    void BindToNearestBones(float blendDistance);
    static bool KnownMesh(std::string_view name);

    void BakeMesh(Mesh& mesh) const;
    // How many bakes this renderer has made.
    int bakeCount() const { return _bakeCount; }

    const SkinnedMeshRenderer* skinned() const override { return this; }

    std::unique_ptr<Component> Clone() const override;

    static void Reflect(TypeBuilder<SkinnedMeshRenderer>& t);

protected:
    void OnCloned(const CloneMap& map) override;
    void Awake() override;
    void OnEnable() override;

private:
    void ApplyContent();

private:
    mutable std::vector<Matrix4x4> _skinning;
    mutable int _bakeCount = 0;
};

} // namespace Engine
