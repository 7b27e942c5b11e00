#pragma once
// The settings list's side of the application: sound effects and music as
// the save's preferences hold them and the audio system toggles them, the
// two graphics options of the quality service, the quality benchmark, and
// the support, privacy and code help pages of the downloaded settings (and
// the store's address for the update notice), opened through the URL
// opener. An address that is empty or not an absolute http(s) one
// is refused with the error "[Settings] Refused to open <what> page:
// '<address>'" and nothing is opened. The footer names the product, the
// version the client announces and the build's flavour.

#include "debug/ISettingsServices.h"

#include <memory>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
class UrlOpener;
} // namespace Engine

namespace Vellgate::App::Audio {
class IAudioSystem;
}

namespace Vellgate::Online {
template <class T>
class IOnlineSettings;
struct SettingsData;
} // namespace Vellgate::Online

namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::App::Device {

class IQualityPerformanceService;
class QualityService;

class SettingsServices final : public Debug::ISettingsServices {
public:
    static constexpr const char* ProductName = "Vellgate";

    struct Parts {
        std::shared_ptr<Persistence::Save::ISaveGame> save;
        std::shared_ptr<Audio::IAudioSystem> audio;
        std::shared_ptr<QualityService> quality;
        std::shared_ptr<IQualityPerformanceService> benchmark;
        std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> onlineSettings;
        std::shared_ptr<Engine::UrlOpener> urlOpener;
        std::string version;
        std::string buildFlavor;
    };

    explicit SettingsServices(Parts parts) : _parts(std::move(parts)) {}

    bool soundEffects() const override;
    void ToggleSoundEffects() override;
    bool music() const override;
    void ToggleMusic() override;
    bool highQualityGraphics() const override;
    void setHighQualityGraphics(bool value) override;
    bool highFrameRate() const override;
    void setHighFrameRate(bool value) override;
    bool OpenSupportPage() override;
    bool OpenPrivacyPage() override;
    bool promoCodesAllowed() const override;
    bool OpenPromoCodeHelpPage() override;
    bool OpenPage(const std::string& what, const std::string& url) override;
    void QuitBenchmark() override;
    std::string productName() const override { return ProductName; }
    std::string version() const override { return _parts.version; }
    std::string buildFlavor() const override { return _parts.buildFlavor; }

    static void Reflect(Engine::TypeBuilder<SettingsServices>& t);

private:
    Parts _parts;
};

} // namespace Vellgate::App::Device
