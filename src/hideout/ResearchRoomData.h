#pragma once
// The research room's data asset. Least form: its levels' prices; the
// research assignments join with the research.

#include "hideout/PlainRoomData.h"

namespace Vellgate::Hideout {

class ResearchRoomData final : public PlainRoomData<ResearchRoomData> {
public:
    static constexpr const char* TypeName = "ResearchRoomData";
};

} // namespace Vellgate::Hideout
