#pragma once
// The start-up timing report as a model: showing puts the loading
// statistics' formatted log in the label, CopyToClipboard puts the same
// text on the device clipboard. The formatted log comes from a function
// (the composition root hands in the loading statistics' GetFormattedLog).
// Also the three debug popups with no behaviour of their own.
// Development builds only.

#include <functional>
#include <string>

namespace Vellgate::Core::App {
class IDeviceUtility;
}

namespace Vellgate::Debug {

class DebugLoadingStatsPopup {
public:
    DebugLoadingStatsPopup(std::function<std::string()> formattedLog,
                           std::function<Core::App::IDeviceUtility*()> deviceUtility);

    void OnLoaded();
    void OnShowed();
    void CopyToClipboard();

    const std::string& text() const { return _text; }

private:
    std::string _text;
    std::function<std::string()> _loadingStats;
    std::function<Core::App::IDeviceUtility*()> _deviceUtilityProvider;
    Core::App::IDeviceUtility* _deviceUtility = nullptr;
};

class DebugLevelGenerationDataPopup {};
class DebugBonusEffectsPopup {};
class DebugSaveGamePopup {};

} // namespace Vellgate::Debug
