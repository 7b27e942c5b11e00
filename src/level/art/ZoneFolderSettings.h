#pragma once
// The editor's import settings of art-block folders per world; the game
// does not read them. Indexing with a value that is not one world writes
// "Invalid world value {0}" to the console as an error and gives the main
// world's list.

#include "engine/reflect/TypeBuilder.h"
#include "level/generation/LevelWorld.h"

#include <string>
#include <vector>

namespace Vellgate::Level::Art {

struct ZoneFolderSetting {
    std::string zoneFolderName;
    bool isEnabled = false;

    static void Reflect(Engine::TypeBuilder<ZoneFolderSetting>& t) {
        t.Name("ZoneFolderSetting")
            .Field("zoneFolderName", &ZoneFolderSetting::zoneFolderName)
            .Field("isEnabled", &ZoneFolderSetting::isEnabled);
    }
};

struct ZoneFolderSettings {
    std::vector<ZoneFolderSetting> mainZoneFolders;
    std::vector<ZoneFolderSetting> undergroundZoneFolders;
    std::vector<ZoneFolderSetting> rooftopsZoneFolders;
    std::vector<ZoneFolderSetting> megacorphqZoneFolders;

    std::vector<ZoneFolderSetting>& operator[](LevelWorld world);

    static void Reflect(Engine::TypeBuilder<ZoneFolderSettings>& t) {
        t.Name("ZoneFolderSettings")
            .Field("mainZoneFolders", &ZoneFolderSettings::mainZoneFolders)
            .Field("undergroundZoneFolders", &ZoneFolderSettings::undergroundZoneFolders)
            .Field("rooftopsZoneFolders", &ZoneFolderSettings::rooftopsZoneFolders)
            .Field("megacorphqZoneFolders", &ZoneFolderSettings::megacorphqZoneFolders);
    }
};

} // namespace Vellgate::Level::Art
