#pragma once
// The in-level advertising SDK's stand-in: one session a process, started
// with the SDK's settings asset, the player and the main camera, then
// cameras registered by name; and per ad space (InLevelAdSpace) its image
// ratio, whether the SDK shows a placeholder of its own during play, and
// whether it has loaded its content.
//
// Every call is recorded in the journal: "InLevelAds.StartSession"
// (settings asset, player id, camera), "InLevelAds.RegisterCamera"
// (camera). The script entry "InLevelAds.StartSession" answers the start:
// nothing queued or a value starts the session, a failure or cancellation
// leaves it unstarted (a later start may succeed). A StartSession once the
// session runs, or a camera registered before it, is recorded and changes
// nothing. The script entry
// "InLevelAds.FillSeconds", taken at the session's start, is how long an
// active ad space takes to load (seconds as text); with nothing queued, or
// a failure, no ad space ever loads. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class PlatformJournal;
class PlatformScript;

// The image ratios an ad space can ask for.
enum class AdImageRatio : std::int32_t { Billboard6x1 = 0, Landscape16x9 = 1, Square1x1 = 2, Portrait9x16 = 3 };

class InLevelAds {
public:
    InLevelAds(PlatformJournal& journal, PlatformScript& script);

    void StartSession(std::string_view settingsAsset, std::string_view playerId, std::string_view camera);
    bool sessionStarted() const { return _sessionStarted; }
    // False (and nothing registered) before the session.
    bool RegisterCamera(std::string_view camera);
    const std::vector<std::string>& registeredCameras() const { return _cameras; }
    std::optional<double> fillSeconds() const { return _fillSeconds; }
    PlatformJournal& journal() const { return *_journal; }
    PlatformScript& script() const { return *_script; }

    // The text the SDK attaches to a ratio ("6:1"), else its name.
    static std::string GetImageRatioDescription(AdImageRatio ratio);

private:
    PlatformJournal* _journal;
    PlatformScript* _script;
    bool _sessionStarted = false;
    std::optional<double> _fillSeconds;
    std::vector<std::string> _cameras;
};

// One ad space as the SDK sees it. Activate starts a fresh load; Advance
// adds real seconds while the space is active, and the space has loaded
// once the session's fill time has passed. A space outside a session never
// loads.
class InLevelAdSpace {
public:
    InLevelAdSpace() = default;
    InLevelAdSpace(AdImageRatio ratio, bool showsOwnPlaceholder)
        : _ratio(ratio), _showsOwnPlaceholder(showsOwnPlaceholder) {}

    AdImageRatio imageRatio() const { return _ratio; }
    bool showsOwnPlaceholder() const { return _showsOwnPlaceholder; }
    bool loaded() const { return _loaded; }

    void Activate() {
        _activeSeconds = 0.0;
        _loaded = false;
    }
    void Advance(const InLevelAds& ads, double realSeconds);

private:
    AdImageRatio _ratio = AdImageRatio::Billboard6x1;
    bool _showsOwnPlaceholder = false;
    bool _loaded = false;
    double _activeSeconds = 0.0;
};

} // namespace Engine
