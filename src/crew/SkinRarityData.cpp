/*
 * Resolves a rarity's name from its text key and describes the class for reflection. The texts
 * come from one provider held for the type, while the resolved name is kept in each asset.
 */
#include "crew/SkinRarityData.h"

#include "crew/ICrewTexts.h"
#include "crew/TypeServiceOf.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Crew {

namespace {
using Texts = TypeServiceOf<SkinRarityData, ICrewTexts>;
} // namespace

const std::string& SkinRarityData::rarityName() const {
    if (!_rarityName) {
        const ICrewTexts* texts = Texts::Get();
        // InitializeType has to come before the first read: a name read without texts is the key,
        // and the asset keeps that result.
        _rarityName = texts ? texts->Get(_rarityNameKey) : _rarityNameKey;
    }
    return *_rarityName;
}

void SkinRarityData::InitializeType(Engine::Provider<ICrewTexts> strings) { Texts::Set(std::move(strings)); }

// The provider is shared by the whole type and would otherwise carry over between tests; names
// already resolved stay in their assets.
void SkinRarityData::ResetTypeForTests() { Texts::Set({}); }

void SkinRarityData::Reflect(Engine::TypeBuilder<SkinRarityData>& t) {
    t.Name("SkinRarityData")
        .Field("_rarityNameKey", &SkinRarityData::_rarityNameKey)
        .Field("_talentPointsGainedWhenUnlocked", &SkinRarityData::_talentPointsGainedWhenUnlocked)
        .Field("_compareValue", &SkinRarityData::_compareValue)
        .Field("_rarityColor", &SkinRarityData::_rarityColor)
        .Field("_rarityCardColors", &SkinRarityData::_rarityCardColors)
        .Method("InitializeType", &SkinRarityData::InitializeType);
}

} // namespace Vellgate::Crew
