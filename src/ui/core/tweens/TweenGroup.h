#pragma once
// Elements of a view that slide in together: each rests at the place Load
// recorded (its anchored x and y in its parent's rectangle and its local
// z, so a parent laid out again later moves the rest with it) and, out of
// view, sits _movement short of it.
// Start slides them in (after _delay, over _duration with _ease), Reverse
// slides them back out, Reset and GoToEnd put them at once at the out and
// rest positions. Load must run first (views call it when they load);
// before it the group has no positions and moves nothing. An element
// destroyed since Load is skipped.

#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class RectTransform;
class Sequence;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core::Tweens {

class TweenGroup {
public:
    std::vector<Engine::RectTransform*> _transforms;
    Engine::Vector3 _movement{0.0f};
    std::vector<Engine::Vector3> _startPositions;
    float _duration = 0.5f;
    float _delay = 0.4f;
    Engine::Ease _ease = Engine::Ease::OutCirc;

    void Load();
    void Reset();
    void Start(std::function<void()> onDelayDone = nullptr, std::function<void()> onTweenDone = nullptr);
    void GoToEnd();
    void Reverse(std::function<void()> onDelayDone = nullptr, std::function<void()> onTweenDone = nullptr);

    const std::shared_ptr<Engine::Sequence>& sequence() const { return _sequence; }

    static void Reflect(Engine::TypeBuilder<TweenGroup>& t);

private:
    void Drop();
    void Place(bool atRest);
    void Play(bool toRest, std::function<void()> onDelayDone, std::function<void()> onTweenDone);

    std::shared_ptr<Engine::Sequence> _sequence;
};

} // namespace Vellgate::UI::Core::Tweens
