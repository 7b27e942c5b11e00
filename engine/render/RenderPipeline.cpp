/*
 * Keeps non-owning lists of the cameras, renderers, effects and overlays that have joined, and
 * turns them into one draw list a frame. Render() sorts copies of those lists, runs Cull for each
 * camera still listed, lets effects and then overlays append, and passes the result to the back
 * end. Callbacks may remove items or ask for further cameras midway, so removal only leaves a null
 * that Compact erases later. _rendering and _momentPlace tell RenderCamera whether such a request
 * joins the frame and where.
 */
#include "engine/render/RenderPipeline.h"

#include "engine/base/Errors.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/Frustum.h"
#include "engine/render/IEffectSource.h"
#include "engine/render/IOverlaySource.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Set by the constructor and cleared by the destructor; it does not own the pipeline.
RenderPipeline* activePipeline = nullptr;

// Add lets an item in once, so at most one slot matches. The dirty flag tells Compact that there
// are nulls to erase.
template <class T>
void Remove(std::vector<T*>& list, T* item, bool& dirty) {
    // Nulled, not erased: a callback may disable a renderer while the
    // pipeline walks the list.
    for (T*& p : list)
        if (p == item) {
            p = nullptr;
            dirty = true;
        }
}

// Few cameras and canvases: an insertion sort is stable and, unlike
// std::stable_sort, needs no buffer.
template <class T, class Less>
void InsertionSort(std::vector<T*>& list, Less less) {
    // Each item moves left past those it should precede: depths 2, 0, 1 become 0, 2, 1 and then 0,
    // 1, 2. Equal items stay put, because less is then false.
    for (std::size_t i = 1; i < list.size(); ++i) {
        T* item = list[i];
        std::size_t j = i;
        for (; j > 0 && less(item, list[j - 1]); --j)
            list[j] = list[j - 1];
        list[j] = item;
    }
}

template <class T>
void Add(std::vector<T*>& list, T* item) {
    // An item already listed is left where it is, so adding it twice cannot draw it twice.
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
} // namespace

RenderPipeline::RenderPipeline(IRenderBackend* backend) : _backend(backend) {
    if (!backend) throw ArgumentNullError("backend");
    // Both checks come before activePipeline is set, so a failed construction leaves the running
    // pipeline in place.
    if (activePipeline) throw InvalidOperationError("A render pipeline is already active.");
    activePipeline = this;
    std::vector<Camera*> cameras;
    SceneObject::FindObjectsOfType<Camera>(cameras);
    for (Camera* c : cameras)
        AddCamera(*c);
    std::vector<MeshRenderer*> renderers;
    SceneObject::FindObjectsOfType<MeshRenderer>(renderers);
    for (MeshRenderer* r : renderers)
        if (r->isActiveAndEnabled()) AddRenderer(*r);
}

// The delegated constructor has finished by the time the hook is added, so if adding it throws,
// the destructor still runs and clears activePipeline.
RenderPipeline::RenderPipeline(FrameLoop& loop, IRenderBackend* backend) : RenderPipeline(backend) {
    _loop = &loop;
    _hook = loop.AddPhaseHook(FramePhase::Render, 0, [this] { Render(); });
}

RenderPipeline::~RenderPipeline() {
    // The loop may have gone first.
    if (_loop && FrameLoop::active() == _loop) _loop->RemovePhaseHook(_hook);
    if (activePipeline == this) activePipeline = nullptr;
}

RenderPipeline* RenderPipeline::active() { return activePipeline; }

void RenderPipeline::AddCamera(Camera& camera) { Add(_cameras, &camera); }
void RenderPipeline::RemoveCamera(Camera& camera) { Remove(_cameras, &camera, _dirty); }
void RenderPipeline::AddRenderer(MeshRenderer& renderer) { Add(_renderers, &renderer); }
void RenderPipeline::RemoveRenderer(MeshRenderer& renderer) { Remove(_renderers, &renderer, _dirty); }
void RenderPipeline::AddOverlaySource(IOverlaySource& source) { Add(_overlays, &source); }
void RenderPipeline::AddEffectSource(IEffectSource& source) { Add(_effects, &source); }
void RenderPipeline::RemoveEffectSource(IEffectSource& source) { Remove(_effects, &source, _dirty); }
void RenderPipeline::RemoveOverlaySource(IOverlaySource& source) { Remove(_overlays, &source, _dirty); }

