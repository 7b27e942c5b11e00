#pragma once
// The presentation of one level area (a world and its zones): name key,
// picture and icon placement. Text form "AreaData: world, zone, key".

#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "localization/StringIDKey.h"
#include "ui/core/IconTransform.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {

class AreaData {
public:
    Level::LevelWorld _world = Level::LevelWorld::Main;
    Level::LevelZone _zone = Level::LevelZone::Zone1;
    Localization::StringIDKey _nameKey;
    std::string _sprite;
    UI::Core::IconTransform _iconTransform;

    Level::LevelWorld world() const { return _world; }
    Level::LevelZone zone() const { return _zone; }
    const Localization::StringIDKey& nameKey() const { return _nameKey; }
    const std::string& sprite() const { return _sprite; }
    const UI::Core::IconTransform& iconTransform() const { return _iconTransform; }
    std::string ToString() const;

    static void Reflect(Engine::TypeBuilder<AreaData>& t);
};

} // namespace Vellgate::Economy
