#pragma once
// Fills the render-texture image beside it from designer data each time
// it is enabled: the template's model is made once (later enablings reuse
// it); an animated model then plays its steady idle, with free idles as
// _allowFreeAnimations says. Without a model template nothing happens.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/presentation/TemplateTransformSetup.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Presentation {

class UIRenderTextureObject : public Engine::Behaviour {
public:
    TemplateTransformSetup _templateTransformSetup;
    bool _allowFreeAnimations = false;

    Engine::SceneObject* character() const { return _character.get(); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<UIRenderTextureObject>& t);

protected:
    void OnEnable() override;

private:
    Engine::Handle<Engine::SceneObject> _character;
};

} // namespace Vellgate::UI::Presentation
