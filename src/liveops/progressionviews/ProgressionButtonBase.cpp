/*
 * Keeps a button's picture in step with ShouldShow and passes taps to OnClicked, both supplied by
 * the derived class.
 */
#include "liveops/progressionviews/ProgressionButtonBase.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace Vellgate::LiveOps::ProgressionViews {

void ProgressionButtonBase::Awake() {
    // The subscription is held in _clicked, which the copy constructor leaves out, so each
    // instance subscribes for itself.
    if (_button) _clicked = _button->onClick().Subscribe([this] { OnClicked(); });
}

void ProgressionButtonBase::OnEnable() { Refresh(); }

void ProgressionButtonBase::Update() { Refresh(); }

void ProgressionButtonBase::Refresh() {
    const bool shown = ShouldShow();
    // Runs every frame, so SetActive is called only when the state really changes.
    if (_visual && _visual->activeSelf() != shown) _visual->SetActive(shown);
}

void ProgressionButtonBase::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _button = map.Map(_button);
    _visual = map.Map(_visual);
}

void ProgressionButtonBase::Reflect(Engine::TypeBuilder<ProgressionButtonBase>& t) {
    t.Name("ProgressionButtonBase")
        .Base<Engine::Behaviour>()
        .Field("_button", &ProgressionButtonBase::_button)
        .Field("_visual", &ProgressionButtonBase::_visual);
}

} // namespace Vellgate::LiveOps::ProgressionViews
