/*
 * Runs child effects as a sequence driven by their stopped events. Awake sorts them into start,
 * loops and end and subscribes; OnPlay begins the run, and the two stopped handlers advance it
 * until End. The state decides whether a stopped event counts.
 */
#include "rendering/SegmentedVFX.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Vellgate::Rendering {

void SegmentedVFX::Awake() {
    _found.clear();
    Engine::Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i)
        own->GetChild(i)->sceneObject()->GetComponents(_found);
    // Four effects give start 0, loops 1 and 2, and end 3; two give no loops, and one gives only a
    // start.
    _start = _found.empty() ? nullptr : _found.front();
    _end = _found.size() >= 2 ? _found.back() : nullptr;
    _loops.clear();
    for (std::size_t i = 1; i + 1 < _found.size(); ++i)
        _loops.push_back(_found[i]);
    _subscriptions.clear();
    if (_start) _subscriptions.push_back(_start->stopped().Subscribe([this] { OnStartStopped(); }));
    for (std::size_t i = 0; i < _loops.size(); ++i)
        _subscriptions.push_back(_loops[i]->stopped().Subscribe([this, i] { OnLoopStopped(i); }));
}

void SegmentedVFX::StopSegments() {
    // Stopping in state Stopped keeps the segments' stopped from moving
    // the sequence on.
    const PlayState state = _state;
    _state = PlayState::Stopped;
    if (_start && _start->alive()) _start->Stop();
    for (VFX* loop : _loops)
        if (loop->alive()) loop->Stop();
    _state = state;
}

void SegmentedVFX::OnPlay() {
    _state = PlayState::Stopped;
    StopSegments();
    // StopSegments leaves the end segment alone, so one still running from an earlier run is
    // stopped here.
    if (_end && _end->alive()) _end->Stop();
    _state = PlayState::Starting;
    _currentLoop = 0;
    if (_start) _start->Play(0.0f);
    else if (_currentLoop < _loops.size()) _loops[_currentLoop]->Play(0.0f);
}

void SegmentedVFX::OnStartStopped() {
    if (_state != PlayState::Starting) return;
    if (isStopped() || _currentLoop >= _loops.size()) {
        End();
        return;
    }
    _state = PlayState::Looping;
    _loops[_currentLoop]->Play(0.0f);
}

void SegmentedVFX::OnLoopStopped(std::size_t loop) {
    // Ignores loops stopped by StopSegments and any loop that is not the current one.
    if (_state != PlayState::Looping || loop != _currentLoop) return;
    ++_currentLoop;
    if (_currentLoop < _loops.size()) _loops[_currentLoop]->Play(0.0f);
    else End();
}

void SegmentedVFX::PlayNextLoop() {
    // Only stops the loop; its stopped event then advances the index in OnLoopStopped.
    if (_state == PlayState::Looping && _currentLoop < _loops.size()) _loops[_currentLoop]->Stop();
}

void SegmentedVFX::End() {
    Stop();
    if (_end && _end->alive()) _end->Play(0.0f);
}

void SegmentedVFX::OnStop() {
    _state = PlayState::Stopped;
    StopSegments();
}

void SegmentedVFX::Reflect(Engine::TypeBuilder<SegmentedVFX>& t) { t.Name("SegmentedVFX").Base<VFX>(); }

} // namespace Vellgate::Rendering
