/*
 * Owns the texture the skyline camera draws into and keeps it matched to the screen. Awake makes
 * it, LateUpdate remakes it after a resize, and the destructor withdraws it; enabling and
 * disabling only add the camera to the active pipeline or remove it.
 */
#include "rendering/SkylineCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::Rendering {

namespace {

bool RenderPipelineActive() { return Engine::RenderPipeline::active() != nullptr; }

} // namespace

int SkylineCamera::BackgroundTexture() {
    static const int id = Engine::Shader::PropertyToID("_BackgroundTexture");
    return id;
}

SkylineCamera::~SkylineCamera() {
    if (!_texture) return;
    // Clears the global slot only if it still holds this texture, so one published by another
    // instance survives.
    if (Engine::Shader::GetGlobalTexture(BackgroundTexture()) == _texture.get())
        Engine::Shader::SetGlobalTexture(BackgroundTexture(), nullptr);
    _texture->Destroy();
}

void SkylineCamera::Awake() {
    // Must come before MakeTexture, which sets the camera's target only when the camera is known.
    _camera = GetComponent<Engine::Camera>();
    MakeTexture();
}

void SkylineCamera::OnEnable() {
    if (RenderPipelineActive() && _camera && _camera->sceneObject()->activeInHierarchy())
        Engine::RenderPipeline::active()->AddCamera(*_camera);
}

void SkylineCamera::OnDisable() {
    if (RenderPipelineActive() && _camera) Engine::RenderPipeline::active()->RemoveCamera(*_camera);
}

void SkylineCamera::LateUpdate() {
    if (_texture && (_texture->width() != Engine::Screen::width() || _texture->height() != Engine::Screen::height()))
        MakeTexture();
}

void SkylineCamera::MakeTexture() {
    if (_texture) _texture->Destroy();
    _texture = std::make_shared<Engine::RenderTexture>(Engine::Screen::width(), Engine::Screen::height(), 0,
                                                       Engine::RenderTextureFormat::Default, TextureName);
    if (_camera) _camera->setTargetTexture(_texture);
    // The slot gets a raw pointer, so each new texture has to be published again.
    Engine::Shader::SetGlobalTexture(BackgroundTexture(), _texture.get());
}

} // namespace Vellgate::Rendering
