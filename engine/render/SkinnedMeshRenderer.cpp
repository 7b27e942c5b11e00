#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/base/VectorUtil.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace Engine {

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
            out._vertices[v] = position / total;
            if (withNormals) {
                const float length = glm::length(normal);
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

void SkinnedMeshRenderer::OnCloned(const CloneMap& map) {
    MeshRenderer::OnCloned(map);
    for (Transform*& bone : bones)
        bone = map.Map(bone);
}

} // namespace Engine
