/*
 * Answers the settings list by forwarding each request to one of the parts it was given. A part
 * may be null: its switches then read as false and its actions do nothing. The page methods pick
 * an address from the online settings and pass it to OpenPage, which alone decides whether it is
 * opened.
 */
#include "app/device/SettingsServices.h"

#include "app/audio/IAudioSystem.h"
#include "app/device/IQualityPerformanceService.h"
#include "app/device/QualityService.h"
#include "engine/loop/Console.h"
#include "engine/platform/UrlOpener.h"
#include "engine/reflect/TypeBuilder.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"
#include "persistence/save/ChangeablePreferencesSaveData.h"
#include "persistence/save/ISaveGame.h"

namespace Vellgate::App::Device {

bool SettingsServices::soundEffects() const { return _parts.save && _parts.save->preferences().soundEffects(); }

// The state is read from the save but changed through the audio system, so without an audio part
// the toggle has no effect even when a save is present.
void SettingsServices::ToggleSoundEffects() {
    if (_parts.audio) _parts.audio->ToggleSoundEffects();
}

bool SettingsServices::music() const { return _parts.save && _parts.save->preferences().music(); }

void SettingsServices::ToggleMusic() {
    if (_parts.audio) _parts.audio->ToggleMusic();
}

bool SettingsServices::highQualityGraphics() const { return _parts.quality && _parts.quality->highQualityGraphics(); }

void SettingsServices::setHighQualityGraphics(bool value) {
    if (_parts.quality) _parts.quality->setHighQualityGraphics(value);
}

bool SettingsServices::highFrameRate() const { return _parts.quality && _parts.quality->highFrameRate(); }

void SettingsServices::setHighFrameRate(bool value) {
    if (_parts.quality) _parts.quality->setHighFrameRate(value);
}

void SettingsServices::QuitBenchmark() {
    if (_parts.benchmark) _parts.benchmark->QuitBenchmark();
}

bool SettingsServices::OpenSupportPage() {
    // The conditional yields a temporary optional, which the const reference keeps alive to the
    // end of the method. Missing settings or missing addresses end up as an empty string, which
    // OpenPage refuses and logs.
    const auto& urls = _parts.onlineSettings ? _parts.onlineSettings->data().supportUrls : std::nullopt;
    return OpenPage("support", urls ? urls->supportUrl : std::string());
}

bool SettingsServices::OpenPrivacyPage() {
    const auto& urls = _parts.onlineSettings ? _parts.onlineSettings->data().supportUrls : std::nullopt;
    return OpenPage("privacy", urls ? urls->privacyUrl : std::string());
}

bool SettingsServices::promoCodesAllowed() const {
    // Promo codes count as forbidden until settings that allow them are there.
    const auto& codes = _parts.onlineSettings ? _parts.onlineSettings->data().promoCodeSettings : std::nullopt;
    return codes && codes->promoCodesAllowed;
}

bool SettingsServices::OpenPromoCodeHelpPage() {
    const auto& codes = _parts.onlineSettings ? _parts.onlineSettings->data().promoCodeSettings : std::nullopt;
    return OpenPage("code help", codes ? codes->promoCodeHelpUrl : std::string());
}

// A missing opener is reported with the same error as a refused address. Otherwise the result is
// whatever the opener returns.
bool SettingsServices::OpenPage(const std::string& what, const std::string& url) {
    if (!_parts.urlOpener || !Engine::UrlOpener::IsAllowed(url)) {
        Engine::Console::LogError("[Settings] Refused to open " + what + " page: '" + url + "'");
        return false;
    }
    return _parts.urlOpener->OpenUrl(url);
}

void SettingsServices::Reflect(Engine::TypeBuilder<SettingsServices>& t) {
    t.Name("SettingsServices").Implements<Debug::ISettingsServices>();
}

} // namespace Vellgate::App::Device
