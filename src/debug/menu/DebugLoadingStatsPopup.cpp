/*
 * Fetches the formatted log on demand, for the label on showing and afresh for the clipboard on
 * copying; a missing log function gives empty text.
 */
#include "debug/menu/DebugLoadingStatsPopup.h"

#include "core/app/IDeviceUtility.h"

namespace Vellgate::Debug {

DebugLoadingStatsPopup::DebugLoadingStatsPopup(std::function<std::string()> formattedLog,
                                               std::function<Core::App::IDeviceUtility*()> deviceUtility)
    : _loadingStats(std::move(formattedLog)), _deviceUtilityProvider(std::move(deviceUtility)) {}

void DebugLoadingStatsPopup::OnLoaded() {
    if (!_deviceUtility && _deviceUtilityProvider) _deviceUtility = _deviceUtilityProvider();
}

void DebugLoadingStatsPopup::OnShowed() { _text = _loadingStats ? _loadingStats() : std::string(); }

void DebugLoadingStatsPopup::CopyToClipboard() {
    // Retries the provider, so a device utility that was still null at loading can be picked up
    // now.
    OnLoaded();
    if (_deviceUtility) _deviceUtility->SetDeviceClipBoard(_loadingStats ? _loadingStats() : std::string());
}

} // namespace Vellgate::Debug
