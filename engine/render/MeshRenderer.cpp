/*
 * Chooses the material a renderer draws with, computes its world box and keeps it listed in the
 * active pipeline between OnEnable and OnDisable. The own material, once made, wins over the
 * shared one until setSharedMaterial drops it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace Engine {

// Mesh and shared material stay shared with other, but an own material is duplicated, so tinting
// the clone leaves the source alone.
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Behaviour(other), _mesh(other._mesh), _sharedMaterial(other._sharedMaterial),
      _ownMaterial(other._ownMaterial ? std::make_unique<Material>(*other._ownMaterial) : nullptr),
      _block(other._block) {}

MeshRenderer::~MeshRenderer() = default;

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> value) {
    _sharedMaterial = std::move(value);
    // Pointers obtained from material() dangle after this.
    _ownMaterial.reset();
}

Material* MeshRenderer::material() {
    if (!_ownMaterial && _sharedMaterial) {
        _ownMaterial = std::make_unique<Material>(*_sharedMaterial);
        _ownMaterial->setName(_sharedMaterial->name() + " (Instance)");
    }
    return _ownMaterial.get();
}

const Material* MeshRenderer::drawnMaterial() const {
    return _ownMaterial ? _ownMaterial.get() : _sharedMaterial.get();
}

Bounds MeshRenderer::bounds() const {
    if (!_mesh) return Bounds(transform()->position(), Vector3(0.0f));
    const Bounds& local = _mesh->bounds();
    const Matrix4x4 m = transform()->localToWorldMatrix();
    // The box of a transformed box: the centre moves with the matrix, each
    // world extent sums the absolute matrix entries times the local extents.
    const Vector3 center = Vector3(m * Vector4(local.center, 1.0f));
    Vector3 extents(0.0f);
    // The matrix is indexed column first. A quarter turn about y takes extents (1, 2, 3) to (3, 2,
    // 1); the absolute values stop negative entries from shrinking the box.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            extents[row] += std::fabs(m[col][row]) * local.extents[col];
    Bounds b;
    b.center = center;
    b.extents = extents;
    return b;
}

void MeshRenderer::OnEnable() {
    // Without an active pipeline, enabling does nothing here.
    if (RenderPipeline* p = RenderPipeline::active()) p->AddRenderer(*this);
}

void MeshRenderer::OnDisable() {
    if (RenderPipeline* p = RenderPipeline::active()) p->RemoveRenderer(*this);
}

std::unique_ptr<Component> MeshRenderer::Clone() const { return std::unique_ptr<Component>(new MeshRenderer(*this)); }

} // namespace Engine
