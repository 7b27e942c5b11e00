/*
 * Passes texture work to the active pipeline's back end. Create is called on the target before the
 * pipeline is looked up, so it runs even when there is none to draw.
 */
#include "engine/render/Graphics.h"

#include "engine/render/IRenderBackend.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

void Graphics::Blit(const Texture& source, RenderTexture& target, const Material* material, int pass) {
    target.Create();
    if (RenderPipeline* pipeline = RenderPipeline::active()) pipeline->backend().Blit(source, target, material, pass);
}

void Graphics::CaptureScreenshotIntoRenderTexture(RenderTexture& target) {
    target.Create();
    if (RenderPipeline* pipeline = RenderPipeline::active()) pipeline->backend().CaptureScreen(target);
}

} // namespace Engine
