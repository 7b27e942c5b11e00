/*
 * Turns the state of the parent node into the parameters for choosing the next chunk.
 * GetNextChunkParameters takes the cookie from the parent or makes one, then settles zone and
 * section, transition type and difficulty in that order, because the later steps need the zone
 * already chosen. The helpers update the cookie as they go, so calling them twice or in another
 * order changes both the run state and the sequence of random draws. The result and the scratch
 * buffers are members, which ties one instance to one call at a time.
 */
#include "level/generation/NormalRunRules.h"

#include "core/util/Bit.h"
#include "core/util/CollectionExtensions.h"
#include "core/util/NumberExtensions.h"
#include "economy/records/IUnlockService.h"
#include "engine/base/Errors.h"
#include "engine/base/Random.h"
#include "level/chunks/IntroLevelChunk.h"
#include "level/generation/ChunkRuleSelectionParameters.h"
#include "level/generation/ILevelGenerationSettingsData.h"
#include "level/generation/IVisitedAreas.h"
#include "level/generation/IWorldZoneDataProvider.h"
#include "level/generation/LevelDifficultyData.h"
#include "level/generation/LevelDifficultySetting.h"
#include "level/generation/LevelGenerationParameters.h"
#include "level/generation/LevelTreeNode.h"
#include "level/generation/TransitionTypeExtension.h"

#include <algorithm>

