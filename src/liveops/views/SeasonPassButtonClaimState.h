#pragma once
// The season pass button's face while rewards wait: enabling it starts the
// button's glow.

#include "engine/scene/Behaviour.h"

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::UI::Core {
class ButtonEffect;
}

namespace Vellgate::LiveOps::Views {

class SeasonPassButtonClaimState : public Engine::Behaviour {
public:
    SeasonPassButtonClaimState() = default;
    // A copy (an instantiated template) takes the designer data only.
    SeasonPassButtonClaimState(const SeasonPassButtonClaimState& other)
        : Engine::Behaviour(other), _buttonEffect(other._buttonEffect) {}

    // Designer data.
    UI::Core::ButtonEffect* _buttonEffect = nullptr;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SeasonPassButtonClaimState>& t);

protected:
    void OnEnable() override;
};

} // namespace Vellgate::LiveOps::Views
