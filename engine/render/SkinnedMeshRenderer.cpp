/*
 * Deforms a mesh on the CPU by blending up to four bone matrices per vertex, and prepares the bind
 * data this needs. Awake and OnEnable both run ApplyContent, which resolves the named primitive
 * and the material and then, when there are bones but no bind poses, calls BindToNearestBones to
 * fill bindposes and boneWeights. BakeMesh combines these with the bones' present transforms and
 * writes the posed vertices into the caller's mesh. A clone starts with the original's bone
 * pointers, which OnCloned redirects.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/base/VectorUtil.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

// Though const, this fills the mutable _skinning scratch and raises _bakeCount, so two bakes of
// one renderer must not run at the same time.
void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    ++_bakeCount;
    const Mesh* source = mesh().get();
    if (!source) {
        out._vertices.clear();
        out._normals.clear();
        out._triangles.clear();
        out.RecalculateBounds();
        return;
    }
    const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
    _skinning.resize(bones.size());
    for (std::size_t b = 0; b < bones.size(); ++b) {
        const Matrix4x4 bind = b < bindposes.size() ? bindposes[b] : Matrix4x4Identity;
        // Takes a vertex from mesh space through the bone's bind pose to the world and back into
        // this renderer's space. While the bones stand where BindToNearestBones found them, the
        // product cancels to the identity and vertices stay put. A bone past the end of bindposes
        // gets an identity bind.
        _skinning[b] = bones[b] ? toLocal * bones[b]->localToWorldMatrix() * bind : Matrix4x4Identity;
    }
    const std::vector<Vector3>& vertices = source->vertices();
    const std::vector<Vector3>& normals = source->normals();
    const bool withNormals = normals.size() == vertices.size();
    out._vertices.resize(vertices.size());
    out._normals.resize(withNormals ? vertices.size() : 0);
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        Vector3 position{0.0f};
        Vector3 normal{0.0f};
        float total = 0.0f;
        if (v < boneWeights.size()) {
            const BoneWeight& w = boneWeights[v];
            for (int k = 0; k < 4; ++k) {
                const int index = w.boneIndex[static_cast<std::size_t>(k)];
                const float weight = w.weight[static_cast<std::size_t>(k)];
                if (weight <= 0.0f || index < 0 || static_cast<std::size_t>(index) >= bones.size() ||
                    !bones[static_cast<std::size_t>(index)])
                    continue;
                const Matrix4x4& m = _skinning[static_cast<std::size_t>(index)];
                position += MultiplyPoint3x4(m, vertices[v]) * weight;
                if (withNormals) normal += MultiplyVector(m, normals[v]) * weight;
                total += weight;
            }
        }
        if (total > 0.0f) {
            // Dividing by the weight actually used keeps a partial sum from pulling the vertex
            // towards the origin: with 0.6 on a present bone and 0.4 on a missing one, 0.6 * p
            // over 0.6 gives p again.
            out._vertices[v] = position / total;
            if (withNormals) {
                const float length = glm::length(normal);
                // Blended normals can cancel to zero length; the source normal then stands in,
                // avoiding a division by zero.
                out._normals[v] = length > 0.0f ? normal / length : normals[v];
            }
        } else {
            out._vertices[v] = vertices[v];
            if (withNormals) out._normals[v] = normals[v];
        }
    }
    if (out._triangles != source->triangles()) out._triangles = source->triangles();
    out.RecalculateBounds();
}

std::unique_ptr<Component> SkinnedMeshRenderer::Clone() const {
    return std::unique_ptr<Component>(new SkinnedMeshRenderer(*this));
}

bool SkinnedMeshRenderer::KnownMesh(std::string_view name) { return PrimitiveNamed(name).has_value(); }

void SkinnedMeshRenderer::BindToNearestBones(float blendDistance) {
    const Mesh* source = mesh().get();
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    bindposes.assign(bones.size(), Matrix4x4Identity);
    for (std::size_t b = 0; b < bones.size(); ++b)
        if (bones[b]) bindposes[b] = bones[b]->worldToLocalMatrix() * toWorld;
    boneWeights.clear();
    if (!source) return;
    boneWeights.resize(source->vertices().size());
    for (std::size_t v = 0; v < source->vertices().size(); ++v) {
        const Vector3 at = MultiplyPoint3x4(toWorld, source->vertices()[v]);
        int nearest = -1, second = -1;
        float nearestDistance = std::numeric_limits<float>::max(), secondDistance = nearestDistance;
        for (std::size_t b = 0; b < bones.size(); ++b) {
            if (!bones[b]) continue;
            const float d = glm::length(at - bones[b]->position());
            if (d < nearestDistance) {
                second = nearest;
                secondDistance = nearestDistance;
                nearest = static_cast<int>(b);
                nearestDistance = d;
            } else if (d < secondDistance) {
                second = static_cast<int>(b);
                secondDistance = d;
            }
        }
        if (nearest < 0) continue;
        BoneWeight& w = boneWeights[v];
        w.boneIndex[0] = nearest;
        w.weight[0] = 1.0f;
        // Halfway between the two bones both weigh a half; the second
        // bone's share falls to 0 at blendDistance from that boundary.
        const float margin = (secondDistance - nearestDistance) * 0.5f;
        if (second >= 0 && blendDistance > 0.0f && margin < blendDistance) {
            // Distances 2 and 3 with a blendDistance of 1 give a margin of 0.5 and a share of
            // 0.25, so the weights are 0.75 and 0.25 and sum to 1.
            const float share = 0.5f * (1.0f - margin / blendDistance);
            w.boneIndex[1] = second;
            w.weight[0] = 1.0f - share;
            w.weight[1] = share;
        }
    }
}

// Written to be run repeatedly. The mesh must be set before binding, because BindToNearestBones
// sizes boneWeights by it, and the test for empty bindposes keeps a later enable from rebinding to
// bones that have moved since.
void SkinnedMeshRenderer::ApplyContent() {
    if (!_mesh.empty())
        if (auto primitive = PrimitiveNamed(_mesh); primitive && mesh() != Mesh::Primitive(*primitive))
            setMesh(Mesh::Primitive(*primitive));
    if (_material && !sharedMaterial()) setSharedMaterial(_material);
    if (!bones.empty() && bindposes.empty()) BindToNearestBones(_blendDistance);
}

void SkinnedMeshRenderer::Awake() { ApplyContent(); }

void SkinnedMeshRenderer::OnEnable() {
    // Fields read from content after the component woke are applied here,
    // before the renderer joins the pipeline.
    ApplyContent();
    MeshRenderer::OnEnable();
}

// bindposes and boneWeights are not registered as fields; ApplyContent derives them instead.
void SkinnedMeshRenderer::Reflect(TypeBuilder<SkinnedMeshRenderer>& t) {
    t.Name("SkinnedMeshRenderer")
        .Base<MeshRenderer>()
        .Field("_mesh", &SkinnedMeshRenderer::_mesh)
        .Field("_material", &SkinnedMeshRenderer::_material)
        .Field("bones", &SkinnedMeshRenderer::bones)
        .Field("_blendDistance", &SkinnedMeshRenderer::_blendDistance);
}

// Until they are mapped here, the copied pointers still name the original's bones.
void SkinnedMeshRenderer::OnCloned(const CloneMap& map) {
    MeshRenderer::OnCloned(map);
    for (Transform*& bone : bones)
        bone = map.Map(bone);
}

} // namespace Engine
