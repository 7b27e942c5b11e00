#pragma once
// An assignee that brings an ability: the effective ability of its current
// tier (null when its designer data gives none).

namespace Vellgate::Crew::Abilities {

class EffectiveAbility;

class IAble {
public:
    virtual ~IAble() = default;
    virtual const EffectiveAbility* ability() const = 0;
};

} // namespace Vellgate::Crew::Abilities
