#pragma once
// An effect played in segments, the effects on its direct children in
// child order: the first is the start segment, the last (when there are at
// least two) the end segment, those between are loop segments played one
// after another. Each segment's stopped moves the sequence on; when it runs
// out by itself the effect stops and then plays the end segment. An
// outside Stop stops the start and loop segments and never plays the end.
// PlayNextLoop cuts the current loop short. Missing segments are skipped.

#include "engine/base/Event.h"
#include "rendering/VFX.h"

#include <cstdint>
#include <vector>

namespace Vellgate::Rendering {

class SegmentedVFX : public VFX {
public:
    enum class PlayState : std::int32_t {
        Stopped = 0,
        Starting = 1,
        Looping = 2,
    };

    SegmentedVFX() = default;
    SegmentedVFX(const SegmentedVFX& other) : VFX(other) {}

    bool isEffectActive() const override { return _state != PlayState::Stopped; }
    PlayState state() const { return _state; }
    // The index of the loop segment playing or next to play.
    int currentLoop() const { return static_cast<int>(_currentLoop); }
    void PlayNextLoop();

    static void Reflect(Engine::TypeBuilder<SegmentedVFX>& t);

protected:
    void Awake() override;
    void OnPlay() override;
    void OnStop() override;

private:
    void OnStartStopped();
    void OnLoopStopped(std::size_t loop);
    void End();
    void StopSegments();

    PlayState _state = PlayState::Stopped;
    VFX* _start = nullptr;
    VFX* _end = nullptr;
    std::vector<VFX*> _loops;
    // Index into _loops; _loops.size() when there is no current loop.
    std::size_t _currentLoop = 0;
    std::vector<Engine::Subscription> _subscriptions;
    std::vector<VFX*> _found;
};

} // namespace Vellgate::Rendering
