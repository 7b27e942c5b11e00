/*
 * Takes a picture of the drawn screen or of chosen cameras and passes it to a callback as a
 * smaller texture. GetScreenShot only starts a routine; the routine waits for the end of the frame
 * and then calls Grab, which does all the rendering in one go. Grab borrows shared state, the
 * global anti-aliasing setting and the cameras' targets, and puts it back before returning.
 */
#include "ui/core/ScreenGrab.h"

#include "core/app/RoutineUtil.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/scene/Handle.h"

#include <algorithm>

namespace Vellgate::UI::Core {

// Copies the list because the caller's vector may be gone when the routine resumes. The flag keeps
// null apart from an empty list: null captures the screen, while an empty list renders no camera.
void ScreenGrab::GetScreenShot(Result onResult, const std::vector<Engine::Camera*>* cameras, float) {
    std::vector<Engine::Camera*> list;
    if (cameras) list = *cameras;
    Vellgate::Core::App::RoutineUtil::StartRoutine(
        GrabAtEndOfFrame(std::move(onResult), std::move(list), cameras != nullptr));
}

Engine::Routine ScreenGrab::GrabAtEndOfFrame(Result onResult, std::vector<Engine::Camera*> cameras, bool withCameras) {
    // The cameras may go before the frame ends: keep them by handle.
    std::vector<Engine::Handle<Engine::Camera>> handles(cameras.begin(), cameras.end());
    co_yield Engine::Yield::EndOfFrame;
    std::vector<Engine::Camera*> alive;
    for (auto& handle : handles)
        if (Engine::Camera* camera = handle.get()) alive.push_back(camera);
    // If every camera has gone, the empty list is still passed, so the grab does not turn into a
    // screen capture.
    auto result = Grab(withCameras ? &alive : nullptr);
    if (onResult) onResult(std::move(result));
}

std::shared_ptr<Engine::RenderTexture> ScreenGrab::Grab(const std::vector<Engine::Camera*>* cameras) {
    const int antiAliasing = Engine::QualitySettings::antiAliasing();
    Engine::QualitySettings::setAntiAliasing(0);
    const int width = Engine::Screen::width();
    const int height = Engine::Screen::height();
    auto full = Engine::RenderTexture::GetTemporary(width, height, 0);
    if (cameras) {
        auto combined = Engine::RenderTexture::GetTemporary(width, height, 0);
        auto target = Engine::RenderTexture::GetTemporary(width, height, 24);
        target->setName("Screengrab");
        std::vector<Engine::Camera*> ordered = *cameras;
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const Engine::Camera* a, const Engine::Camera* b) { return a->depth() < b->depth(); });
        const Engine::Material combine(CombineShader, CombineShader);
        for (Engine::Camera* camera : ordered) {
            // A camera with a target of its own (the skyline's) keeps it.
            std::shared_ptr<Engine::RenderTexture> own = camera->targetTexture();
            camera->setTargetTexture(target);
            camera->Render();
            // The cameras share one target, so each picture must be combined before the next
            // camera draws into it.
            Engine::Graphics::Blit(*target, *combined, &combine);
            camera->setTargetTexture(std::move(own));
        }
        const Engine::Material flip(FlipShader, FlipShader);
        Engine::Graphics::Blit(*combined, *full, &flip);
        Engine::RenderTexture::ReleaseTemporary(combined);
        Engine::RenderTexture::ReleaseTemporary(target);
    } else {
        Engine::Graphics::CaptureScreenshotIntoRenderTexture(*full);
    }
    full->setName("BackgroundRenderTexture");
    Engine::QualitySettings::setAntiAliasing(antiAliasing);
    // Integer division drops remainders: 1920 by 1080 gives 480 by 270, and a width of 1170 gives
    // 292. This is not a temporary texture, because the callback receives it after the temporaries
    // are released.
    auto result = std::make_shared<Engine::RenderTexture>(width / 4, height / 4, 0, "BackgroundScreenshot");
    result->Create();
    Engine::Graphics::Blit(*full, *result);
    Engine::RenderTexture::ReleaseTemporary(full);
    return result;
}

void ScreenGrab::Reflect(Engine::TypeBuilder<ScreenGrab>& t) { t.Name("ScreenGrab").Implements<IScreenGrab>(); }

} // namespace Vellgate::UI::Core
