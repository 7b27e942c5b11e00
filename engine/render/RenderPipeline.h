#pragma once
// The render phase of the running engine: it knows the enabled cameras,
// mesh renderers and overlay sources and, once a frame, builds the draw
// list and hands it to the back end (the null back end headless, the GPU
// one in the window). Both builds run the same culling and raise the same
// camera callbacks, so nothing a callback does differs between them.
//
// Per camera, by depth then instance id: preCull; culling with the
// camera's culling matrix, culling mask and layer cull distances (against
// unbent world bounds; a layer distance of 0 means the far clip plane; the
// distance is measured along the camera's forward axis to the box's
// nearest point); preRender; the camera's draws sorted; postRender. Then
// effect sources by id append their decals, particles and ribbons, and
// overlay sources by order append their quads.
//
// Made with a FrameLoop, the pipeline plugs Render() into the render
// phase; made without one, tests call Render(). Renderers and cameras
// enabled before it was made are picked up when it is made; overlay
// sources join when they are enabled while it runs.
//
// Fails: a second active pipeline throws InvalidOperationError; a null
// back end throws ArgumentNullError("backend").

#include "engine/render/DrawList.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Camera;
class FrameLoop;
class IEffectSource;
class IOverlaySource;
class IRenderBackend;
class MeshRenderer;
class RenderTexture;

class RenderPipeline {
public:
    explicit RenderPipeline(IRenderBackend* backend);
    RenderPipeline(FrameLoop& loop, IRenderBackend* backend);
    ~RenderPipeline();
    RenderPipeline(const RenderPipeline&) = delete;
    RenderPipeline& operator=(const RenderPipeline&) = delete;

    static RenderPipeline* active();

    void Render();
    const DrawList& lastList() const { return _list; }
    IRenderBackend& backend() const { return *_backend; }

    // One camera drawn at once (Camera::Render) into target, or over the
    // screen in its rect when target is null. Asked without a target from
    // another camera's moment inside the render phase, the pass joins that
    // frame's list (its place: under the canvases from a pre-render moment,
    // over them from a post-render one) instead of going to the back end
    // alone.
    void RenderCamera(Camera& camera, RenderTexture* target);

    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    void AddRenderer(MeshRenderer& renderer);
    void RemoveRenderer(MeshRenderer& renderer);
    void AddOverlaySource(IOverlaySource& source);
    void RemoveOverlaySource(IOverlaySource& source);
    void AddEffectSource(IEffectSource& source);
    void RemoveEffectSource(IEffectSource& source);

private:
    void Compact();
    void Cull(Camera& camera, PassPlace place);

    IRenderBackend* _backend;
    FrameLoop* _loop = nullptr;
    std::uint64_t _hook = 0;
    std::vector<Camera*> _cameras;
    std::vector<MeshRenderer*> _renderers;
    std::vector<IOverlaySource*> _overlays;
    std::vector<IEffectSource*> _effects;
    bool _dirty = false;
    bool _rendering = false;
    PassPlace _momentPlace = PassPlace::Frame;
    std::vector<Camera*> _cameraOrder;
    std::vector<IOverlaySource*> _overlayOrder;
    std::vector<IEffectSource*> _effectOrder;
    DrawList _list;
    DrawList _singleList;
};

} // namespace Engine
