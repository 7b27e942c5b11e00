/*
 * Connects one asset database to the engine and the game, stores the start-up settings and opens
 * the physics world. It has to run before the entry scene starts, since the root reads the
 * settings and needs the types by then.
 */
#include "app/root/GameInstaller.h"

#include "app/root/Bootstrapper.h"
#include "app/root/GameTypes.h"
#include "app/root/PhysicsWorldHost.h"
#include "core/logging/LogDataProvider.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::App::Root {

void InstallGame(Engine::SceneManager& scenes, const std::shared_ptr<Engine::AssetDatabase>& database,
                 StartupSettings settings) {
    RegisterGameTypes(Engine::TypeRegistry::Default(), database->components());
    Engine::Resources::Install(database);
    // The scene manager and the log settings get a bare pointer, so the database must outlive
    // their use of it.
    scenes.setSceneSource(database.get());
    Core::Logging::LogDataProvider::setAssets(database.get());
    Bootstrapper::SetStartupSettings(std::move(settings));
    // Before any scene content: colliders join the world active when they
    // are enabled.
    Engine::SceneObject* physics = scenes.CreateObject("Physics");
    // Keeps the physics object, and the world its component hosts, through later scene changes.
    scenes.DontDestroyOnLoad(physics);
    physics->AddComponent<PhysicsWorldHost>()->Open(database->projectSettings());
}

} // namespace Vellgate::App::Root
