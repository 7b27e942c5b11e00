#pragma once
// A UI 3D image that raises onAfterRendered after each of its draws, once
// its objects are back on the no-render layer: the camera still has that
// draw's viewport and frustum, so listeners can map world points to the
// screen through it (the hideout's room buttons over the 3D rooms).

#include "engine/base/Event.h"
#include "ui/presentation/UI3DImage.h"

namespace Vellgate::UI::Presentation {

class UI3DImageWithEvent : public UI3DImage {
public:
    UI3DImageWithEvent() = default;
    // A copy has no listeners yet.
    UI3DImageWithEvent(const UI3DImageWithEvent& other) : UI3DImage(other) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::unique_ptr<Engine::Component>(new UI3DImageWithEvent(*this));
    }

    Engine::EventView<> onAfterRendered() { return _onAfterRendered.view(); }
    void OnAfterRendered() override;

    static void Reflect(Engine::TypeBuilder<UI3DImageWithEvent>& t);

private:
    Engine::Event<> _onAfterRendered;
};

} // namespace Vellgate::UI::Presentation
