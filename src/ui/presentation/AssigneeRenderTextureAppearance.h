#pragma once
// Switches the look of an assignee's render-texture picture on its UI
// image: locked and unavailable take the materials asset's render-texture
// material (the thumbnail one for thumbnails), normal this component's own
// default material. The image gets a private copy of the chosen material,
// made again only when the choice changes (the previous copy goes); every
// call gives the image a new random time offset when a time offset is set.

#include "engine/scene/Behaviour.h"
#include "ui/presentation/AssigneeUIAppearanceState.h"

#include <memory>

namespace Engine {
class Image;
class Material;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Rendering {
class MaterialTimeOffset;
}

namespace Vellgate::UI::Presentation {

class IAssigneePresentation;

class AssigneeRenderTextureAppearance : public Engine::Behaviour {
public:
    Engine::Image* _image = nullptr;
    std::shared_ptr<Engine::Material> _defaultMaterial;
    Rendering::MaterialTimeOffset* _timeOffset = nullptr;

    void SetAppearance(const IAssigneePresentation& presentation, AssigneeUIAppearanceState appearanceState,
                       bool thumbnail);
    const std::shared_ptr<Engine::Material>& materialInstance() const { return _lastUsedMaterialInstance; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<AssigneeRenderTextureAppearance>& t);

private:
    const Engine::Material* _lastUsedMaterial = nullptr;
    std::shared_ptr<Engine::Material> _lastUsedMaterialInstance;
};

} // namespace Vellgate::UI::Presentation
