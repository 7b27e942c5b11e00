#pragma once
// On a camera's object: relays the camera's moment just before it renders
// (onPreRender) and just after (onPostRender), each with the layer of the
// camera's own object, while the component is enabled. The main menu draws
// the world into its page from the skyline camera's onPostRender; the UI
// system hands the UI root's three cameras' moments to the receivers hooked
// on their layers.

#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Rendering {

class CameraCallbacks : public Engine::Behaviour {
public:
    CameraCallbacks() = default;
    // A copy has no listeners yet.
    CameraCallbacks(const CameraCallbacks& other) : Engine::Behaviour(other) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::unique_ptr<Engine::Component>(new CameraCallbacks(*this));
    }

    Engine::EventView<int> onPreRender() { return _onPreRender.view(); }
    Engine::EventView<int> onPostRender() { return _onPostRender.view(); }

    static void Reflect(Engine::TypeBuilder<CameraCallbacks>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Event<int> _onPreRender;
    Engine::Event<int> _onPostRender;
    Engine::Subscription _preRender;
    Engine::Subscription _postRender;
};

} // namespace Vellgate::Rendering
