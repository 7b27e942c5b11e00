/*
 * Starts the glow of the button's effect whenever this behaviour is enabled and does nothing if no
 * effect is assigned; cloning maps the effect pointer, so a clone lights its own button and not
 * the template's.
 */
#include "liveops/views/SeasonPassButtonClaimState.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "ui/core/ButtonEffect.h"

namespace Vellgate::LiveOps::Views {

void SeasonPassButtonClaimState::OnEnable() {
    if (_buttonEffect) _buttonEffect->StartGlow();
}

void SeasonPassButtonClaimState::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _buttonEffect = map.Map(_buttonEffect);
}

void SeasonPassButtonClaimState::Reflect(Engine::TypeBuilder<SeasonPassButtonClaimState>& t) {
    t.Name("SeasonPassButtonClaimState")
        .Base<Engine::Behaviour>()
        .Field("_buttonEffect", &SeasonPassButtonClaimState::_buttonEffect);
}

} // namespace Vellgate::LiveOps::Views
