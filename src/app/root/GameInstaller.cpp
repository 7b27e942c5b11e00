#include "app/root/GameInstaller.h"

#include "app/root/Bootstrapper.h"
#include "app/root/GameTypes.h"
#include "core/logging/LogDataProvider.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"

namespace Vellgate::App::Root {

void InstallGame(Engine::SceneManager& scenes, const std::shared_ptr<Engine::AssetDatabase>& database,
                 StartupSettings settings) {
    RegisterGameTypes(Engine::TypeRegistry::Default(), database->components());
    Engine::Resources::Install(database);
    scenes.setSceneSource(database.get());
    Core::Logging::LogDataProvider::setAssets(database.get());
    Bootstrapper::SetStartupSettings(std::move(settings));
}

} // namespace Vellgate::App::Root
