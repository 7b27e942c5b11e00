#pragma once
// One row of the powerup reference table: the kind, its powerup and pickup
// names (stored lowercased), the operation that spawns one pickup of the
// kind from its class pool, and the worlds (level-world bits, -1 for all)
// the weighted spawners may choose it in.

#include "engine/base/AsciiText.h"
#include "engine/base/Math.h"
#include "interactables/PowerupType.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class Transform;
}

namespace Vellgate::Interactables {

class InteractableObjectBase;

class PowerupReferenceCollection {
public:
    using SpawnMethod = std::function<InteractableObjectBase*(Engine::Transform* parent, Engine::Vector3 localPosition,
                                                              Engine::Quaternion rotation)>;

    PowerupReferenceCollection(PowerupType type, std::string_view powerupName, std::string_view pickupName,
                               SpawnMethod spawnMethod, std::int32_t allowedWorlds)
        : powerupType(type), powerupName(Engine::AsciiText::ToLower(powerupName)),
          powerupPickupName(Engine::AsciiText::ToLower(pickupName)), powerupSpawnMethod(std::move(spawnMethod)),
          allowedWorlds(allowedWorlds) {}

    PowerupType powerupType;
    std::string powerupName;
    std::string powerupPickupName;
    SpawnMethod powerupSpawnMethod;
    std::int32_t allowedWorlds;
};

} // namespace Vellgate::Interactables
