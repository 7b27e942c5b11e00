#pragma once
// A point of a tween asset's animation, as a share of its duration, at
// which the caller hears the event's id (the apex of a bounce, where an icon
// is swapped or a waiting routine goes on).

#include <cstdint>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core::Tweens {

class UITweenCallbackEvent {
public:
    enum class CallBackEventID : std::int32_t { Apex1 = 0 };

    float percentage = 0.0f;
    CallBackEventID id = CallBackEventID::Apex1;

    static void Reflect(Engine::TypeBuilder<UITweenCallbackEvent>& t);
};

} // namespace Vellgate::UI::Core::Tweens
