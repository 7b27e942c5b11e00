#pragma once
// While its view shows, puts a fresh instance of a 3D model into the
// rendered image on its own element; hiding the view destroys it. Without
// a template, or without a rendered image on the element, it adds nothing.

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/core/ViewCallbackReceiver.h"
#include "ui/presentation/TransformSetup.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class RenderedImageSource : public ViewCallbackReceiver {
public:
    Engine::SceneObject* _template = nullptr;
    Presentation::TransformSetup _transformSetup;

    void Showing() override;
    void Hiding() override;
    Engine::SceneObject* addedObject() const { return _addedObject.get(); }

    static void Reflect(Engine::TypeBuilder<RenderedImageSource>& t);
    std::unique_ptr<Engine::Component> Clone() const override;

private:
    Engine::Handle<Engine::SceneObject> _addedObject;
};

} // namespace Vellgate::UI::Core
