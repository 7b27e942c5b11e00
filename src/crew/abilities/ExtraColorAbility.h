#pragma once
// An ability that gives its holder a second colour: the holder also matches
// the slots (and the colour rules of other abilities) of its extra colour.
// It adds nothing to the strength itself. Both descriptions are the
// description text with {0} = the extra colour's name.

#include "crew/abilities/Ability.h"
#include "engine/base/TextFormat.h"
#include "hideout/ColorAffinity.h"

namespace Vellgate::Crew::Abilities {

class ExtraColorAbility final : public Ability {
public:
    Hideout::ColorAffinity* _extraColor = nullptr;

    const Hideout::ColorAffinity* extraColor() const { return _extraColor; }

    std::string GetDescription(const TextLookup& text, const Hideout::IAssignee*) const override {
        return Engine::Format(text(_description), _extraColor ? text(_extraColor->displayName) : std::string());
    }
    std::string GetDescriptionWithEfficiency(const TextLookup& text, const Hideout::IAssignee* assignee,
                                             float) const override {
        return GetDescription(text, assignee);
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("ExtraColorAbility").template Base<Ability>().Field("_extraColor", &ExtraColorAbility::_extraColor);
    }
};

} // namespace Vellgate::Crew::Abilities
