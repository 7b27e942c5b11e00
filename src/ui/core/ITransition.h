#pragma once
// How a view is animated in and out. Validate looks at the element (and
// keeps the parts it animates); Animate runs forwards (show) or backwards
// (hide) and calls readyForNext once the UI may go on and finished once it
// is over, each at most once per call, either may be empty; SkipTransition
// ends it at once.

#include <functional>

namespace Engine {
class RectTransform;
}

namespace Vellgate::UI::Core {

class ITransition {
public:
    virtual ~ITransition() = default;
    virtual bool Validate(Engine::RectTransform& rectTransform) = 0;
    virtual void Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                         std::function<void()> finished, bool forward) = 0;
    virtual void SkipTransition(Engine::RectTransform& rectTransform) = 0;
};

} // namespace Vellgate::UI::Core
