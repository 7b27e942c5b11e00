#include "core/util/AnalyticsUtil.h"

#include "core/util/AdvertisingInfo.h"
#include "core/util/AdvertisingInfoHelper.h"
#include "core/util/BuiltInKeys.h"
#include "engine/base/Guid.h"
#include "engine/base/Sha256.h"

#include <array>
#include <cstdint>
#include <span>

namespace Vellgate::Core::Util {

void AnalyticsUtil::TryGetUserId(std::function<void(const std::string&)> onComplete) {
    AdvertisingInfoHelper::GetAdvertisingInfo(
        [onComplete = std::move(onComplete)](const std::shared_ptr<AdvertisingInfo>& info) {
            // A user who limited ad tracking gets an id that cannot be tied
            // back to the advertising identifier.
            const bool usable =
                info && !info->limitAdTrackingEnabled && info->advertisingId && !info->advertisingId->empty();
            const std::string id = usable ? HashUserId(*info->advertisingId) : GenerateHalvexId();
            if (onComplete) {
                onComplete(id);
            }
        });
}

std::string AnalyticsUtil::GenerateHalvexId() {
    return std::string(HalvexIdPrefix) + Engine::Guid::NewGuid().ToString("D");
}

std::string AnalyticsUtil::HashUserId(std::string_view advertisingID) {
    std::string text(advertisingID);
    text += BuiltInKeys::AnalyticsSalt();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto digest = Engine::Sha256::HashData(std::span<const std::uint8_t>(bytes, text.size()));
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(digest.size() * 2);
    for (const std::uint8_t b : digest) {
        out += Hex[b >> 4];
        out += Hex[b & 0x0F];
    }
    return out;
}

} // namespace Vellgate::Core::Util
