/*
 * Slides a set of elements between their rest places and places offset by _movement. Load must run
 * first, while the elements are at rest, because the other methods compute both ends from the
 * places it records. Start and Reverse first snap the elements to the opposite end, then Play
 * builds one sequence that moves them together after the delay.
 */
#include "ui/core/tweens/TweenGroup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Vellgate::UI::Core::Tweens {

namespace {

// Where an element rests in its parent's rectangle: its anchored x and y
// and its local z. Unlike the local position this stays true when the
// parent is laid out again (resized, re-pivoted) after Load.
Engine::Vector3 PlaceOf(const Engine::RectTransform& rect) {
    const Engine::Vector2 anchored = rect.anchoredPosition();
    return {anchored.x, anchored.y, rect.localPosition().z};
}

void Put(Engine::RectTransform& rect, Engine::Vector3 place) {
    rect.setAnchoredPosition({place.x, place.y});
    // Read only after the anchored position is set, since that also moves the local x and y. An
    // earlier copy would write the old x and y back along with z.
    Engine::Vector3 local = rect.localPosition();
    local.z = place.z;
    rect.setLocalPosition(local);
}

} // namespace

void TweenGroup::Load() {
    _startPositions.clear();
    _startPositions.reserve(_transforms.size());
    for (Engine::RectTransform* rect : _transforms) {
        // An empty entry still gets a place, so both lists keep matching indexes.
        _startPositions.push_back(rect ? PlaceOf(*rect) : Engine::Vector3(0.0f));
    }
}

// Stops the running sequence so that it cannot go on moving elements that are about to be placed
// by hand.
void TweenGroup::Drop() {
    if (_sequence) _sequence->Kill();
    _sequence = nullptr;
}

void TweenGroup::Place(bool atRest) {
    // The shorter list sets the limit: before Load nothing moves, and elements added after it are
    // left alone.
    const std::size_t count = std::min(_transforms.size(), _startPositions.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (Engine::RectTransform* rect = _transforms[i]) {
            // With a rest place of (100, 0, 0) and a movement of (0, 50, 0), the away place is
            // (100, -50, 0), and the move to rest adds the movement back.
            Put(*rect, atRest ? _startPositions[i] : _startPositions[i] - _movement);
        }
    }
}

void TweenGroup::Reset() {
    Drop();
    Place(false);
}

void TweenGroup::GoToEnd() {
    Drop();
    Place(true);
}

void TweenGroup::Start(std::function<void()> onDelayDone, std::function<void()> onTweenDone) {
    // The tweens take their start from where the elements are, so they must be at the away place
    // before Play.
    Reset();
    Play(true, std::move(onDelayDone), std::move(onTweenDone));
}

void TweenGroup::Reverse(std::function<void()> onDelayDone, std::function<void()> onTweenDone) {
    GoToEnd();
    Play(false, std::move(onDelayDone), std::move(onTweenDone));
}

void TweenGroup::Play(bool toRest, std::function<void()> onDelayDone, std::function<void()> onTweenDone) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) return;
    _sequence = tweens->CreateSequence();
    _sequence->InsertCallback(_delay, [onDelayDone = std::move(onDelayDone)] {
        if (onDelayDone) onDelayDone();
    });
    const std::size_t count = std::min(_transforms.size(), _startPositions.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!_transforms[i]) continue;
        // The element may be destroyed while the sequence runs. The handle then gives null, the
        // getter falls back to zero and the setter does nothing.
        Engine::Handle<Engine::RectTransform> rect = _transforms[i];
        const Engine::Vector3 end = toRest ? _startPositions[i] : _startPositions[i] - _movement;
        auto move = tweens->To<Engine::Vector3>(
            [rect] {
                Engine::RectTransform* r = rect.get();
                return r ? PlaceOf(*r) : Engine::Vector3(0.0f);
            },
            [rect](Engine::Vector3 p) {
                if (Engine::RectTransform* r = rect.get()) Put(*r, p);
            },
            end, _duration);
        move->SetEase(_ease);
        // Inserting each move at the same time makes them run side by side; appending would run
        // them one after another.
        _sequence->Insert(_delay, move);
    }
    // Appended last, so it follows the moves: with a delay of 0.2 and a duration of 0.3 it runs at
    // 0.5 seconds.
    _sequence->AppendCallback([onTweenDone = std::move(onTweenDone)] {
        if (onTweenDone) onTweenDone();
    });
}

void TweenGroup::Reflect(Engine::TypeBuilder<TweenGroup>& t) {
    t.Name("TweenGroup")
        .Field("_transforms", &TweenGroup::_transforms)
        .Field("_movement", &TweenGroup::_movement)
        .Field("_startPositions", &TweenGroup::_startPositions)
        .Field("_duration", &TweenGroup::_duration)
        .Field("_delay", &TweenGroup::_delay)
        .Field("_ease", &TweenGroup::_ease);
}

} // namespace Vellgate::UI::Core::Tweens
