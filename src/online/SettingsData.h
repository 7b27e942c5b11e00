#pragma once
// The root record of the remote configuration; most features read their
// section of it. Least form: the sections that start-up and the bindings
// read (seasons for the city of the launch, time servers, the account and
// promo-code addresses, the in-level ad placeholder ratio); the backend
// issue adds the rest. Absent sections stay absent (null round-trips).

#include "online/AuthSettings.h"
#include "online/PromoCodeSettings.h"
#include "online/SeasonSettings.h"
#include "online/TimeSettings.h"
#include "online/WeightAdjustmentSettings.h"

#include <optional>
#include <vector>

namespace Vellgate::Online {

struct SettingsData {
    std::optional<std::vector<SeasonSettings>> seasonPassSeasons;
    TimeSettings timeSettings;
    std::optional<AuthSettings> authSettings;
    std::optional<PromoCodeSettings> promoCodeSettings;
    float adSpacePlaceholderRatio = 0.0f;
    std::optional<WeightAdjustmentSettings> weightAdjustmentSettings;
    std::optional<WeightAdjustmentTable> adSpaceWeightAdjustments;

    static void Reflect(Engine::TypeBuilder<SettingsData>& t);
};

} // namespace Vellgate::Online
