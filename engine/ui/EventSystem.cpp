/*
 * Turns the frame's pointer events into handler calls on scene objects. A press raycasts the
 * canvases, finds the objects that handle press, click and drag, and stores them in a Pointer
 * record; later events with the same id work on that record until a release ends it. Drag steps go
 * through PointerActions to a PointerDragModule or its default. Process runs from a phase hook
 * held while the system is enabled, and handler exceptions are logged so that the rest still get
 * their calls.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/loop/Console.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/PointerDragModule.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RenderMode.h"

#include <algorithm>
#include <exception>

namespace Engine {

namespace {

// The system enabled last takes this slot; another one going away clears it only if it is still
// the holder.
EventSystem* currentSystem = nullptr;

// The UI runs after input and before the frame tick.
constexpr int PointerEventsOrder = 0;

// Looks on the object itself and then upward, so a press on a label inside a button finds the
// button. It goes by component type alone and does not look at enabled or active state.
template <class H>
SceneObject* HandlerObject(SceneObject* from) {
    for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent()) {
        SceneObject* o = t->sceneObject();
        for (int i = 0; i < o->componentCount(); ++i)
            if (dynamic_cast<H*>(o->GetComponentAt(i))) return o;
    }
    return nullptr;
}

// Calls every matching component of the one target, without bubbling to parents. A null or
// inactive target is skipped, so callers need not check. The try block sits inside the loop, so
// one failing handler does not keep the call from the next.
template <class H, class Call>
void Send(SceneObject* target, Call call) {
    if (!target || !target->activeInHierarchy()) return;
    for (int i = 0; i < target->componentCount(); ++i) {
        if (auto* h = dynamic_cast<H*>(target->GetComponentAt(i))) {
            try {
                call(*h);
            } catch (...) {
                Console::LogException(std::current_exception());
            }
        }
    }
}

bool BlockedByGroup(const Transform* t) {
    for (; t; t = t->parent())
        if (auto* g = t->sceneObject()->GetComponent<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts())
            return true;
    return false;
}

bool PassesFilters(const Canvas& canvas, SceneObject& object, Vector2 point) {
    // Filters get a camera only in camera mode; for an overlay it is null.
    const Camera* camera = canvas.renderMode() == RenderMode::ScreenSpaceCamera ? canvas.worldCamera() : nullptr;
    for (int i = 0; i < object.componentCount(); ++i) {
        Component* c = object.GetComponentAt(i);
        auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c);
        if (!filter) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->enabled()) continue;
        // One refusing filter is enough to reject the graphic.
        if (!filter->IsRaycastLocationValid(point, camera)) return false;
    }
    return true;
}

// Visits parents before children and overwrites hit each time, so the last match, the one drawn on
// top, wins.
void RaycastTree(const Canvas& canvas, Transform* t, Vector2 point, Graphic*& hit) {
    if (!t->sceneObject()->activeInHierarchy()) return;
    SceneObject* o = t->sceneObject();
    // A disabled raycaster shuts out its whole subtree, while an object without one does not.
    if (auto* raycaster = o->GetComponent<GraphicRaycaster>(); raycaster && !raycaster->enabled()) return;
    // What a mask hides takes no rays.
    if (auto* mask = o->GetComponent<RectMask>(); mask && mask->enabled() && dynamic_cast<RectTransform*>(t)) {
        const Vector4 clip = mask->ScreenClip(canvas);
        // Half-open bounds: with a clip from 10 to 20, a point at 10 is inside and one at 20 is
        // outside.
        if (point.x < clip.x || point.x >= clip.z || point.y < clip.y || point.y >= clip.w) return;
    }
    for (int i = 0; i < o->componentCount(); ++i) {
        auto* g = dynamic_cast<Graphic*>(o->GetComponentAt(i));
        // The containment test comes before the group check, which climbs to the root, so that
        // climb is made only for graphics under the point.
        if (g && g->enabled() && g->raycastTarget() && g->ContainsScreenPoint(canvas, point) && !BlockedByGroup(t) &&
            PassesFilters(canvas, *o, point))
            hit = g;
    }
    for (int i = 0; i < t->childCount(); ++i)
        RaycastTree(canvas, t->GetChild(i), point, hit);
}

} // namespace

// The drag module's view of one pointer of this event system.
class EventSystem::PointerActions final : public PointerDrag {
public:
    PointerActions(Pointer& pointer, bool release) : _p(pointer), _release(release) {}
    PointerEventData& data() override { return _p.data; }
    bool moved() const override { return _p.data.delta != Vector2(0.0f); }
    bool isRelease() const override { return _release; }
    SceneObject* pressTarget() const override { return _p.press.get(); }
    SceneObject* dragTarget() const override { return _p.drag.get(); }
    void BeginDrag() override {
        // Set before the call, so handlers already see the pointer as dragging; Process uses the
        // same flag to decide whether an end-drag call is due.
        _p.data.dragging = true;
        Send<IBeginDragHandler>(_p.drag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(_p.data); });
    }
    void Drag() override {
        Send<IDragHandler>(_p.drag.get(), [&](IDragHandler& h) { h.OnDrag(_p.data); });
    }
    void ReleasePress() override {
        // The up call goes out before the handles are cleared, as it needs the press target.
        // Afterwards the release in Process finds no press object and no eligibility, so it sends
        // neither a second up nor a click.
        Send<IPointerUpHandler>(_p.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(_p.data); });
        _p.data.eligibleForClick = false;
        _p.press = Handle<SceneObject>();
        _p.click = Handle<SceneObject>();
        _p.data.pointerPress = nullptr;
    }

private:
    Pointer& _p;
    bool _release;
};

// Only the threshold is copied: held pointers and the hook belong to the original system.
EventSystem::EventSystem(const EventSystem& other) : Behaviour(other), _pixelDragThreshold(other._pixelDragThreshold) {}

EventSystem::~EventSystem() {
    if (currentSystem == this) currentSystem = nullptr;
}

EventSystem* EventSystem::current() { return currentSystem; }

void EventSystem::OnEnable() {
    currentSystem = this;
    auto* loop = FrameLoop::active();
    // A hook already held is kept, so events are not processed twice in a frame.
    if (loop && !_hook)
        _hook = loop->AddPhaseHook(FramePhase::PointerEvents, PointerEventsOrder, [this] { Process(); });
}

void EventSystem::OnDisable() {
    if (_hook)
        if (auto* loop = FrameLoop::active()) loop->RemovePhaseHook(_hook);
    _hook = 0;
    // Presses still held are forgotten, and later events with their ids are ignored until a new
    // Down.
    _pointers.clear();
    if (currentSystem == this) currentSystem = nullptr;
}

bool EventSystem::IsPointerDragging(int pointerId) const {
    for (const Pointer& p : _pointers)
        if (p.data.pointerId == pointerId) return p.data.dragging;
    return false;
}

EventSystem::Pointer* EventSystem::Find(int pointerId) {
    for (Pointer& p : _pointers)
        if (p.data.pointerId == pointerId) return &p;
    return nullptr;
}

Graphic* EventSystem::Raycast(Vector2 screenPoint) {
    std::vector<Canvas*> canvases;
    // Leaves only the enabled root canvases in a screen-space mode; nested ones are reached
    // through their root.
    SceneObject::FindObjectsOfType<Canvas>(canvases);
    canvases.erase(
        std::remove_if(canvases.begin(), canvases.end(),
                       [](Canvas* c) { return !c->enabled() || !c->isRootCanvas() || !c->drawsAsOverlay(); }),
        canvases.end());
    // Topmost canvas first: higher sorting order, then higher instance id. The first canvas with a
    // hit ends the search, so those beneath it get nothing.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() > b->sortingOrder();
        return a->instanceId() > b->instanceId();
    });
    for (Canvas* c : canvases) {
        Graphic* hit = nullptr;
        RaycastTree(*c, c->transform(), screenPoint, hit);
        if (hit) return hit;
    }
    return nullptr;
}

void EventSystem::Process() {
    if (!isActiveAndEnabled()) return;
    for (const PointerEvent& e : Input::snapshot().events()) {
        Pointer* p = Find(e.pointerId);
        if (e.phase == PointerPhase::Down) {
            // A second Down for a pointer already held is ignored, and its first press goes on.
            if (p) continue;
            _pointers.push_back(Pointer{});
            p = &_pointers.back();
            PointerEventData& d = p->data;
            d.pointerId = e.pointerId;
            d.position = d.pressPosition = e.position;
            d.eligibleForClick = true;
            Graphic* hit = Raycast(e.position);
            SceneObject* under = hit ? hit->sceneObject() : nullptr;
            d.pointerPressRaycast = under;
            SceneObject* down = HandlerObject<IPointerDownHandler>(under);
            SceneObject* click = HandlerObject<IPointerClickHandler>(under);
            // An object that handles only clicks still becomes the press target, since the click
            // on release requires one. The down call below goes only to a real down handler.
            p->press = down ? down : click;
            p->click = click;
            p->drag = HandlerObject<IDragHandler>(under);
            d.pointerPress = p->press.get();
            d.pointerDrag = p->drag.get();
            Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
            continue;
        }
        // Moves and releases count only after a Down, so hovering sends nothing.
        if (!p) continue;
        PointerEventData& d = p->data;
        // Taken before the position is replaced: going from (100, 50) to (110, 50) gives a delta
        // of (10, 0).
        d.delta = e.position - d.position;
        d.position = e.position;
        // Refreshes the raw pointers from the handles, which ReleasePress may have cleared since
        // the last event.
        d.pointerPress = p->press.get();
        d.pointerDrag = p->drag.get();
        {
            // Down was dealt with above, so any phase other than Move counts as a release.
            PointerActions actions(*p, e.phase != PointerPhase::Move);
            if (auto* module = GetComponent<PointerDragModule>(); module && module->isActiveAndEnabled())
                module->ProcessDrag(actions, _pixelDragThreshold);
            else PointerDragModule::DefaultProcessDrag(actions, _pixelDragThreshold);
        }
        if (e.phase == PointerPhase::Move) continue;
        // On release the order is end of drag, pointer up, then click.
        if (d.dragging) Send<IEndDragHandler>(p->drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
        Send<IPointerUpHandler>(p->press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        if (d.eligibleForClick && p->click.get() && p->press.get()) {
            // A click needs the release to resolve to the same click object as the press. Pressing
            // a button's label and releasing on its background counts, as both lead up to the
            // button.
            Graphic* hit = Raycast(e.position);
            if (HandlerObject<IPointerClickHandler>(hit ? hit->sceneObject() : nullptr) == p->click.get())
                Send<IPointerClickHandler>(p->click.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
        }
        d.dragging = false;
        const int id = e.pointerId;
        // The record goes away with the release, so the next Down with this id starts from fresh
        // data.
        _pointers.erase(std::remove_if(_pointers.begin(), _pointers.end(),
                                       [id](const Pointer& q) { return q.data.pointerId == id; }),
                        _pointers.end());
    }
}

std::unique_ptr<Component> EventSystem::Clone() const { return std::unique_ptr<Component>(new EventSystem(*this)); }

} // namespace Engine
