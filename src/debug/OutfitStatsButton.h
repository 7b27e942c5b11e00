#pragma once
// The profile's stats button: a tap on the button of the same object shows
// the bonus-effect stats popup from the popup registry
// (bonusEffectStatsPopup), the only way to it. The UI system comes from
// the view services on first tap.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Debug {

class OutfitStatsButton : public Engine::Behaviour {
public:
    OutfitStatsButton() = default;
    OutfitStatsButton(const OutfitStatsButton& other) : Engine::Behaviour(other) {}

    void OnStatsButtonClicked();

    static void Reflect(Engine::TypeBuilder<OutfitStatsButton>& t);

protected:
    void Awake() override;

private:
    Engine::Subscription _clicked;
};

} // namespace Vellgate::Debug
