/*
 * Reports the end of a run as two events that share one suffix, the technical one first and the
 * gameplay one second. Two member maps are reused from death to death, so each report must
 * overwrite every value it sends, or the previous run's value would go out again. The maps, the
 * facts and the counter change without a lock, so calls must not overlap.
 */
#include "analytics/CharacterAnalytics.h"

#include "core/logging/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/base/TextFormatHalfEven.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/LevelGenerationNames.h"
#include "level/generation/LevelWorld.h"

#include <array>
#include <cmath>
#include <exception>

namespace Vellgate::Analytics {

namespace {
// The position is the collision number, so reordering entries changes what is reported: 5 gives
// "Stumble", 12 gives "FallBackwards", and 13 is past the end and comes out as "13".
constexpr std::array<const char*, 13> CollisionTypeNames = {
    "Default", "StraightLow", "StraightHigh", "StraightLowHigh", "Moving",
    "Stumble", "GrazingLeft", "GrazingRight", "HardLeft",        "HardRight",
    "Fall",    "Fallback",    "FallBackwards"};
}

CharacterAnalytics::CharacterAnalytics(SuffixSource runSuffix, TechnicalSource technical)
    : AnalyticsLogger("CharacterAnalytics"), _runSuffix(std::move(runSuffix)), _technical(std::move(technical)) {
    // Seeding settles the key order up front; LogCharacterCaught assigns the values in a different
    // order.
    for (const char* key : {"WasStumbling", "Distance", "Speed", "CurrentChunkLength", "LastCollisionType",
                            "CurrentLevelChunk", "PreviousLevelChunk", "Lane", "DistanceInChunk", "HeightAboveChunk"})
        _characterCaughtParameters.insert_or_assign(key, "");
    _characterCaughtTechnicalParamters.insert_or_assign("LagSpikeCount", "");
    _characterCaughtTechnicalParamters.insert_or_assign("SecondsSinceLagSpike", "");
}

std::string CharacterAnalytics::CollisionTypeName(int type) {
    if (type >= 0 && type < static_cast<int>(CollisionTypeNames.size())) return CollisionTypeNames[type];
    return std::to_string(type);
}

// Dereferences the scene object untested, so a caller must check it first, as LogCharacterCaught
// does for both chunks.
std::string CharacterAnalytics::ChunkText(const Level::LevelChunk& chunk) const {
    return Level::LevelWorldName(chunk.world()) + ";" + Level::Generation::LevelZoneText(chunk.zone()) + ";" +
           StripTemplateInstanceName(chunk.sceneObject()->name());
}

void CharacterAnalytics::LogCharacterCaught(bool wasStumbling, float totalDistance, float speed, int lastCollisionType,
                                            const Level::LevelChunk* currentChunk,
                                            const Level::LevelChunk* previousChunk, const std::string& lane,
                                            float distanceInChunk, float characterYPosition) {
    // Counted before anything is sent, so caughtCount() already includes the death being reported.
    ++_caught;
    // Asked for once, so both events of this death carry the same suffix.
    const std::string suffix = _runSuffix ? _runSuffix() : std::string();
    LogCharacterCaughtTechnical(suffix);

    auto& p = _characterCaughtParameters;
    p["LastCollisionType"] = CollisionTypeName(lastCollisionType);
    p["WasStumbling"] = wasStumbling ? "True" : "False";
    // Floored before formatting, so 1234.7 reports 1234 where rounding alone would give 1235.
    // DistanceInChunk below is rounded instead: 12.5 gives 12 and 13.5 gives 14.
    p["Distance"] = Engine::FormatHalfEven(std::floor(static_cast<double>(totalDistance)), 0);
    p["Speed"] = Engine::FormatHalfEven(speed, 2);
    p["Lane"] = lane;
    p["DistanceInChunk"] = Engine::FormatHalfEven(distanceInChunk, 0);
    // The explicit empty string also clears the chunk left in the map by an earlier death.
    p["PreviousLevelChunk"] = previousChunk && previousChunk->sceneObject() ? ChunkText(*previousChunk) : "";
    if (currentChunk && currentChunk->sceneObject()) {
        p["CurrentLevelChunk"] = ChunkText(*currentChunk);
        // Only the length is guarded: an exception here costs this one value, while the chunk's
        // name and the height are still reported.
        try {
            p["CurrentChunkLength"] =
                Engine::FormatHalfEven(std::floor(static_cast<double>(currentChunk->length())), 0);
        } catch (const std::exception& error) {
            log().Warning(std::string("The current chunk has no length: ") + error.what());
            p["CurrentChunkLength"] = ValueNotAvailable;
        }
        // The height is relative to the chunk's own position: a character at 7.4 over a chunk at
        // 5.0 reports 2.
        const float chunkY = currentChunk->sceneObject()->transform()->position().y;
        p["HeightAboveChunk"] = Engine::FormatHalfEven(characterYPosition - chunkY, 0);
    } else {
        // Also reached when the chunk exists but has no scene object to read a name or position
        // from.
        log().Warning("A death without a current chunk");
        p["CurrentLevelChunk"] = ValueNotAvailable;
        p["CurrentChunkLength"] = ValueNotAvailable;
        p["HeightAboveChunk"] = ValueNotAvailable;
    }
    LogEvent(EventIDRunCaught + suffix, p);
}

void CharacterAnalytics::LogCharacterCaughtTechnical(const std::string& suffix) {
    // The source fills the facts by reference and may leave some untouched, so they restart from
    // the defaults instead of keeping the last death's values.
    _facts = TechnicalFacts{};
    if (_technical) _technical(_facts);
    auto& p = _characterCaughtTechnicalParamters;
    p["LagSpikeCount"] = std::to_string(_facts.lagSpikeCount);
    // The count is tested first because the seconds mean nothing without a spike. Exactly 10
    // seconds still prints as "10.0"; only more than that becomes "10+".
    if (_facts.lagSpikeCount < 1) p["SecondsSinceLagSpike"] = ValueNotAvailable;
    else if (_facts.secondsSinceLagSpike > 10.0f) p["SecondsSinceLagSpike"] = "10+";
    else p["SecondsSinceLagSpike"] = Engine::Format("{0:F1}", static_cast<double>(_facts.secondsSinceLagSpike));
    p["FramePercentageOver17ms"] = _facts.framePercentageOver17ms;
    p["FramePercentageOver23ms"] = _facts.framePercentageOver23ms;
    p["FramePercentageOver34ms"] = _facts.framePercentageOver34ms;
    p["FrameCountsRaw"] = _facts.frameCountsRaw;
    p["HDGraphics"] = _facts.highQuality ? "HighQuality" : "LowQuality";
    p["FrameRate"] = _facts.highFrameRate ? "HighFrameRate" : "LowFrameRate";
    p[ParamValueRenderScale] = Engine::Format("{0:0.000}", static_cast<double>(_facts.renderScale));
    LogEvent(EventIDRunCaughtTechnical + suffix, p);
}

void CharacterAnalytics::Reflect(Engine::TypeBuilder<CharacterAnalytics>& t) {
    t.Name("CharacterAnalytics").Implements<ICharacterAnalytics>();
}

} // namespace Vellgate::Analytics