namespace Vellgate::Level::Generation {

namespace {

float UniformFloat(const Core::Util::Range& range) {
    return Engine::Random::shared().Range(range.minimum(), range.maximum());
}

// Gives a reference into the settings' own map, so nothing is copied and the entry must stay in
// place while it is used.
const WorldLength& LengthOf(const ILevelGenerationSettingsData& settings, LevelChunkTransitionType type) {
    const auto& lengths = settings.distanceBetweenTransitionsToWorlds();
    const auto it = lengths.find(type);
    if (it == lengths.end()) throw Engine::ArgumentError("The given key was not present in the dictionary.", "key");
    return it->second;
}

} // namespace

NormalRunRules::NormalRunRules(std::shared_ptr<IWorldZoneDataProvider> worldZoneDataProvider,
                               const ILevelGenerationSettingsData* levelGenerationSettingsData,
                               std::shared_ptr<IVisitedAreas> save,
                               std::shared_ptr<Economy::IUnlockService> unlockService)
    : _worldZoneDataProvider(std::move(worldZoneDataProvider)),
      _levelGenerationSettingsData(levelGenerationSettingsData), _save(std::move(save)),
      _unlockService(std::move(unlockService)) {
    // The checks read the members because the shared pointers among the parameters have already
    // been moved from. The settings are held by a plain pointer and must outlive this object.
    if (!_worldZoneDataProvider) throw Engine::ArgumentNullError("worldZoneDataProvider");
    if (!_levelGenerationSettingsData) throw Engine::ArgumentNullError("levelGenerationSettingsData");
    if (!_save) throw Engine::ArgumentNullError("save");
    if (!_unlockService) throw Engine::ArgumentNullError("unlockService");
}

ChunkSelectionParameters* NormalRunRules::GetNextChunkParameters(const LevelGenerationParameters& input,
                                                                 std::shared_ptr<IRuleCookie>& ruleCookie) {
    if (!input.parentNode) throw Engine::ArgumentError("The rules need the node the chunk hangs from", "parentNode");
    // The cast gives null both for a node without a cookie and for a cookie of another type;
    // either way the run state starts afresh. The ruleCookie parameter is output only.
    std::shared_ptr<NormalRuleCookie> cookie =
        std::dynamic_pointer_cast<NormalRuleCookie>(input.parentNode->ruleCookie);
    if (!cookie) cookie = CreateNewCookie(input);

    // Comes first because it may also roll a new zone length, which the difficulty step divides
    // by.
    const auto [zone, section] = GetZoneAndZoneSection(input, *cookie);
    const LevelChunkTransitionType transitionType = GetTransitionType(input, *cookie, zone, section);
    const LevelChunkDifficulty difficulty = GetDifficultyForChunk(input, *cookie, zone);
    ruleCookie = cookie;
    // The caller gets a pointer to this member: it must not delete it, and the next call
    // overwrites its contents.
    _record = ChunkRuleSelectionParameters(input.world, zone, section, difficulty, transitionType);
    return &_record;
}

std::shared_ptr<NormalRunRules::NormalRuleCookie>
NormalRunRules::CreateNewCookie(const LevelGenerationParameters& input) const {
    auto cookie = std::make_shared<NormalRuleCookie>();
    // The opening zone has a length range of its own; later zones get theirs from the provider.
    // This draw precedes those for the transitions, which keeps the random sequence stable.
    cookie->requiredDistanceUntilZoneChange = UniformFloat(_levelGenerationSettingsData->firstZoneLength());
    // Each type in the settings gets a minimum here, since GetTransitionType throws for a
    // candidate without one.
    for (const auto& [type, length] : _levelGenerationSettingsData->distanceBetweenTransitionsToWorlds())
        cookie->minimumDistanceUntilTransition.insert_or_assign(type, RollTransitionDistance(type));
    FillWeightedZones(*cookie, input.world);
    return cookie;
}

void NormalRunRules::FillWeightedZones(NormalRuleCookie& cookie, LevelWorld world) const {
    // Clearing drops the halved weights too, so a world entered again starts with all its zones
    // equal.
    cookie.weightedZones.clear();
    // The zones arrive as a bit mask: 5 holds the bits 1 and 4, giving two entries of weight 1.
    const int zones = static_cast<int>(_worldZoneDataProvider->GetAvailableZonesByWorld(world));
    for (int bit : Core::Util::Bit::GetIndividualSetBits(zones))
        cookie.weightedZones.insert_or_assign(static_cast<LevelZone>(bit), 1.0f);
}

float NormalRunRules::RollTransitionDistance(LevelChunkTransitionType type) const {
    const WorldLength& length = LengthOf(*_levelGenerationSettingsData, type);
    const float rolled = UniformFloat(length.length());
    // A zone count is compared with a whole number, so the roll is rounded: 2.3 becomes 2, where
    // the raw value would demand a third zone.
    return length.lengthType() == WorldLengthType::ZoneCount
               ? static_cast<float>(Core::Util::NumberExtensions::RoundToInt(rolled))
               : rolled;
}

// Four cases, tested in this order: a world change, a chunk after the intro, a zone still running,
// and a zone just ended. Where no case decides otherwise, the chunk stays in the parent's zone as
// Middle.
std::pair<LevelZone, LevelZoneSection> NormalRunRules::GetZoneAndZoneSection(const LevelGenerationParameters& input,
                                                                             NormalRuleCookie& cookie) {
    const LevelTreeNode* parent = input.parentNode.get();
    if (!parent) return {LevelZone::Zone1, LevelZoneSection::Start};
    LevelZone zone = parent->zone;
    LevelZoneSection section = LevelZoneSection::Middle;

    if (parent->world != input.world) {
        FillWeightedZones(cookie, input.world);
        // Counting restarts so that transitions measured in zones wait from the moment this world
        // was entered.
        cookie.zoneCountSinceWorldTransition = 0;
        const auto& firstZones = _levelGenerationSettingsData->allowedFirstZoneAfterTransitionByWorld();
        const auto allowed = firstZones.find(input.world);
        if (allowed != firstZones.end() && allowed->second != LevelZone::None) {
            // The settings may name several first zones in one mask; one of its bits is drawn at
            // random.
            zone = static_cast<LevelZone>(Core::Util::Bit::GetRandomSetBit(static_cast<int>(allowed->second)));
        } else {
            if (cookie.weightedZones.empty())
                throw Engine::InvalidOperationError("The world entered has no available zones");
            // Without a rule for the first zone, the first entry of the ordered map is taken, with
            // no random draw.
            zone = cookie.weightedZones.begin()->first;
        }
        section = LevelZoneSection::Start;
        cookie.requiredDistanceUntilZoneChange = _worldZoneDataProvider->GetLengthOfZone(input.world, zone);
    } else if (dynamic_cast<const IntroLevelChunk*>(parent->levelChunk())) {
        // After the intro, just the zones the save has not seen are offered. If none of them can
        // follow, the run carries on in the parent's zone.
        _zoneBuffer.clear();
        for (const auto& [candidate, weight] : cookie.weightedZones)
            if (!_save->HasVisited(input.world, candidate)) _zoneBuffer.emplace_back(candidate, weight);
        if (GetNewZone(input, cookie, _zoneBuffer, zone)) section = LevelZoneSection::Start;
    } else if (parent->zoneSection != LevelZoneSection::End) {
        // With a required length of 200, a distance of 199 gives another Middle chunk and 200
        // gives End. The second test keeps a lone zone running, as there would be nothing to move
        // on to.
        if (input.distanceSinceZoneChange() >= cookie.requiredDistanceUntilZoneChange &&
            cookie.weightedZones.size() >= 2) {
            section = LevelZoneSection::End;
            // Counts zones that have ended, not zones entered: the first zone of a world adds 1
            // when its End chunk is chosen.
            ++cookie.zoneCountSinceWorldTransition;
        }
    } else {
        // A copy is passed because GetNewZone changes the weights in the cookie. If no zone may
        // follow, the old one goes on with Middle.
        _zoneBuffer.assign(cookie.weightedZones.begin(), cookie.weightedZones.end());
        if (GetNewZone(input, cookie, _zoneBuffer, zone)) section = LevelZoneSection::Start;
    }
    return {zone, section};
}

// Draws the next zone by weight. On false, zone holds the parent's zone and the cookie is
// unchanged, so callers can use zone either way.
bool NormalRunRules::GetNewZone(const LevelGenerationParameters& input, NormalRuleCookie& cookie,
                                const std::vector<WeightedZone>& availableZones, LevelZone& zone) {
    const LevelZone parentZone = input.parentNode->zone;
    zone = parentZone;
    LevelZone disallowed = LevelZone::None;
    const auto& transitions = _levelGenerationSettingsData->disallowedZoneTransitions();
    if (const auto byWorld = transitions.find(input.world); byWorld != transitions.end())
        if (const auto byZone = byWorld->second.find(parentZone); byZone != byWorld->second.end())
            disallowed = byZone->second;

    _candidateBuffer.clear();
    float sum = 0.0f;
    for (const WeightedZone& entry : availableZones) {
        // The disallowed zones are a mask, so one entry can rule out several followers. The
        // parent's zone is left out as well, so true means a real change.
        if (entry.first == parentZone || (entry.first & disallowed) != LevelZone::None) continue;
        _candidateBuffer.push_back(entry);
        sum += entry.second;
    }
    if (_candidateBuffer.empty()) return false;

    // Weights 1, 0.5 and 1 sum to 2.5. A draw of 1.2 leaves 0.2 after the first and -0.3 after the
    // second, so the second zone is chosen.
    float r = Engine::Random::shared().Range(0.0f, sum);
    // Rounding can leave r a hair above 0 after the last weight; the last
    // candidate is then the one reached.
    zone = _candidateBuffer.back().first;
    for (const WeightedZone& entry : _candidateBuffer) {
        r -= entry.second;
        if (r <= 0.0f) {
            zone = entry.first;
            break;
        }
    }
    // Halves the entry in the cookie, not the buffer's copy, so it lasts: two choices take a
    // weight from 1 to 0.25. The key exists because both callers fill the candidates from this
    // map.
    cookie.weightedZones.at(zone) *= 0.5f;
    cookie.requiredDistanceUntilZoneChange = _worldZoneDataProvider->GetLengthOfZone(input.world, zone);
    return true;
}

// Picks a transition in two passes: first towards unlocked worlds not yet visited, then, if that
// offers nothing, towards any available world whose minimum has been reached.
LevelChunkTransitionType NormalRunRules::GetTransitionType(const LevelGenerationParameters& input,
                                                           NormalRuleCookie& cookie, LevelZone zone,
                                                           LevelZoneSection section) {
    const LevelTreeNode* parent = input.parentNode.get();
    const std::vector<LevelWorld>& availableWorlds = _worldZoneDataProvider->availableWorlds();
    if (!parent || availableWorlds.size() < 2) return LevelChunkTransitionType::None;
    const auto& allowedSections = _levelGenerationSettingsData->allowedWorldTransitionZoneSectionsByWorldAndZone();
    const auto byWorld = allowedSections.find(input.world);
    if (byWorld == allowedSections.end()) return LevelChunkTransitionType::None;
    const auto byZone = byWorld->second.find(zone);
    // The settings must list a section for it to carry a transition; a world, zone or section that
    // is absent means none.
    if (byZone == byWorld->second.end() || std::ranges::find(byZone->second, section) == byZone->second.end())
        return LevelChunkTransitionType::None;

    const auto& distances = parent->distanceSinceTransitionsSpawned;
    _transitionBuffer.clear();
    // The first such transition skips the distance test; once the flag is set, the minimum spacing
    // applies.
    if (!cookie.firstOnboardingTransitionSpawned ||
        input.distanceSinceTransitionSpawn >=
            _levelGenerationSettingsData->minUnitsBetweenOnboardingWorldTransitions()) {
        _worldBuffer.clear();
        for (LevelWorld world : availableWorlds)
            if (_unlockService->IsUnlocked(world) && !_save->HasVisitedWorld(world)) _worldBuffer.push_back(world);
        // Candidates come from the parent's distance table, so a type missing there is not offered
        // in either pass.
        for (const auto& entry : distances)
            if (TransitionTypeExtension::IsTransitionTypeValidForWorld(entry.first, input.world, _worldBuffer))
                _transitionBuffer.push_back(entry.first);
        // Set here already, because a filled buffer skips the second pass and the final choice is
        // then certain to come from these candidates.
        if (!_transitionBuffer.empty()) cookie.firstOnboardingTransitionSpawned = true;
    }
    if (_transitionBuffer.empty() &&
        input.distanceSinceTransitionSpawn >= _levelGenerationSettingsData->minUnitsBetweenWorldTransitions()) {
        for (const auto& [type, distance] : distances) {
            if (!TransitionTypeExtension::IsTransitionTypeValidForWorld(type, input.world, availableWorlds)) continue;
            const WorldLength& length = LengthOf(*_levelGenerationSettingsData, type);
            // The measure must use the same unit as the minimum. For a type counted in zones with
            // a minimum of 2, one ended zone is too few and two are enough, however long they
            // were.
            const float measure = length.lengthType() == WorldLengthType::ZoneCount
                                      ? static_cast<float>(cookie.zoneCountSinceWorldTransition)
                                      : distance;
            const auto minimum = cookie.minimumDistanceUntilTransition.find(type);
            if (minimum == cookie.minimumDistanceUntilTransition.end())
                throw Engine::ArgumentError("The given key was not present in the dictionary.", "key");
            if (measure >= minimum->second) _transitionBuffer.push_back(type);
        }
    }
    if (_transitionBuffer.empty()) return LevelChunkTransitionType::None;
    const LevelChunkTransitionType chosen = Core::Util::CollectionExtensions::GetRandomElement(_transitionBuffer);
    // Just the chosen type gets a new minimum; the others keep theirs, so a type that was ready
    // but not drawn stays ready.
    cookie.minimumDistanceUntilTransition.insert_or_assign(chosen, RollTransitionDistance(chosen));
    return chosen;
}

LevelChunkDifficulty NormalRunRules::GetDifficultyForChunk(const LevelGenerationParameters& input,
                                                           NormalRuleCookie& cookie, LevelZone zone) const {
    const LevelDifficultyData* data = _levelGenerationSettingsData->levelDifficultyData();
    // Missing or empty difficulty data falls back to Easy, which also keeps front and back below
    // from touching an empty list.
    if (!data || data->levelDifficultySettings().empty()) return LevelChunkDifficulty::Easy;
    const std::vector<LevelDifficultySetting>& settings = data->levelDifficultySettings();
    // The cookie keeps a pointer into the settings' list, so that list must not be rebuilt or
    // resized during a run.
    if (!cookie.difficultySettingForCurrentZone) {
        cookie.difficultySettingForCurrentZone = &settings.front();
    } else if (zone != input.parentNode->zone) {
        // The setting changes only together with the zone, so a zone keeps one setting throughout.
        // With end times 60, 120 and 180, a run time of 120 picks the third, since the test is
        // strict, and 200 falls back to the last. This relies on the list being in ascending
        // order.
        const auto it = std::ranges::find_if(
            settings, [&](const LevelDifficultySetting& s) { return s.endRunTime() > input.estimatedTotalRunTime; });
        cookie.difficultySettingForCurrentZone = it == settings.end() ? &settings.back() : &*it;
    }
    // The weight is the share of the zone covered: 50 of 200 gives 0.25. It is not clamped and
    // passes 1 in a world whose single zone never ends.
    return cookie.difficultySettingForCurrentZone->GetDifficultyAtSequentialWeight(
        input.distanceSinceZoneChange() / cookie.requiredDistanceUntilZoneChange);
}

} // namespace Vellgate::Level::Generation
