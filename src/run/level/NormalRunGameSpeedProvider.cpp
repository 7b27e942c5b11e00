#include "run/level/NormalRunGameSpeedProvider.h"

#include "engine/reflect/TypeBuilder.h"
#include "persistence/save/GameSpeedCollection.h"

namespace Vellgate::Run::Level {

Persistence::Save::GameSpeedCollection NormalRunGameSpeedProvider::GetCurrentSpeedSettings() const {
    Persistence::Save::GameSpeedCollection settings;
    settings.gameSpeed = StartSpeed;
    return settings;
}

void NormalRunGameSpeedProvider::Reflect(Engine::TypeBuilder<NormalRunGameSpeedProvider>& t) {
    t.Name("NormalRunGameSpeedProvider").Implements<IGameSpeedProviderAdmin>();
}

} // namespace Vellgate::Run::Level
