#include "run/character/CharacterMovementData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Run::Character {

void CharacterMovementData::Reflect(Engine::TypeBuilder<CharacterMovementData>& t) { t.Name("CharacterMovementData"); }

} // namespace Vellgate::Run::Character
