// The render phase over 2,000 mesh objects drawn by the OpenGL back end
// into a 270 x 480 offscreen window, waiting for the GPU each frame. On
// Mesa's software rasteriser the vertex work runs on the submitting thread,
// so this measures the driver as much as the back end; the null back end's
// figure is in bench_engine_render.
#include "allocation/AllocationCounter.h"
#include "engine/loop/Console.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/window/GameWindow.h"
#include "engine/window/GlRenderBackend.h"

#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Engine;

void BM_Render2000MeshObjectsGl(benchmark::State& state) {
    Console::setEcho(false);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    WindowOptions options;
    options.logicalWidth = options.windowWidth = 270;
    options.logicalHeight = options.windowHeight = 480;
    options.hidden = true;
    options.vsync = false;
    std::string whyNot;
    auto window = GameWindow::Open(options, whyNot);
    if (!window) {
        state.SkipWithError(("no GL 3.3 core context: " + whyNot).c_str());
        return;
    }
    Screen::Device device;
    device.width = 270;
    device.height = 480;
    Screen::Configure(device);
    Runtime runtime;
    RenderPipeline pipeline(&window->backend());
    auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->setFarClipPlane(250.0f);
    std::vector<std::shared_ptr<Material>> materials;
    for (int i = 0; i < 6; ++i)
        materials.push_back(std::make_shared<Material>("World", "M"));
    const PrimitiveType shapes[] = {PrimitiveType::Cube, PrimitiveType::Capsule, PrimitiveType::Sphere};
    for (int i = 0; i < 2000; ++i) {
        SceneObject* o = SceneObject::Create("object");
        o->transform()->setPosition(Vector3(static_cast<float>(i % 9) - 4.0f, -1.0f, 2.0f + static_cast<float>(i / 9)));
        auto* r = o->AddComponent<MeshRenderer>();
        r->setMesh(Mesh::Primitive(shapes[i % 3]));
        r->setSharedMaterial(materials[static_cast<std::size_t>(i % 6)]);
    }
    for (int i = 0; i < 5; ++i)
        pipeline.Render();
    glFinish();
    const long long before = Vellgate::Testing::AllocationCount();
    for (auto _ : state) {
        pipeline.Render();
        glFinish();
    }
    const long long after = Vellgate::Testing::AllocationCount();
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(after - before) / static_cast<double>(state.iterations()));
    state.SetLabel(window->renderer());
}
BENCHMARK(BM_Render2000MeshObjectsGl)->Unit(benchmark::kMillisecond);

} // namespace
