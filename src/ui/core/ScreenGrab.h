#pragma once
// The screen grab behind popups (IScreenGrab). Each grab runs on the global
// routine runner at the end of the frame: anti-aliasing off; with cameras,
// each (lowest depth first, equal depths in the given order) renders into a
// "Screengrab" target with depth and is combined through
// "UI/UICombineTextures", then the combination goes through
// "UI/UISelectiveBackgroundFlip" into the full-size image; without cameras
// the drawn screen is captured. The full-size image is scaled into the
// result "BackgroundScreenshot" (width / 4 by height / 4, no depth),
// anti-aliasing is restored and every temporary texture is released.
// Two grabs asked in one frame are both taken at its end, in order.
//
// Fails: a camera that is destroyed before the frame ends is skipped.

#include "engine/routines/Routine.h"
#include "ui/core/IScreenGrab.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class ScreenGrab final : public IScreenGrab {
public:
    static constexpr const char* CombineShader = "UI/UICombineTextures";
    static constexpr const char* FlipShader = "UI/UISelectiveBackgroundFlip";

    void GetScreenShot(Result onResult, const std::vector<Engine::Camera*>* cameras, float scale) override;
    // The grab itself, now (the routine calls it at the end of the frame).
    static std::shared_ptr<Engine::RenderTexture> Grab(const std::vector<Engine::Camera*>* cameras);

    static void Reflect(Engine::TypeBuilder<ScreenGrab>& t);

private:
    static Engine::Routine GrabAtEndOfFrame(Result onResult, std::vector<Engine::Camera*> cameras, bool withCameras);
};

} // namespace Vellgate::UI::Core
