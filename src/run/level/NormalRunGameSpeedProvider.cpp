#include "run/level/NormalRunGameSpeedProvider.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Run::Level {

void NormalRunGameSpeedProvider::Reflect(Engine::TypeBuilder<NormalRunGameSpeedProvider>& t) {
    t.Name("NormalRunGameSpeedProvider").Implements<IGameSpeedProviderAdmin>();
}

} // namespace Vellgate::Run::Level
