#pragma once
// The colours a celebration shows a skin rarity in: its name's colour, the
// background gradient (bottom to top), the background rays and the reward
// background, each a palette colour, the rays and the reward background at
// their own opacity. Embedded in the skin flow's rarity lookup.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {
class ColorAsset;
}

namespace Vellgate::Crew {
class SkinRarityData;
}

namespace Vellgate::Onboarding {

class CelebrationRarityColorSet {
public:
    UI::Core::ColorAsset* labelColor = nullptr;
    UI::Core::ColorAsset* backgroundTopColor = nullptr;
    UI::Core::ColorAsset* backgroundBottomColor = nullptr;
    UI::Core::ColorAsset* backgroundRayColor = nullptr;
    float backgroundRayOpacity = 1.0f;
    UI::Core::ColorAsset* rewardBackgroundColor = nullptr;
    float rewardBackgroundOpacity = 1.0f;

    static void Reflect(Engine::TypeBuilder<CelebrationRarityColorSet>& t);
};

// One row of the skin flow's rarity lookup.
class SkinRarityCelebrationSettings {
public:
    Crew::SkinRarityData* rarity = nullptr;
    CelebrationRarityColorSet colorSet;

    static void Reflect(Engine::TypeBuilder<SkinRarityCelebrationSettings>& t);
};

} // namespace Vellgate::Onboarding
