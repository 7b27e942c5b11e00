#pragma once
// What the game executable and the start-up tests do before the entry
// scene is requested, in one place so that both start the same game:
// the game's types are registered with the asset database's component
// factory, the database becomes the engine's resources, the scene source
// and the source of the log settings, and the start-up settings are handed
// to the composition root. Player preferences must already be installed
// (the log overrides are read from them when logging is initialised).

#include "app/root/StartupSettings.h"

#include <memory>

namespace Engine {
class AssetDatabase;
class SceneManager;
} // namespace Engine

namespace Vellgate::App::Root {

void InstallGame(Engine::SceneManager& scenes, const std::shared_ptr<Engine::AssetDatabase>& database,
                 StartupSettings settings);

} // namespace Vellgate::App::Root
