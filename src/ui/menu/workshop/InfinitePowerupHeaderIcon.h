#pragma once
// The infinite-powerup popup header's 3D icon: while enabled, an instance
// of the icon template in its placement inside the rendered image; when
// disabled, the image is cleared.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "ui/presentation/TransformSetup.h"

namespace Engine {
class CloneMap;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::UI::Presentation {
class RenderedImage;
}

namespace Vellgate::UI::Menu::Workshop {

class InfinitePowerupHeaderIcon : public Engine::Behaviour {
public:
    // Designer data.
    Engine::SceneObject* _iconTemplate3D = nullptr;
    Presentation::TransformSetup _iconTransformSetup;
    Presentation::RenderedImage* _renderedImage = nullptr;

    // The instance shown, or null.
    Engine::SceneObject* icon() const { return _icon.get(); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<InfinitePowerupHeaderIcon>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<Engine::SceneObject> _icon;
};

} // namespace Vellgate::UI::Menu::Workshop
