/*
 * Sizes a root canvas, gathers its graphics for drawing and tells listeners when its own switch
 * changes. OnEnable registers the canvas with the active pipeline as an overlay source and with
 * the active loop as a layout hook; OnDisable takes both back. UpdateLayout then writes the
 * RectTransform, and AppendOverlay walks the tree, passing a clip rectangle down from mask to mask
 * and trimming each graphic's quads against it. Nested canvases take part through the root's walk
 * and not on their own.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/MathUtil.h"
#include "engine/loop/FrameLoop.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasHierarchyListener.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Canvases lay out before text and other layout hooks of the phase.
constexpr int CanvasLayoutOrder = -100;
} // namespace

// The layout hook is left at 0, as it belongs to the other canvas and its callback. A copy of a
// disabled canvas starts as switched off, so its first enabling notifies the listeners.
Canvas::Canvas(const Canvas& other)
    : Behaviour(other), _renderMode(other._renderMode), _switchedOff(!other.enabled()),
      _scaleFactor(other._scaleFactor), _worldCamera(other._worldCamera), _planeDistance(other._planeDistance),
      _sortingOrder(other._sortingOrder) {}

Canvas::~Canvas() {
    // The hook's callback captures this, so it must not outlive the canvas.
    if (_layoutHook)
        if (auto* loop = FrameLoop::active()) loop->RemovePhaseHook(_layoutHook);
}

void Canvas::setScaleFactor(float value) {
    if (std::isfinite(value) && value > 0.0f) _scaleFactor = value;
}

// Any canvas above counts, even a disabled one.
bool Canvas::isRootCanvas() const {
    const Transform* t = transform();
    for (const Transform* p = t ? t->parent() : nullptr; p; p = p->parent())
        if (p->sceneObject()->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    // Does not stop at the first canvas found: the last one met on the way up is the outermost.
    Canvas* root = this;
    for (const Transform* p = transform()->parent(); p; p = p->parent())
        if (auto* c = p->sceneObject()->GetComponent<Canvas>()) root = c;
    return root;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Canvas::UpdateLayout() {
    RectTransform* rt = rectTransform();
    if (!rt || _renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    const bool onCamera = _renderMode == RenderMode::ScreenSpaceCamera && _worldCamera;
    Vector2 pixels{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (onCamera) pixels = _worldCamera->pixelRect().size();
    // A 1920 by 1080 screen at scale factor 2 gives a size of 960 by 540 units, which the scale of
    // 2 set below brings back to full pixels.
    const Vector2 size = pixels / _scaleFactor;
    // The centred pivot makes the position set below the canvas's centre, and the coinciding
    // anchors make sizeDelta its full size.
    rt->setPivot({0.5f, 0.5f});
    rt->setAnchorMin({0.0f, 0.0f});
    rt->setAnchorMax({0.0f, 0.0f});
    rt->setSizeDelta(size);
    if (onCamera) {
        const Transform* cam = _worldCamera->transform();
        // Half the height of the view at the plane: constant for an orthographic camera, growing
        // with distance for a perspective one. At distance 100 and a 90 degree field of view it is
        // 100.
        const float halfHeight = _worldCamera->orthographic()
                                     ? _worldCamera->orthographicSize()
                                     : _planeDistance * Tan(_worldCamera->fieldOfView() * 0.5f * Deg2Rad);
        // World units per canvas unit. A half height of 5 and a canvas 1000 units high give 0.01,
        // so the canvas spans the 10 world units in view. A zero height falls back to 1 instead of
        // dividing by it.
        const float scale = size.y > 0.0f ? 2.0f * halfHeight / size.y : 1.0f;
        rt->setLocalScale(Vector3(scale));
        rt->SetPositionAndRotation(cam->position() + cam->forward() * _planeDistance, cam->rotation());
    } else {
        rt->setLocalScale(Vector3(_scaleFactor));
        rt->SetPositionAndRotation(Vector3(pixels.x * 0.5f, pixels.y * 0.5f, 0.0f), QuaternionIdentity);
    }
}

namespace {

// Goes depth first and leaves out inactive subtrees and disabled behaviours. A listener that is
// not a Behaviour has no switch to check and is called.
void NotifyHierarchyListeners(Transform* t) {
    SceneObject* o = t->sceneObject();
    if (!o->activeInHierarchy()) return;
    for (int i = 0; i < o->componentCount(); ++i) {
        Component* c = o->GetComponentAt(i);
        auto* listener = dynamic_cast<ICanvasHierarchyListener*>(c);
        if (!listener) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->enabled()) continue;
        listener->OnCanvasHierarchyChanged();
    }
    for (int i = 0; i < t->childCount(); ++i)
        NotifyHierarchyListeners(t->GetChild(i));
}

} // namespace

void Canvas::OnEnable() {
    // The flag separates a return from the canvas's own switch from a mere reactivation of its
    // object, which notifies nobody here.
    if (_switchedOff) {
        _switchedOff = false;
        NotifyHierarchyListeners(transform());
    }
    if (auto* pipeline = RenderPipeline::active()) pipeline->AddOverlaySource(*this);
    auto* loop = FrameLoop::active();
    // Without a loop the canvas is still registered for drawing, but its layout changes only when
    // UpdateLayout is called.
    if (!loop || _layoutHook) return;
    _layoutHook = loop->AddPhaseHook(FramePhase::Layout, CanvasLayoutOrder, [this] { UpdateLayout(); });
    // Gives the canvas its size now, not only at the next layout phase.
    UpdateLayout();
}

void Canvas::OnDisable() {
    // Only the canvas's own switch is news to the listeners below: a
    // deactivated object disables them itself.
    if (!enabled()) {
        _switchedOff = true;
        NotifyHierarchyListeners(transform());
    }
    if (auto* pipeline = RenderPipeline::active()) pipeline->RemoveOverlaySource(*this);
    if (!_layoutHook) return;
    if (auto* loop = FrameLoop::active()) loop->RemovePhaseHook(_layoutHook);
    // Cleared even when no loop is active, so that the next OnEnable can add a new hook.
    _layoutHook = 0;
}

bool Canvas::drawsAsOverlay() const { return _renderMode != RenderMode::WorldSpace; }

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const {
    if (_renderMode == RenderMode::ScreenSpaceCamera && _worldCamera) {
        const Vector3 p = _worldCamera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // World x and y already are pixels on an overlay, so no projection is needed.
    return {world.x, world.y};
}

namespace {

// The clip of the masks above a part of the tree.
struct Clip {
    bool on = false;
    Vector4 rect{0.0f};
};

// Marks the quads from first on with the clip and drops those outside it
// (storage is reused: nothing is allocated).
void ClipQuads(DrawList& list, std::size_t first, const Clip& clip) {
    // Compacts in place: kept never passes i, so no unread quad is overwritten. With first at 3
    // and quads 3 to 5, dropping quad 4 moves quad 5 to slot 4 and leaves a list of 5. Vertices of
    // dropped quads stay in overlayVertices, which keeps the firstVertex of the others valid.
    std::size_t kept = first;
    for (std::size_t i = first; i < list.overlay.size(); ++i) {
        OverlayQuad& q = list.overlay[i];
        Vector2 lo = q.corners[0], hi = lo;
        auto grow = [&lo, &hi](Vector2 p) {
            lo = Vector2(std::min(lo.x, p.x), std::min(lo.y, p.y));
            hi = Vector2(std::max(hi.x, p.x), std::max(hi.y, p.y));
        };
        if (q.vertexCount > 0) {
            // Starts the bounds at a real vertex; the corners are not used for a quad that has its
            // own vertices.
            lo = hi = list.overlayVertices[static_cast<std::size_t>(q.firstVertex)].position;
            for (int k = q.firstVertex; k < q.firstVertex + q.vertexCount; ++k)
                grow(list.overlayVertices[static_cast<std::size_t>(k)].position);
        } else {
            for (const Vector2& c : q.corners)
                grow(c);
        }
        // The test uses the bounding box. A quad partly inside is kept whole and carries the clip
        // rectangle with it.
        if (!RectMask::Overlaps(clip.rect, lo, hi)) continue;
        q.clipped = true;
        q.clip = clip.rect;
        if (kept != i) list.overlay[kept] = q;
        ++kept;
    }
    list.overlay.resize(kept);
}

// The clip is passed by value, so a mask narrows it for its own object and descendants but not for
// siblings.
void AppendTree(const Canvas& canvas, Transform* t, DrawList& list, Clip clip) {
    if (!t->sceneObject()->activeInHierarchy()) return;
    SceneObject* o = t->sceneObject();
    // A nested canvas switched off takes its whole subtree out of the picture.
    if (t != canvas.transform())
        if (auto* nested = o->GetComponent<Canvas>(); nested && !nested->enabled()) return;
    if (auto* mask = o->GetComponent<RectMask>(); mask && mask->enabled() && dynamic_cast<RectTransform*>(t)) {
        const Vector4 own = mask->ScreenClip(canvas);
        clip.rect = clip.on ? RectMask::Intersect(clip.rect, own) : own;
        clip.on = true;
        // Nothing below can show.
        if (clip.rect.z <= clip.rect.x || clip.rect.w <= clip.rect.y) return;
    }
    for (int i = 0; i < o->componentCount(); ++i)
        if (auto* g = dynamic_cast<Graphic*>(o->GetComponentAt(i)); g && g->enabled()) {
            // Remembers where this graphic's quads begin, so those appended earlier under other
            // masks are not clipped again.
            const std::size_t first = list.overlay.size();
            g->AppendQuads(canvas, list);
            if (clip.on) ClipQuads(list, first, clip);
        }
    for (int i = 0; i < t->childCount(); ++i)
        AppendTree(canvas, t->GetChild(i), list, clip);
}

} // namespace

void Canvas::AppendOverlay(DrawList& list) {
    // A nested canvas returns here because the root's walk already reaches its graphics; adding
    // them again would draw them twice.
    if (!isRootCanvas() || !drawsAsOverlay()) return;
    AppendTree(*this, transform(), list, Clip{});
}

std::unique_ptr<Component> Canvas::Clone() const { return std::unique_ptr<Component>(new Canvas(*this)); }

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.registry().Register<RenderMode>([](TypeBuilder<RenderMode>& e) {
        e.Name("RenderMode")
            .Value("ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay)
            .Value("ScreenSpaceCamera", RenderMode::ScreenSpaceCamera)
            .Value("WorldSpace", RenderMode::WorldSpace);
    });
    t.Name("Canvas")
        .Base<Behaviour>()
        .Field("_renderMode", &Canvas::_renderMode)
        .Field("_scaleFactor", &Canvas::_scaleFactor)
        .Field("_planeDistance", &Canvas::_planeDistance)
        .Field("_sortingOrder", &Canvas::_sortingOrder);
}

} // namespace Engine
