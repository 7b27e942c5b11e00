#pragma once
// One colour of the crew and the mission slots (red, yellow, purple, green,
// blue): a data asset compared by identity. An assignee whose colour
// matches a slot's gets the colour bonus; the cards and popups show the
// colour's icon, accent and glow.
//
// Least form: the colours are plain colour values and the name is its text
// key (the text lookup and the card presets join with the mission views).

#include "engine/base/Color.h"

#include <string>

namespace Vellgate::Onboarding {
class AbstractCelebrationFlowBase;
}

namespace Vellgate::Hideout {

class ColorAffinity {
public:
    // The colour token's icon (a sprite path).
    std::string icon;
    // The colour itself: accents of matching slots, statistics, research cells.
    Engine::Color affinityColor = Engine::Color::White;
    // The glow of a team card whose assignee matches its slot.
    Engine::Color missionGlowColor = Engine::Color::White;
    Engine::Color evolveGradientTop = Engine::Color::White;
    Engine::Color evolveGradientBottom = Engine::Color::White;
    // The text key of the colour's name.
    std::string displayName;
    // The celebration template an assignee of this colour plays when it
    // evolves (a new star); none until its flow is set in the asset.
    Onboarding::AbstractCelebrationFlowBase* evolutionStatsFlow = nullptr;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("ColorAffinity")
            .Field("icon", &ColorAffinity::icon)
            .Field("affinityColor", &ColorAffinity::affinityColor)
            .Field("missionGlowColor", &ColorAffinity::missionGlowColor)
            .Field("evolveGradientTop", &ColorAffinity::evolveGradientTop)
            .Field("evolveGradientBottom", &ColorAffinity::evolveGradientBottom)
            .Field("displayName", &ColorAffinity::displayName)
            .Field("evolutionStatsFlow", &ColorAffinity::evolutionStatsFlow);
    }
};

} // namespace Vellgate::Hideout
