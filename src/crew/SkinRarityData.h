#pragma once
// A skin rarity's designer data: its name (a text key; rarityName is its
// text, read once per asset through the texts InitializeType gave), the
// talent points a skin of this rarity adds when the skin service unlocks
// it, and its rank (rarities compare by _compareValue, ascending); the
// colour of its name and its card colours (SkinRarityCardColors: the
// cards of an owned and of a locked skin, with the talent-points sprite
// the skin cards show).

#include "engine/base/Color.h"
#include "engine/reflect/Provider.h"

#include <compare>
#include <optional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Crew {

class ICrewTexts;

struct SkinRarityCardColors {
    Engine::Color _unlockedCardColor = Engine::Color::White;
    Engine::Color _lockedCardColor = Engine::Color::White;
    std::string _talentPointsSprite;

    const Engine::Color& unlockedCardColors() const { return _unlockedCardColor; }
    const Engine::Color& lockedCardColors() const { return _lockedCardColor; }
    const std::string& talentPointsSprite() const { return _talentPointsSprite; }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("SkinRarityCardColors")
            .Field("_unlockedCardColor", &SkinRarityCardColors::_unlockedCardColor)
            .Field("_lockedCardColor", &SkinRarityCardColors::_lockedCardColor)
            .Field("_talentPointsSprite", &SkinRarityCardColors::_talentPointsSprite);
    }
};

class SkinRarityData {
public:
    std::string _rarityNameKey;
    int _talentPointsGainedWhenUnlocked = 0;
    int _compareValue = 0;
    Engine::Color _rarityColor = Engine::Color::White;
    SkinRarityCardColors _rarityCardColors;

    const std::string& rarityName() const;
    int talentPointsGainedWhenUnlocked() const { return _talentPointsGainedWhenUnlocked; }
    int compareValue() const { return _compareValue; }
    const SkinRarityCardColors& rarityCardColors() const { return _rarityCardColors; }
    auto operator<=>(const SkinRarityData& other) const { return _compareValue <=> other._compareValue; }
    bool operator==(const SkinRarityData& other) const { return _compareValue == other._compareValue; }

    static void InitializeType(Engine::Provider<ICrewTexts> strings);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<SkinRarityData>& t);

private:
    mutable std::optional<std::string> _rarityName;
};

} // namespace Vellgate::Crew
