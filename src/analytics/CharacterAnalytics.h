#pragma once
// The run-caught analytics: at a death of the runner, first
// "RunCaughtTechnical"+suffix ("LagSpikeCount", "SecondsSinceLagSpike"
// "N/A" without a spike, "10+" past 10 s, else "F1"; the shares of frames
// over 17, 23 and 34 ms, "FrameCountsRaw", "HDGraphics", "FrameRate",
// "RenderScale" as "0.000"), then "RunCaught"+suffix ("WasStumbling",
// "Distance", "Speed" at two decimals halves to even, "CurrentChunkLength",
// "LastCollisionType" by name, "CurrentLevelChunk" and
// "PreviousLevelChunk" as "world;zone;chunk name" (empty without a
// previous chunk), "Lane", "DistanceInChunk" and "HeightAboveChunk" to the
// nearest integer, halves to even). The suffix is the current game mode's
// (empty for the normal run). Both maps are made once with their keys in
// order and only their values change, so a death makes no map.
//
// Fails: never into a caller; a missing current chunk (or one without a
// measurable length) reports "N/A" for those parts and logs one warning.

#include "analytics/AnalyticsLogger.h"
#include "analytics/ICharacterAnalytics.h"

#include <functional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class CharacterAnalytics final : public AnalyticsLogger, public ICharacterAnalytics {
public:
    static constexpr const char* EventIDRunCaught = "RunCaught";
    static constexpr const char* EventIDRunCaughtTechnical = "RunCaughtTechnical";
    static constexpr const char* ParamValueRenderScale = "RenderScale";
    static constexpr const char* ValueNotAvailable = "N/A";

    // The frame statistics and graphics settings at the moment of a death.
    struct TechnicalFacts {
        int lagSpikeCount = 0;
        float secondsSinceLagSpike = 0.0f;
        std::string framePercentageOver17ms, framePercentageOver23ms, framePercentageOver34ms, frameCountsRaw;
        bool highQuality = false;
        bool highFrameRate = false;
        float renderScale = 1.0f;
    };
    using TechnicalSource = std::function<void(TechnicalFacts&)>;
    using SuffixSource = std::function<std::string()>;

    // Without sources: the normal run's empty suffix and default facts.
    explicit CharacterAnalytics(SuffixSource runSuffix = nullptr, TechnicalSource technical = nullptr);

    void LogCharacterCaught(bool wasStumbling, float totalDistance, float speed, int lastCollisionType,
                            const Level::LevelChunk* currentChunk, const Level::LevelChunk* previousChunk,
                            const std::string& lane, float distanceInChunk, float characterYPosition) override;

    int caughtCount() const { return _caught; }
    // The collision kind's name, or its number when unknown.
    static std::string CollisionTypeName(int type);

    static void Reflect(Engine::TypeBuilder<CharacterAnalytics>& t);

private:
    void LogCharacterCaughtTechnical(const std::string& suffix);
    std::string ChunkText(const Level::LevelChunk& chunk) const;

    SuffixSource _runSuffix;
    TechnicalSource _technical;
    TechnicalFacts _facts;
    AnalyticsParameters _characterCaughtParameters;
    AnalyticsParameters _characterCaughtTechnicalParamters;
    int _caught = 0;
};

} // namespace Vellgate::Analytics
