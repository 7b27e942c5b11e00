#pragma once
// A tween made of other tweens and callbacks placed on one timeline:
// Append puts a tween after everything so far, Join runs it with the last
// appended one, Insert places it at a time; intervals and callbacks go the
// same way. The sequence's duration is the end of its last part. Its clock,
// delay, pause, kill and complete apply to the whole; completing it
// completes every part in timeline order. Its ease (Linear unless set)
// reshapes the timeline.
//
// A sequence plays once: loops are not supported (SetLoops is ignored).
// Played backwards, its started parts follow the timeline back to their
// start values; callbacks do not fire on the way back.
// Callbacks fire once, in the order they were added among those the same
// advance passes. Rewind (and Goto to an earlier time) puts every part back
// to its start value and re-arms the callbacks; the parts then replay.
//
// Fails: adding a null tween throws ArgumentNullError("tween"); adding a
// tween that has started, is already in a sequence, loops for ever, or
// adding anything once the sequence has started throws
// InvalidOperationError; a negative time or interval throws
// ArgumentOutOfRangeError.

#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Sequence final : public Tween {
public:
    Sequence();

    Sequence& Append(std::shared_ptr<Tween> tween);
    Sequence& Join(std::shared_ptr<Tween> tween);
    Sequence& Insert(float atTime, std::shared_ptr<Tween> tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

protected:
    void Begin() override {}
    void Apply(float t) override;
    void OnRewind() override;

private:
    struct Part {
        float start;
        std::shared_ptr<Tween> tween;   // or
        std::function<void()> callback; // fired once
        bool fired;
    };
    void CheckOpen() const;
    void Add(float start, std::shared_ptr<Tween> tween);
    static float LengthOf(const Tween& tween);

    std::vector<Part> _parts;
    float _end = 0.0f;       // where Append puts the next part
    float _lastStart = 0.0f; // where Join puts it
    float _position = 0.0f;  // the timeline's time after the last Apply
};

} // namespace Engine
