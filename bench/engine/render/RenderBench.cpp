// The render phase over 2,000 mesh objects (boxes, capsules and spheres on
// eight layers, some beyond their layer's cull distance) drawn by the null
// back end: culling, sorting and recording the list. The "allocs/frame"
// counter must stay 0 in steady state.
#include "allocation/AllocationCounter.h"
#include "engine/loop/Console.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderPipeline.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace {

using namespace Engine;

void BM_Render2000MeshObjectsNullBackend(benchmark::State& state) {
    Console::setEcho(false);
    Runtime runtime;
    NullRenderBackend backend;
    RenderPipeline pipeline(runtime.loop(), &backend);
    auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->setFarClipPlane(200.0f);
    // All 32 entries start at zero and only layer 3 gets a distance. Object 1003, for example, has
    // layer 1003 % 8 = 3 and z = 1003 / 9 = 111, well past 60.
    std::array<float, 32> distances{};
    distances[3] = 60.0f;
    camera->setLayerCullDistances(distances);
    std::vector<std::shared_ptr<Material>> materials;
    for (int i = 0; i < 6; ++i)
        materials.push_back(std::make_shared<Material>("World", "M"));
    const PrimitiveType shapes[] = {PrimitiveType::Cube, PrimitiveType::Capsule, PrimitiveType::Sphere};
    for (int i = 0; i < 2000; ++i) {
        SceneObject* o = SceneObject::Create("object");
        o->setLayer(i % 8);
        // Rows of nine, x from -4 to 4, one unit of z per row. The last object, 1999, lands at z =
        // 222, beyond the far plane of 200.
        o->transform()->setPosition(Vector3(static_cast<float>(i % 9) - 4.0f, 0.0f, static_cast<float>(i / 9)));
        auto* r = o->AddComponent<MeshRenderer>();
        // i % 6 fixes i % 3, so a material meets just one shape (0 and 3 go with cubes): six mesh
        // and material pairs in all.
        r->setMesh(Mesh::Primitive(shapes[i % 3]));
        r->setSharedMaterial(materials[static_cast<std::size_t>(i % 6)]);
    }
    // Whole frames warm things up; the timed loop then calls Render alone, leaving the rest of a
    // frame out of the figure.
    for (int i = 0; i < 10; ++i)
        runtime.RunFrame();
    // Read after set-up and warm-up, so their allocations stay out of the count.
    const long long before = Vellgate::Testing::AllocationCount();
    for (auto _ : state)
        pipeline.Render();
    const long long after = Vellgate::Testing::AllocationCount();
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(after - before) / static_cast<double>(state.iterations()));
    // Draws of the last list only, not a sum over iterations.
    state.counters["draws"] = benchmark::Counter(static_cast<double>(backend.lastList().draws.size()));
}
BENCHMARK(BM_Render2000MeshObjectsNullBackend)->Unit(benchmark::kMillisecond);

} // namespace
