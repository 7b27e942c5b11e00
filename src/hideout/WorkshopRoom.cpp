#include "hideout/WorkshopRoom.h"

#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Hideout {

namespace {
std::string Text(const WorkshopRoom::TextLookup& texts, std::string_view key) {
    return texts ? texts(key) : std::string(key);
}
} // namespace

WorkshopRoom::WorkshopRoom(std::shared_ptr<RoomService> roomService, const WorkshopRoomData* data, TextLookup texts)
    : HideoutRoomOf(std::move(roomService), data, "WorkshopRoom"),
      _durationStat(data->_powerupsDurationStatSprite, Text(texts, DurationTitle),
                    [this](int level) {
                        const WorkshopRoomUpgrade* upgrade = GetUpgrade(level);
                        return Engine::Format("+{0}%", upgrade ? upgrade->durationUpgradeBonus() : 0);
                    }),
      _capStat(
          data->_powerupsMaxLevelStatSprite, Text(texts, CapIncreaseTitle),
          [value = Text(texts, CapIncrease)](int) { return value; }, Text(texts, CapIncreaseMaxed)) {
    Load();
}

void WorkshopRoom::ApplyLevel(int level) {
    if (CheckLevel(level)) _currentLevelInfo = GetUpgrade(level);
}

void WorkshopRoom::Reflect(Engine::TypeBuilder<WorkshopRoom>& t) {
    t.Name("WorkshopRoom").Implements<Economy::IUnlock>();
}

} // namespace Vellgate::Hideout
