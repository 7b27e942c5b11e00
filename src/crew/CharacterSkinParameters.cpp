#include "crew/CharacterSkinParameters.h"

#include "core/injection/LazyService.h"
#include "crew/ICrewTexts.h"

namespace Vellgate::Crew {

namespace {

Core::Injection::LazyService<ICrewTexts>& Texts() {
    static Core::Injection::LazyService<ICrewTexts> texts;
    return texts;
}

} // namespace

std::string CharacterSkinParameters::displayName() const {
    auto& texts = Texts();
    if (!texts.instance && !texts.provider) return _displayName;
    return texts.Get("").Get(_displayName);
}

void CharacterSkinParameters::InitializeType(Engine::Provider<ICrewTexts> strings) {
    Texts() = {std::move(strings), nullptr};
}

void CharacterSkinParameters::ResetTypeForTests() { Texts() = {}; }

} // namespace Vellgate::Crew
