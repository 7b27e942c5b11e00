/*
 * Picks a world's folder list and hands it back by reference, so a change made through the index
 * lands in the settings object itself.
 */
#include "level/art/ZoneFolderSettings.h"

#include "engine/base/TextFormat.h"
#include "engine/loop/Console.h"

namespace Vellgate::Level::Art {

std::vector<ZoneFolderSetting>& ZoneFolderSettings::operator[](LevelWorld world) {
    switch (world) {
    case LevelWorld::Main:
        return mainZoneFolders;
    case LevelWorld::Rooftops:
        return rooftopsZoneFolders;
    case LevelWorld::Underground:
        return undergroundZoneFolders;
    case LevelWorld::MegacorpHQ:
        return megacorphqZoneFolders;
    default:
        break;
    }
    // LevelWorld::None has no case above and ends here too.
    Engine::Console::LogError(Engine::Format("Invalid world value {0}", static_cast<int>(world)));
    return mainZoneFolders;
}

} // namespace Vellgate::Level::Art