// Render's loops walk sorted copies, so a callback that gets here through RenderCamera does not
// shift what they iterate. Cull walks _renderers itself, but raises no callback during that walk.
void RenderPipeline::Compact() {
    if (!_dirty) return;
    _dirty = false;
    _cameras.erase(std::remove(_cameras.begin(), _cameras.end(), nullptr), _cameras.end());
    _renderers.erase(std::remove(_renderers.begin(), _renderers.end(), nullptr), _renderers.end());
    _overlays.erase(std::remove(_overlays.begin(), _overlays.end(), nullptr), _overlays.end());
    _effects.erase(std::remove(_effects.begin(), _effects.end(), nullptr), _effects.end());
}

void RenderPipeline::Render() {
    Compact();
    _list.Clear();
    _list.screenWidth = Screen::width();
    _list.screenHeight = Screen::height();

    // The copy must be free of nulls, since the comparison calls through the pointers; hence the
    // Compact above. The instance id settles equal depths, so the order does not depend on which
    // camera joined first.
    _cameraOrder.assign(_cameras.begin(), _cameras.end());
    InsertionSort(_cameraOrder, [](const Camera* a, const Camera* b) {
        if (a->depth() != b->depth()) return a->depth() < b->depth();
        return a->instanceId() < b->instanceId();
    });
    _rendering = true;
    for (Camera* camera : _cameraOrder) {
        // An earlier camera's callback may have disabled this one.
        if (std::find(_cameras.begin(), _cameras.end(), camera) == _cameras.end()) continue;
        Cull(*camera, PassPlace::Frame);
    }
    _rendering = false;

    // Camera callbacks may have left new nulls in the effect list, and the sort below would call
    // through them.
    Compact();
    _effectOrder.assign(_effects.begin(), _effects.end());
    InsertionSort(_effectOrder,
                  [](const IEffectSource* a, const IEffectSource* b) { return a->effectId() < b->effectId(); });
    for (IEffectSource* source : _effectOrder)
        if (std::find(_effects.begin(), _effects.end(), source) != _effects.end()) source->AppendEffects(_list);

    // Again, since an effect source may have removed an overlay while appending.
    Compact();
    _overlayOrder.assign(_overlays.begin(), _overlays.end());
    InsertionSort(_overlayOrder, [](const IOverlaySource* a, const IOverlaySource* b) {
        if (a->overlayOrder() != b->overlayOrder()) return a->overlayOrder() < b->overlayOrder();
        return a->overlayId() < b->overlayId();
    });
    for (IOverlaySource* source : _overlayOrder)
        if (std::find(_overlays.begin(), _overlays.end(), source) != _overlays.end()) source->AppendOverlay(_list);

    _backend->Render(_list, Shader::globals());
}

// Takes one of two routes: with no target during the frame's camera loop, the pass is added to the
// frame's list; otherwise it gets a list of its own that goes to the back end at once.
void RenderPipeline::RenderCamera(Camera& camera, RenderTexture* target) {
    if (_rendering && !target) {
        // _momentPlace is still Frame when the request comes from a top-level camera's pre-cull
        // callback, which runs before Cull changes it. Such a pass counts as drawn under the
        // overlays.
        Cull(camera, _momentPlace == PassPlace::Frame ? PassPlace::UnderOverlay : _momentPlace);
        return;
    }
    Compact();
    const bool rendering = _rendering;
    _rendering = false;
    // Cull fills _list; the frame's own list is kept aside meanwhile.
    std::swap(_list, _singleList);
    _list.Clear();
    _list.screenWidth = Screen::width();
    _list.screenHeight = Screen::height();
    Cull(camera, PassPlace::Frame);
    if (target) _backend->RenderToTexture(_list, Shader::globals(), *target);
    else _backend->RenderToScreen(_list, Shader::globals());
    // Puts the frame's list back, so a Render() in progress goes on appending to it and lastList()
    // does not show this single pass.
    std::swap(_list, _singleList);
    _rendering = rendering;
}

