#pragma once
// Tells a tap from a hold: a press released within _tapThreshold seconds of
// game time raises _onTap; a press held longer raises _onHold once, at the
// first frame past the threshold, and no tap follows. A press that turns
// into a drag raises neither and the drag goes on to the nearest scroll
// view above, so a list of these buttons still scrolls.

#include "engine/scene/Behaviour.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine {
class ScrollRect;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class TapOrHoldButton : public Engine::Behaviour,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
public:
    float _tapThreshold = 0.2f;
    std::vector<std::function<void()>> _onTap;
    std::vector<std::function<void()>> _onHold;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    Engine::ScrollRect* scrollRectParent() const { return _scrollRectParent; }

    static void Reflect(Engine::TypeBuilder<TapOrHoldButton>& t);
    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void Awake() override;
    void Update() override;

private:
    static void Raise(const std::vector<std::function<void()>>& listeners);
    Engine::ScrollRect* _scrollRectParent = nullptr;
    std::optional<double> _holdStart;
};

} // namespace Vellgate::UI::Core
