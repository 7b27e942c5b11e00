/*
 * Runs one scripted session and the load timing of the ad spaces that depend on it. StartSession
 * fixes the fill time, and each space's Advance then reads it from the session passed in and
 * counts its own seconds against it.
 */
#include "engine/platform/InLevelAds.h"

#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"

#include <charconv>
#include <cmath>

namespace Engine {

namespace {

std::optional<double> ParseSeconds(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The finite check is needed because from_chars accepts "inf" and "nan"; "1.5s" fails as it
    // leaves a character unread.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0.0) return std::nullopt;
    return value;
}

} // namespace

InLevelAds::InLevelAds(PlatformJournal& journal, PlatformScript& script) : _journal(&journal), _script(&script) {}

void InLevelAds::StartSession(std::string_view settingsAsset, std::string_view playerId, std::string_view camera) {
    _journal->Record("InLevelAds.StartSession",
                     {std::string(settingsAsset), std::string(playerId), std::string(camera)});
    if (_sessionStarted) return;
    const std::optional<PlatformAnswer> start = _script->Take("InLevelAds.StartSession");
    // Returns before the fill time is taken, leaving that entry for a later start.
    if (start && start->kind != PlatformAnswer::Kind::Value) return;
    _sessionStarted = true;
    const std::optional<PlatformAnswer> fill = _script->Take("InLevelAds.FillSeconds");
    if (fill && fill->kind == PlatformAnswer::Kind::Value) _fillSeconds = ParseSeconds(fill->text);
    // The starting camera heads the list; repeated names are not filtered here or in
    // RegisterCamera.
    _cameras.emplace_back(camera);
}

bool InLevelAds::RegisterCamera(std::string_view camera) {
    _journal->Record("InLevelAds.RegisterCamera", {std::string(camera)});
    if (!_sessionStarted) return false;
    _cameras.emplace_back(camera);
    return true;
}

std::string InLevelAds::GetImageRatioDescription(AdImageRatio ratio) {
    switch (ratio) {
    case AdImageRatio::Billboard6x1:
        return "6:1";
    case AdImageRatio::Landscape16x9:
        return "16:9";
    case AdImageRatio::Square1x1:
        return "1:1";
    case AdImageRatio::Portrait9x16:
        return "9:16";
    }
    // Reached only by a number cast to the enumeration, such as 7, which gives "AdImageRatio7".
    return "AdImageRatio" + std::to_string(static_cast<std::int32_t>(ratio));
}

void InLevelAdSpace::Advance(const InLevelAds& ads, double realSeconds) {
    // Time spent before the session starts is not counted.
    if (_loaded || !ads.sessionStarted() || !ads.fillSeconds()) return;
    _activeSeconds += realSeconds;
    // With a fill time of 2 seconds and steps of 0.5, the fourth call loads the space; a fill time
    // of 0 loads it on the first.
    _loaded = _activeSeconds >= *ads.fillSeconds();
}

} // namespace Engine
