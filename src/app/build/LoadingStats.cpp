#include "app/build/LoadingStats.h"

#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"

#include <fmt/format.h>
#include <utility>

namespace Vellgate::App::Build {

LoadingStats::LoadingStats(bool record, Clock realtimeSinceStartup)
    : _record(record), _clock(std::move(realtimeSinceStartup)) {
    if (!_clock) _clock = [] { return Engine::Time::realtimeSinceStartup(); };
}

void LoadingStats::SetCheckpoint(std::string_view name) {
    if (!_record) return;
    const float now = _clock();
    _stats.push_back(fmt::format("{};{:.1f};{:.1f}", name, now, now - _previousCheckpointTime));
    _previousCheckpointTime = now;
}

std::string LoadingStats::GetFormattedLog() const {
    std::string text;
    for (const std::string& line : _stats)
        text += line + "\n";
    return text;
}

void LoadingStats::Reflect(Engine::TypeBuilder<LoadingStats>& t) { t.Name("LoadingStats").Implements<ILoadingStats>(); }

} // namespace Vellgate::App::Build
