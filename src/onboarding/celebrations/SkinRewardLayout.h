#pragma once
// The skin celebration's reward column: the talent-point icon (one sprite
// per number of points gained, the first for one point) above the perk's
// description, whose effect size is shown in the "InlineBonusEffect" style
// at 36 px (the size tag outermost).
//
// A point count outside 1 to the number of sprites is clamped into that
// range (logged as an error); without sprites the icon is left as it is.

#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

namespace Engine {
class CloneMap;
class Image;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class Perk;
}

namespace Vellgate::UI::Core {
class BaseLayout;
}

namespace Vellgate::Onboarding {

class SkinRewardLayout final : public Engine::Behaviour {
public:
    static constexpr int PerkEffectSize = 36;
    static constexpr const char* PerkEffectStyle = "InlineBonusEffect";

    // Designer data.
    std::vector<std::string> _talentPointSprites;
    Engine::Image* _talentIcon = nullptr;
    Engine::Label* _perkDescription = nullptr;
    UI::Core::BaseLayout* _layout = nullptr;

    Engine::Image* talentIcon() const { return _talentIcon; }
    // The perk's texts come from the crew's texts (the perk reads them).
    void Setup(const Crew::Perk* perk, int talentPointsGained);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SkinRewardLayout>& t);
};

} // namespace Vellgate::Onboarding
