/*
 * Turns a skin's text key into display text through a text service shared by all skins, which
 * InitializeType sets and ResetTypeForTests replaces with an empty provider.
 */
#include "crew/CharacterSkinParameters.h"

#include "crew/ICrewTexts.h"
#include "crew/TypeServiceOf.h"

namespace Vellgate::Crew {

namespace {
using Texts = TypeServiceOf<CharacterSkinParameters, ICrewTexts>;
} // namespace

std::string CharacterSkinParameters::displayName() const {
    const ICrewTexts* texts = Texts::Get();
    return texts ? texts->Get(_displayName) : _displayName;
}

void CharacterSkinParameters::InitializeType(Engine::Provider<ICrewTexts> strings) { Texts::Set(std::move(strings)); }

void CharacterSkinParameters::ResetTypeForTests() { Texts::Set({}); }

} // namespace Vellgate::Crew
