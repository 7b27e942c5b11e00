/*
 * Connects jump pads with the camera's placement selector. InitializeType stores the selector's
 * provider in a shared static and gives the pads one stateless PadCamera; on a pad's request that
 * object finds the JumpPadCamera beside it and sets or removes it as the selector's override.
 */
#include "run/camera/JumpPadCamera.h"

#include "core/camera/CameraTransformData.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "interactables/JumpPad.h"

namespace Vellgate::Run::Camera {

namespace {

Engine::Provider<JumpPadCamera::Selector>& SelectorProvider() {
    static Engine::Provider<JumpPadCamera::Selector> provider;
    return provider;
}

class PadCamera final : public Interactables::IJumpPadCamera {
public:
    void SetOverride(Interactables::JumpPad& pad) override {
        // Both parts are needed: no selector means no camera to steer, and a pad may have no
        // JumpPadCamera beside it.
        if (auto [selector, camera] = Find(pad); selector && camera) {
            selector->SetOverrideDataProvider(camera);
        }
    }
    void RemoveOverride(Interactables::JumpPad& pad) override {
        if (auto [selector, camera] = Find(pad); selector && camera) selector->RemoveAsOverrideDataProvider(camera);
    }

private:
    static std::pair<std::shared_ptr<JumpPadCamera::Selector>, JumpPadCamera*> Find(Interactables::JumpPad& pad) {
        auto selector = SelectorProvider() ? SelectorProvider()() : nullptr;
        // The selector is held as a shared pointer, so it stays alive for the length of the call.
        return {selector, pad.sceneObject()->GetComponent<JumpPadCamera>()};
    }
};

} // namespace

Interactables::IJumpPadCamera& JumpPadCamera::Camera() {
    static PadCamera camera;
    return camera;
}

void JumpPadCamera::InitializeType(Engine::Provider<Selector> dataObjectSelector) {
    SelectorProvider() = std::move(dataObjectSelector);
    Interactables::JumpPad::InitializeType([] { return &Camera(); });
}

void JumpPadCamera::ResetTypeForTests() {
    SelectorProvider() = {};
    // The pads get an empty provider too, so nothing of one test's set-up reaches the next.
    Interactables::JumpPad::InitializeType({});
}

void JumpPadCamera::Reflect(Engine::TypeBuilder<JumpPadCamera>& t) {
    t.Name("JumpPadCamera")
        .Base<Engine::Behaviour>()
        .Method("InitializeType", &JumpPadCamera::InitializeType)
        .Field("_transitionCameraSetting", &JumpPadCamera::_transitionCameraSetting);
}

} // namespace Vellgate::Run::Camera
