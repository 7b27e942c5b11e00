#include "engine/base/TimeZone.h"

#include "engine/base/DateTime.h"
#include "engine/base/Errors.h"

#include <ctime>
#include <mutex>

namespace Engine {
namespace {

class FixedOffsetZone final : public TimeZone {
public:
    explicit FixedOffsetZone(TimeSpan offset) : _offset(offset) {}
    TimeSpan GetUtcOffsetForUtc(std::int64_t) const override { return _offset; }
    TimeSpan GetUtcOffsetForLocal(std::int64_t) const override { return _offset; }

private:
    TimeSpan _offset;
};

class SystemZone final : public TimeZone {
public:
    SystemZone() { tzset(); }

    TimeSpan GetUtcOffsetForUtc(std::int64_t utcTicks) const override {
        bool dst;
        return TimeSpan(OffsetSeconds(ToSeconds(utcTicks), dst) * TimeSpan::TicksPerSecond);
    }

    TimeSpan GetUtcOffsetForLocal(std::int64_t localTicks) const override {
        const std::int64_t local = ToSeconds(localTicks);
        // Offsets in effect a day either side bracket any single transition
        // near this wall time; a candidate is valid when the instant it names
        // really has that offset.
        bool dst;
        const std::int64_t candidates[2] = {OffsetSeconds(local - 86400, dst), OffsetSeconds(local + 86400, dst)};
        std::int64_t chosen = 0;
        int valid = 0;
        for (std::int64_t k : candidates) {
            bool candidateDst;
            if (OffsetSeconds(local - k, candidateDst) != k) continue;
            // Twice-occurring wall time: the standard-time reading wins.
            if (valid == 0 || (!candidateDst && k != chosen)) chosen = k;
            ++valid;
        }
        if (valid == 0) {
            // Skipped wall time: the offset from before the clocks moved on.
            const std::int64_t later = candidates[0] > candidates[1] ? candidates[0] : candidates[1];
            chosen = OffsetSeconds(local - later, dst);
        }
        return TimeSpan(chosen * TimeSpan::TicksPerSecond);
    }

private:
    static std::int64_t ToSeconds(std::int64_t ticks) {
        const std::int64_t rel = ticks - DateTime::UnixEpochTicks;
        std::int64_t s = rel / TimeSpan::TicksPerSecond;
        if (rel % TimeSpan::TicksPerSecond < 0) --s;
        return s;
    }

    static std::int64_t OffsetSeconds(std::int64_t seconds, bool& dst) {
        // Keep inside what every year of the calendar range maps to.
        constexpr std::int64_t MinSeconds = -62135596800LL - 2 * 86400;
        constexpr std::int64_t MaxSeconds = 253402300799LL + 2 * 86400;
        if (seconds < MinSeconds) seconds = MinSeconds;
        if (seconds > MaxSeconds) seconds = MaxSeconds;
        const std::time_t t = static_cast<std::time_t>(seconds);
        std::tm tm{};
        if (!localtime_r(&t, &tm)) {
            dst = false;
            return 0;
        }
        dst = tm.tm_isdst > 0;
        return static_cast<std::int64_t>(tm.tm_gmtoff);
    }
};

std::mutex& SourceMutex() {
    static std::mutex m;
    return m;
}

std::shared_ptr<const TimeZone>& Source() {
    static std::shared_ptr<const TimeZone> source = TimeZone::System();
    return source;
}

} // namespace

std::shared_ptr<const TimeZone> TimeZone::local() {
    std::lock_guard lock(SourceMutex());
    return Source();
}

void TimeZone::SetLocal(std::shared_ptr<const TimeZone> zone) {
    if (!zone) throw ArgumentNullError("zone");
    std::lock_guard lock(SourceMutex());
    Source() = std::move(zone);
}

void TimeZone::Reset() {
    auto system = System();
    std::lock_guard lock(SourceMutex());
    Source() = std::move(system);
}

std::shared_ptr<const TimeZone> TimeZone::FixedOffset(TimeSpan offset) {
    if (offset > TimeSpan::FromHours(14) || offset < TimeSpan::FromHours(-14)) throw ArgumentOutOfRangeError("offset");
    return std::make_shared<FixedOffsetZone>(offset);
}

std::shared_ptr<const TimeZone> TimeZone::System() {
    static const std::shared_ptr<const TimeZone> system = std::make_shared<SystemZone>();
    return system;
}

} // namespace Engine
