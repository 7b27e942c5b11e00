#include "online/SettingsData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Online {

void SeasonSettings::Reflect(Engine::TypeBuilder<SeasonSettings>& t) {
    t.Name("SeasonSettings").Field("city", &SeasonSettings::city).Field("schedules", &SeasonSettings::schedules);
}

void TimeSettings::Reflect(Engine::TypeBuilder<TimeSettings>& t) {
    t.Name("TimeSettings").Field("ntpServers", &TimeSettings::ntpServers);
}

void AuthSettings::Reflect(Engine::TypeBuilder<AuthSettings>& t) { t.Name("AuthSettings").Field("url", &AuthSettings::url); }

void PromoCodeSettings::Reflect(Engine::TypeBuilder<PromoCodeSettings>& t) {
    t.Name("PromoCodeSettings").Field("promoCodeBaseUrl", &PromoCodeSettings::promoCodeBaseUrl);
}

void SettingsData::Reflect(Engine::TypeBuilder<SettingsData>& t) {
    t.Name("SettingsData")
        .Field("seasonPassSeasons", &SettingsData::seasonPassSeasons)
        .Field("timeSettings", &SettingsData::timeSettings)
        .Field("authSettings", &SettingsData::authSettings)
        .Field("promoCodeSettings", &SettingsData::promoCodeSettings)
        .Field("adSpacePlaceholderRatio", &SettingsData::adSpacePlaceholderRatio)
        .Field("weightAdjustmentSettings", &SettingsData::weightAdjustmentSettings)
        .Field("adSpaceWeightAdjustments", &SettingsData::adSpaceWeightAdjustments);
}

} // namespace Vellgate::Online
