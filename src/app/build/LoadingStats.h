#pragma once
// Records start-up checkpoints as "<name>;<seconds since start-up>;<seconds
// since the previous checkpoint>" (one decimal). Recording is off in the
// shipped configuration: it is on only when the build defines
// VG_LOADING_STATS, or when a test asks for it; off, SetCheckpoint records
// nothing. One instance per process, made first thing at start-up.

#include "app/build/ILoadingStats.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::App::Build {

class LoadingStats final : public ILoadingStats {
public:
#ifdef VG_LOADING_STATS
    static constexpr bool RecordByDefault = true;
#else
    static constexpr bool RecordByDefault = false;
#endif
    // Seconds of real time since start-up.
    using Clock = std::function<float()>;

    explicit LoadingStats(bool record = RecordByDefault, Clock realtimeSinceStartup = nullptr);

    void SetCheckpoint(std::string_view name) override;
    std::string GetFormattedLog() const override;

    static void Reflect(Engine::TypeBuilder<LoadingStats>& t);

private:
    bool _record;
    Clock _clock;
    std::vector<std::string> _stats;
    float _previousCheckpointTime = 0;
};

} // namespace Vellgate::App::Build
