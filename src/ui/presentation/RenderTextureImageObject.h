#pragma once
// Fills the rendered image beside it from designer data: when the
// component is made (its first wake), an instance of the template's model
// placed by its transform setup. Without a model template nothing happens.

#include "engine/scene/Behaviour.h"
#include "ui/presentation/TemplateTransformSetup.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Presentation {

class RenderTextureImageObject : public Engine::Behaviour {
public:
    TemplateTransformSetup _templateTransformSetup;

    static void Reflect(Engine::TypeBuilder<RenderTextureImageObject>& t);

protected:
    void Awake() override;
};

} // namespace Vellgate::UI::Presentation
