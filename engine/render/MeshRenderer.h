#pragma once
// Draws a mesh with a material on its object's layer. sharedMaterial is the
// material as the asset has it, shared with other renderers; material()
// gives this renderer its own copy, made once on first use and kept (later
// changes to sharedMaterial replace it). A property block overrides single
// values for this renderer only. bounds() is the mesh's local box carried
// through the object's transform: what cameras cull with, before the bend.
//
// While enabled on an active object it is in the running RenderPipeline's
// list. Nothing here throws; a renderer without mesh or material draws
// nothing.

#include "engine/base/Bounds.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {

class Material;
class Mesh;
class SkinnedMeshRenderer;

class MeshRenderer : public Behaviour {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other);
    ~MeshRenderer() override;

    const std::shared_ptr<const Mesh>& mesh() const { return _mesh; }
    void setMesh(std::shared_ptr<const Mesh> value) { _mesh = std::move(value); }
    const std::shared_ptr<Material>& sharedMaterial() const { return _sharedMaterial; }
    void setSharedMaterial(std::shared_ptr<Material> value);
    // This renderer's own copy of the shared material; null without one.
    Material* material();
    // The material drawn: the own copy when one was made, else the shared.
    const Material* drawnMaterial() const;
    bool hasOwnMaterial() const { return _ownMaterial != nullptr; }

    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block._properties.Assign(block._properties); }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out._properties.Assign(_block._properties); }
    bool HasPropertyBlock() const { return !_block.isEmpty(); }
    const MaterialPropertyBlock& propertyBlock() const { return _block; }

    Bounds bounds() const;
    // This renderer as a skinned one, whose mesh a back end poses by its
    // bones before drawing; null for a rigid mesh.
    virtual const SkinnedMeshRenderer* skinned() const { return nullptr; }

    std::unique_ptr<Component> Clone() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const Mesh> _mesh;
    std::shared_ptr<Material> _sharedMaterial;
    std::unique_ptr<Material> _ownMaterial;
    MaterialPropertyBlock _block;
};

} // namespace Engine
