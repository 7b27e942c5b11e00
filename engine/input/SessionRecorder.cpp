/*
 * Builds one frame at a time in _current and moves it into the recording when the frame ends. The
 * wrapped clock sets the delta, the subscriptions append notices as they arrive, and EndFrame adds
 * the raw input.
 */
#include "engine/input/SessionRecorder.h"

#include "engine/input/InputSystem.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/IFrameClock.h"

namespace Engine {

// Writes through a plain reference, so the recorder must outlive the last NextDelta call on this
// clock.
class SessionRecorder::Clock : public IFrameClock {
public:
    Clock(std::unique_ptr<IFrameClock> inner, SessionRecorder& owner) : _inner(std::move(inner)), _owner(owner) {}
    double NextDelta() override {
        const double d = _inner->NextDelta();
        _owner._current.delta = d;
        return d;
    }
    double RealtimeSinceStartup() const override { return _inner->RealtimeSinceStartup(); }

private:
    std::unique_ptr<IFrameClock> _inner;
    SessionRecorder& _owner;
};

SessionRecorder::SessionRecorder(std::int64_t seed, int screenWidth, int screenHeight) {
    _recording.seed = seed;
    _recording.screenWidth = screenWidth;
    _recording.screenHeight = screenHeight;
}

SessionRecorder::~SessionRecorder() {
    // The loop may have gone first (it owns the clock that feeds us).
    if (_loop && FrameLoop::active() == _loop) _loop->RemovePhaseHook(_hook);
}

std::unique_ptr<IFrameClock> SessionRecorder::Wrap(std::unique_ptr<IFrameClock> inner) {
    return std::make_unique<Clock>(std::move(inner), *this);
}

void SessionRecorder::Attach(FrameLoop& loop, InputSystem* input) {
    _loop = &loop;
    _input = input;
    _paused = loop.applicationPaused().Subscribe([this](bool v) { _current.notices.push_back({true, v}); });
    _focused = loop.applicationFocused().Subscribe([this](bool v) { _current.notices.push_back({false, v}); });
    // Last in the frame, so everything the frame delivered is in.
    _hook = loop.AddPhaseHook(FramePhase::EndOfFrame, PhaseOrder::Quit + 100, [this] { EndFrame(); });
}

void SessionRecorder::EndFrame() {
    // A copy, because the input system clears and refills its raw frame on the next update.
    if (_input) _current.input = _input->rawFrame();
    _recording.frames.push_back(std::move(_current));
    // The move leaves the vectors in an unspecified state; a fresh frame starts with a zero delta
    // and no notices or input.
    _current = RecordedFrame();
}

} // namespace Engine
