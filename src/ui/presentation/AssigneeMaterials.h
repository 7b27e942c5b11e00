/*
 * Groups the shared materials by look and by what they are put on, and registers them under their
 * field names. AssigneeRenderTextureAppearance picks one render-texture material by state and
 * thumbnail flag, while AssigneeModelAppearance picks one material for each renderer group. Both
 * read them through the const accessors and use a default-constructed record when a presentation
 * has none.
 */
#pragma once
// The materials of an assignee's locked and unavailable looks (and of the
// normal look's transparent and alternative renderers): for the raw image
// of a render-texture view, large or thumbnail, and for the model's three
// renderer groups; the research views read researchProgressMaterial. Any
// may be missing (a look then leaves that group as it is).

#include <memory>

namespace Engine {
class Material;
}

namespace Vellgate::UI::Presentation {

// A new record holds null in every field, which is what lets an empty one stand in for a missing
// asset.
struct AssigneeMaterials {
    using MaterialPtr = std::shared_ptr<Engine::Material>;

    // Used for the large picture; the thumbnail has its own field, and neither size falls back to
    // the other when its material is null.
    MaterialPtr _unavailableRenderTextureMaterial;
    MaterialPtr _unavailableRenderTextureThumbnailMaterial;
    MaterialPtr _lockedRenderTextureMaterial;
    MaterialPtr _lockedRenderTextureThumbnailMaterial;
    // The normal look has no main-group material here, because that one comes from the
    // presentation's defaultMaterial().
    MaterialPtr _defaultModelTransparentMaterial;
    MaterialPtr _unavailableModelMaterial;
    MaterialPtr _unavailableModelTransparentMaterial;
    MaterialPtr _lockedModelMaterial;
    MaterialPtr _lockedModelTransparentMaterial;
    // Neither of the two appearance classes reads this one.
    MaterialPtr _researchProgressMaterial;
    // The alternative group has its own material for each of the three looks, as the transparent
    // group does.
    MaterialPtr _defaultModelAlternativeMaterial;
    MaterialPtr _unavailableModelAlternativeMaterial;
    MaterialPtr _lockedModelAlternativeMaterial;

    // The accessors return references, not copies. AssigneeRenderTextureAppearance takes the
    // address of the result, which a returned value would not allow, and the record must outlive
    // such a pointer.
    const MaterialPtr& unavailableRenderTextureMaterial() const { return _unavailableRenderTextureMaterial; }
    const MaterialPtr& unavailableRenderTextureThumbnailMaterial() const {
        return _unavailableRenderTextureThumbnailMaterial;
    }
    const MaterialPtr& lockedRenderTextureMaterial() const { return _lockedRenderTextureMaterial; }
    const MaterialPtr& lockedRenderTextureThumbnailMaterial() const { return _lockedRenderTextureThumbnailMaterial; }
    const MaterialPtr& defaultModelTransparentMaterial() const { return _defaultModelTransparentMaterial; }
    const MaterialPtr& unavailableModelMaterial() const { return _unavailableModelMaterial; }
    const MaterialPtr& unavailableModelTransparentMaterial() const { return _unavailableModelTransparentMaterial; }
    const MaterialPtr& lockedModelMaterial() const { return _lockedModelMaterial; }
    const MaterialPtr& lockedModelTransparentMaterial() const { return _lockedModelTransparentMaterial; }
    const MaterialPtr& researchProgressMaterial() const { return _researchProgressMaterial; }
    const MaterialPtr& defaultModelAlternativeMaterial() const { return _defaultModelAlternativeMaterial; }
    const MaterialPtr& unavailableModelAlternativeMaterial() const { return _unavailableModelAlternativeMaterial; }
    const MaterialPtr& lockedModelAlternativeMaterial() const { return _lockedModelAlternativeMaterial; }

    // Being a template on the builder, this needs no builder declaration in the header; a type
    // with chainable Name and Field calls will do.
    template <class B>
    static void Reflect(B& t) {
        t.Name("AssigneeMaterials")
            .Field("_unavailableRenderTextureMaterial", &AssigneeMaterials::_unavailableRenderTextureMaterial)
            .Field("_unavailableRenderTextureThumbnailMaterial",
                   &AssigneeMaterials::_unavailableRenderTextureThumbnailMaterial)
            .Field("_lockedRenderTextureMaterial", &AssigneeMaterials::_lockedRenderTextureMaterial)
            .Field("_lockedRenderTextureThumbnailMaterial", &AssigneeMaterials::_lockedRenderTextureThumbnailMaterial)
            .Field("_defaultModelTransparentMaterial", &AssigneeMaterials::_defaultModelTransparentMaterial)
            .Field("_unavailableModelMaterial", &AssigneeMaterials::_unavailableModelMaterial)
            .Field("_unavailableModelTransparentMaterial", &AssigneeMaterials::_unavailableModelTransparentMaterial)
            .Field("_lockedModelMaterial", &AssigneeMaterials::_lockedModelMaterial)
            .Field("_lockedModelTransparentMaterial", &AssigneeMaterials::_lockedModelTransparentMaterial)
            .Field("_researchProgressMaterial", &AssigneeMaterials::_researchProgressMaterial)
            .Field("_defaultModelAlternativeMaterial", &AssigneeMaterials::_defaultModelAlternativeMaterial)
            .Field("_unavailableModelAlternativeMaterial", &AssigneeMaterials::_unavailableModelAlternativeMaterial)
            .Field("_lockedModelAlternativeMaterial", &AssigneeMaterials::_lockedModelAlternativeMaterial);
    }
};

} // namespace Vellgate::UI::Presentation
