#pragma once
// A tween of a value reached through a getter and a setter: float, the
// vector types or anything with + - and * float. Made by TweenManager::To.

#include "engine/tween/Tween.h"

#include <functional>
#include <utility>

namespace Engine {

template <class T>
class ValueTween final : public Tween {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration)
        : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _end(endValue) {}

    T startValue() const { return _start; }
    T endValue() const { return _end; }

protected:
    void Begin() override { _start = _getter(); }
    void Apply(float t) override { _setter(_start + (_end - _start) * t); }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _start{};
    T _end;
};

} // namespace Engine
