/*
 * Feeds a recording back through three routes that must stay in step: the clock for deltas, the
 * phase hook for notices and Poll for input. The hook picks the frame in _playing and Poll reads
 * that same index, so the hook has to run first in each frame.
 */
#include "engine/input/SessionReplay.h"

#include "engine/input/InputFrame.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/ReplayClock.h"

#include <vector>

namespace Engine {

namespace {
// Before the loop delivers the platform's notices (ApplicationEvents).
constexpr int PostNotices = PhaseOrder::ApplicationEvents - 100;
} // namespace

SessionReplay::SessionReplay(SessionRecording recording) : _recording(std::move(recording)) {}

SessionReplay::~SessionReplay() {
    // The loop may have gone first.
    if (_loop && FrameLoop::active() == _loop) _loop->RemovePhaseHook(_hook);
}

std::unique_ptr<IFrameClock> SessionReplay::MakeClock() const {
    std::vector<double> deltas;
    deltas.reserve(_recording.frames.size());
    for (const RecordedFrame& f : _recording.frames)
        deltas.push_back(f.delta);
    return std::make_unique<ReplayClock>(std::move(deltas));
}

void SessionReplay::Attach(FrameLoop& loop) {
    _loop = &loop;
    _hook = loop.AddPhaseHook(FramePhase::PlatformEvents, PostNotices, [this] {
        // With 3 recorded frames the runs play 0, 1 and 2. The third leaves _next at 3, so
        // finished() is already true while the last frame plays; a fourth run finds nothing to
        // post.
        _playing = _next++;
        if (_playing >= _recording.frames.size()) return;
        for (const RecordedNotice& n : _recording.frames[_playing].notices) {
            if (n.isPause) _loop->PostPause(n.value);
            else _loop->PostFocus(n.value);
        }
    });
}

// The loop's frame number is ignored, so playback need not start at frame 0.
void SessionReplay::Poll(int frame, InputFrame& out) {
    (void)frame;
    if (_playing >= _recording.frames.size()) return;
    const InputFrame& in = _recording.frames[_playing].input;
    out.keys.insert(out.keys.end(), in.keys.begin(), in.keys.end());
    out.pointers.insert(out.pointers.end(), in.pointers.begin(), in.pointers.end());
}

} // namespace Engine
