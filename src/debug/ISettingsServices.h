#pragma once
// What the settings list asks of the application: the four switches (sound
// effects and music as the audio system toggles them in the save's
// preferences; high-quality graphics and high frame rate as the quality
// service stores and applies them), the support and privacy pages of the
// downloaded settings (opened in the browser, an address that is empty or
// not http(s) refused with an error log), whether the downloaded settings
// allow codes (the support popup then stands in for the support page) and
// their code help page, the quality benchmark, and the product facts of the
// footer. Answered by the application.

#include <string>

namespace Vellgate::Debug {

class ISettingsServices {
public:
    virtual ~ISettingsServices() = default;

    virtual bool soundEffects() const = 0;
    virtual void ToggleSoundEffects() = 0;
    virtual bool music() const = 0;
    virtual void ToggleMusic() = 0;
    virtual bool highQualityGraphics() const = 0;
    virtual void setHighQualityGraphics(bool value) = 0;
    virtual bool highFrameRate() const = 0;
    virtual void setHighFrameRate(bool value) = 0;

    // Whether the page was handed to the browser.
    virtual bool OpenSupportPage() = 0;
    virtual bool OpenPrivacyPage() = 0;
    virtual bool promoCodesAllowed() const = 0;
    virtual bool OpenPromoCodeHelpPage() = 0;
    // Any other external address (the store's), refused and logged as
    // "<what> page" when empty or not http(s).
    virtual bool OpenPage(const std::string& what, const std::string& url) = 0;
    // Abandons an automatic quality benchmark that is running.
    virtual void QuitBenchmark() = 0;

    virtual std::string productName() const = 0;
    virtual std::string version() const = 0;
    // Empty for a build without a flavour.
    virtual std::string buildFlavor() const = 0;
};

} // namespace Vellgate::Debug
