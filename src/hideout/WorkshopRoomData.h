#pragma once
// The workshop room's data asset. Least form: its levels' prices; the
// workshop's own values join with the workshop.

#include "hideout/PlainRoomData.h"

namespace Vellgate::Hideout {

class WorkshopRoomData final : public PlainRoomData<WorkshopRoomData> {
public:
    static constexpr const char* TypeName = "WorkshopRoomData";
};

} // namespace Vellgate::Hideout
