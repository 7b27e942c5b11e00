/*
 * Fills the reward column in one pass, icon first, then description, then alignment, and skips a
 * step whose component is not set.
 */
#include "onboarding/celebrations/SkinRewardLayout.h"

#include "core/util/TextSizeTag.h"
#include "core/util/TextStyleTag.h"
#include "crew/Perk.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "onboarding/celebrations/CelebratedCharacter.h"
#include "ui/core/BaseLayout.h"

#include <algorithm>
#include <array>

namespace Vellgate::Onboarding {

void SkinRewardLayout::Setup(const Crew::Perk* perk, int talentPointsGained) {
    if (!_talentPointSprites.empty()) {
        const int count = static_cast<int>(_talentPointSprites.size());
        // The list is known not to be empty here, which keeps the clamp's upper bound at 1 or
        // more. With three sprites, 5 points become 3 and use index 2, while 0 points become 1 and
        // use index 0.
        const int shown = std::clamp(talentPointsGained, 1, count);
        if (shown != talentPointsGained)
            CelebratedCharacter::LogError("The skin celebration has no talent-point sprite for " +
                                              std::to_string(talentPointsGained) + " points; it shows the one for " +
                                              std::to_string(shown) + ".",
                                          this);
        if (_talentIcon) _talentIcon->setSprite(_talentPointSprites[static_cast<std::size_t>(shown - 1)]);
    }
    if (_perkDescription) {
        // The tags are built on the first call and reused; the array just holds their addresses,
        // style before size. A null perk empties the text, so an earlier perk's description does
        // not stay.
        static const Vellgate::Core::Util::TextStyleTag style(PerkEffectStyle);
        static const Vellgate::Core::Util::TextSizeTag size(PerkEffectSize);
        const std::array<const Vellgate::Core::Util::TextTag*, 2> tags{&style, &size};
        _perkDescription->setText(perk ? perk->GetDescription(tags) : std::string());
    }
    // Aligned last, so that the layout works with the new sprite and text.
    if (_layout) _layout->Align();
}

// The sprites are held as strings, so they need no mapping.
void SkinRewardLayout::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _talentIcon = map.Map(_talentIcon);
    _perkDescription = map.Map(_perkDescription);
    _layout = map.Map(_layout);
}

void SkinRewardLayout::Reflect(Engine::TypeBuilder<SkinRewardLayout>& t) {
    t.Name("SkinRewardLayout")
        .Base<Engine::Behaviour>()
        .Field("_talentPointSprites", &SkinRewardLayout::_talentPointSprites)
        .Field("_talentIcon", &SkinRewardLayout::_talentIcon)
        .Field("_perkDescription", &SkinRewardLayout::_perkDescription)
        .Field("_layout", &SkinRewardLayout::_layout);
}

} // namespace Vellgate::Onboarding
