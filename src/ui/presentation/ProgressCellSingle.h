#pragma once
// One cell of a progress row: an unlit, a lit and a highlighted look.
// SetActive shows the lit look exactly when lit and the unlit look exactly
// when not, hiding the highlight; SetHighlight hides both and shows the
// highlight (its colour animator restarted and running only when
// animated); without a highlight object it logs "Tried to use highlight
// without a reference" to the engine's error log and changes nothing.
// Room-upgrade and daily-goal cells derive and extend SetActive.

#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {
class CloneMap;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Presentation {

class ProgressCellSingle : public Engine::Behaviour {
public:
    static constexpr const char* NoHighlightMessage = "Tried to use highlight without a reference";

    Engine::SceneObject* _background = nullptr;
    Engine::SceneObject* _active = nullptr;
    Engine::SceneObject* _highlight = nullptr;
    // The highlight's colour animator (optional), restarted when it is an
    // ITimeResettable.
    Engine::Behaviour* _highlightAnimator = nullptr;

    virtual void SetActive(bool active);
    void SetHighlight(bool animated);
    void DisableHighlight();

    static void Reflect(Engine::TypeBuilder<ProgressCellSingle>& t);
    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Vellgate::UI::Presentation
