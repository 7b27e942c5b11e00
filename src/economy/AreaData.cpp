/*
 * Builds the readable text of a level area and registers its fields for reflection. The text takes
 * the world and zone names from the type registry, so it depends on those enums being registered
 * and shows plain numbers otherwise.
 */
#include "economy/AreaData.h"

#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace Vellgate::Economy {

namespace {

template <class E>
std::string NameOf(E value) {
    // Flags read as their names joined by ", ", as they are stored.
    const auto bits = static_cast<std::int64_t>(value);
    const Engine::TypeInfo* info = Engine::TypeRegistry::Default().Find<E>();
    if (!info || !info->enumInfo()) return std::to_string(bits);
    // An exact match comes first, so a combination with an entry of its own reads as that single
    // name.
    if (const auto* exact = info->enumInfo()->FindByValue(bits)) return exact->name;
    std::string text;
    for (const auto& entry : info->enumInfo()->entries()) {
        // A zero entry would match every value, so it is skipped. With entries A = 1 and B = 4,
        // the value 5 reads "A, B".
        if (entry.value == 0 || (bits & entry.value) != entry.value) continue;
        if (!text.empty()) text += ", ";
        text += entry.name;
    }
    return text.empty() ? std::to_string(bits) : text;
}

} // namespace

std::string AreaData::ToString() const {
    return "AreaData: " + NameOf(_world) + ", " + NameOf(_zone) + ", " + _nameKey.key();
}

void AreaData::Reflect(Engine::TypeBuilder<AreaData>& t) {
    t.Name("AreaData")
        .Field("_world", &AreaData::_world)
        .Field("_zone", &AreaData::_zone)
        .Field("_nameKey", &AreaData::_nameKey)
        .Field("_sprite", &AreaData::_sprite)
        .Field("_iconTransform", &AreaData::_iconTransform);
}

} // namespace Vellgate::Economy
