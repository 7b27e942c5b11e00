/*
 * Maps event and parameter roles to the names sent on the wire, using two constant tables that the
 * two lookup functions read. Callers hold enumerators, so a wire name can change here without
 * touching them.
 */
#include "engine/platform/AppAnalyticsStandard.h"

#include "engine/platform/EnumNameTable.h"

namespace Engine {

namespace {

// One row per enumerator, in declaration order. The count 8 must grow together with the enum and
// the rows. The wire name need not follow the enumerator: EarnVirtualCurrency is sent as
// "currency_earned".
constexpr EnumNameTable<AppAnalyticsEvent, 8> Events = {{{
                                                            {AppAnalyticsEvent::EarnVirtualCurrency, "currency_earned"},
                                                            {AppAnalyticsEvent::SpendVirtualCurrency, "currency_spent"},
                                                            {AppAnalyticsEvent::SelectContent, "content_selected"},
                                                            {AppAnalyticsEvent::LevelUp, "level_up"},
                                                            {AppAnalyticsEvent::TutorialBegin, "tutorial_begin"},
                                                            {AppAnalyticsEvent::TutorialComplete, "tutorial_complete"},
                                                            {AppAnalyticsEvent::AdImpression, "ad_impression"},
                                                            {AppAnalyticsEvent::PostScore, "post_score"},
                                                        }},
                                                        ""};

// Follows the same rule with 13 rows. VirtualCurrencyName ("currency_name") and Currency
// ("currency") are separate keys, so mixing them up would still compile but file the value under
// the wrong one.
constexpr EnumNameTable<AppAnalyticsParameter, 13> Parameters = {
    {{
        {AppAnalyticsParameter::VirtualCurrencyName, "currency_name"},
        {AppAnalyticsParameter::Value, "value"},
        {AppAnalyticsParameter::ItemName, "item_name"},
        {AppAnalyticsParameter::ItemId, "item_id"},
        {AppAnalyticsParameter::ContentType, "content_type"},
        {AppAnalyticsParameter::Character, "character"},
        {AppAnalyticsParameter::Level, "level"},
        {AppAnalyticsParameter::AdPlatform, "ad_platform"},
        {AppAnalyticsParameter::AdSource, "ad_source"},
        {AppAnalyticsParameter::AdFormat, "ad_format"},
        {AppAnalyticsParameter::AdUnitName, "ad_unit_name"},
        {AppAnalyticsParameter::Currency, "currency"},
        {AppAnalyticsParameter::Score, "score"},
    }},
    ""};

} // namespace

// The names are string literals, which live as long as the program.
std::string_view AppAnalyticsEventName(AppAnalyticsEvent role) { return Events.Name(role); }

std::string_view AppAnalyticsParameterName(AppAnalyticsParameter role) { return Parameters.Name(role); }

} // namespace Engine