namespace {

// Null both when the camera has no ColorGrading and when the one it has reports nothing to grade.
const ColorGrading* GradingOf(const Camera& camera) {
    const auto* grading = camera.GetComponent<ColorGrading>();
    return grading && grading->grades() ? grading : nullptr;
}

} // namespace

// Appends one camera's visible draws and its pass to _list. The pass refers to its draws by start
// index and count, so draws already in the list must not move.
void RenderPipeline::Cull(Camera& camera, PassPlace place) {
    // Comes before the camera is read, so changes made in the callback count for this very pass.
    camera.NotifyPreCull();
    const Frustum frustum(camera.cullingMatrix());
    const Transform* t = camera.transform();
    const Vector3 eye = t->position();
    const Vector3 forward = t->forward();
    const std::uint32_t mask = camera.cullingMask();
    const auto& distances = camera.layerCullDistances();
    const float farClip = camera.farClipPlane();

    const auto first = static_cast<int>(_list.draws.size());
    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        MeshRenderer* r = _renderers[i];
        // The slot may be null if the pre-cull callback disabled a renderer.
        if (!r || !r->mesh() || !r->drawnMaterial()) continue;
        const int layer = r->sceneObject()->layer();
        // A layer is a bit position: layer 3 tests bit value 8, so a mask of 9 shows layers 0 and
        // 3.
        if (!(mask & (1u << static_cast<unsigned>(layer)))) continue;
        const Bounds b = r->bounds();
        if (!frustum.Intersects(b)) continue;
        const float limit =
            distances[static_cast<std::size_t>(layer)] > 0.0f ? distances[static_cast<std::size_t>(layer)] : farClip;
        // The sum is the box's half-size along forward. Looking along z from the origin, a box
        // centred at z 12 with extents of 1 has its nearest point at 11 and is dropped by a limit
        // of 10; with extents of 3 it is 9 and stays.
        const float nearest = glm::dot(b.center - eye, forward) -
                              (std::fabs(forward.x) * b.extents.x + std::fabs(forward.y) * b.extents.y +
                               std::fabs(forward.z) * b.extents.z);
        if (nearest > limit) continue;
        _list.draws.push_back(MeshDraw{r->mesh().get(), r->drawnMaterial(),
                                       r->HasPropertyBlock() ? &r->propertyBlock().properties() : nullptr,
                                       r->transform()->localToWorldMatrix(), layer, r->instanceId(), r->skinned()});
    }
    // Sorts from first on, leaving earlier passes' ranges alone. The render queue decides first,
    // then equal materials and meshes end up side by side. The renderer id breaks the last ties,
    // as std::sort does not keep equal items in order.
    std::sort(_list.draws.begin() + first, _list.draws.end(), [](const MeshDraw& a, const MeshDraw& b) {
        if (a.material->renderQueue() != b.material->renderQueue())
            return a.material->renderQueue() < b.material->renderQueue();
        if (a.material->id() != b.material->id()) return a.material->id() < b.material->id();
        if (a.mesh->id() != b.mesh->id()) return a.mesh->id() < b.mesh->id();
        return a.rendererId < b.rendererId;
    });
    // Passes drawn from this camera's moments append their own draws after
    // these.
    const int count = static_cast<int>(_list.draws.size()) - first;
    // Saved because Cull can nest: a pass drawn from a callback must hand the outer camera its own
    // moment back.
    const PassPlace outer = _momentPlace;
    _momentPlace = PassPlace::UnderOverlay;
    camera.NotifyPreRender();
    // Added after the pre-render callback, so passes joined there stand before this one in the
    // list and those from post-render after it. Clear flags, background and matrices are read here
    // and include that callback's changes; eye, farClip and mask date from before culling.
    _list.cameras.push_back(CameraPass{camera.instanceId(), camera.depth(), camera.pixelRect(), camera.clearFlags(),
                                       camera.backgroundColor(), camera.worldToCameraMatrix(),
                                       camera.projectionMatrix(), eye, farClip, first, count,
                                       camera.targetTexture().get(), GradingOf(camera), mask, place});
    _momentPlace = PassPlace::OverOverlay;
    camera.NotifyPostRender();
    _momentPlace = outer;
}

} // namespace Engine
