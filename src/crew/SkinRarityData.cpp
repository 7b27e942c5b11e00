#include "crew/SkinRarityData.h"

#include "core/injection/LazyService.h"
#include "crew/ICrewTexts.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Crew {

namespace {

Core::Injection::LazyService<ICrewTexts>& Texts() {
    static Core::Injection::LazyService<ICrewTexts> texts;
    return texts;
}

} // namespace

const std::string& SkinRarityData::rarityName() const {
    if (!_rarityName) _rarityName = Texts().Get("Skin rarities have no texts yet.").Get(_rarityNameKey);
    return *_rarityName;
}

void SkinRarityData::InitializeType(Engine::Provider<ICrewTexts> strings) { Texts() = {std::move(strings), nullptr}; }

void SkinRarityData::ResetTypeForTests() { Texts() = {}; }

void SkinRarityData::Reflect(Engine::TypeBuilder<SkinRarityData>& t) {
    t.Name("SkinRarityData")
        .Field("_rarityNameKey", &SkinRarityData::_rarityNameKey)
        .Field("_talentPointsGainedWhenUnlocked", &SkinRarityData::_talentPointsGainedWhenUnlocked)
        .Field("_compareValue", &SkinRarityData::_compareValue)
        .Method("InitializeType", &SkinRarityData::InitializeType);
}

} // namespace Vellgate::Crew
