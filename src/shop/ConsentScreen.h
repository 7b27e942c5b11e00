#pragma once
// The consent screen: toggles for targeted ads and game personalisation.
// Play hands the toggles' values to the age gate, or both true with
// selectAll when no toggle was changed; skip hands (false, false) with
// skipped. Showing it again sets the toggles back (off, unchanged).

#include "ui/core/Screen.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {
class IAgeGate;
}

namespace Vellgate::Shop {

class ConsentScreen : public UI::Core::Screen {
public:
    explicit ConsentScreen(std::shared_ptr<Online::IAgeGate> ageGate);

    void SetTargetedAds(bool value);
    void SetGamePersonalization(bool value);
    bool targetedAds() const { return _targetedAds; }
    bool gamePersonalization() const { return _gamePersonalization; }
    void Play();
    void Skip();

    static void Reflect(Engine::TypeBuilder<ConsentScreen>& t);

protected:
    void Showing() override;

private:
    std::shared_ptr<Online::IAgeGate> _ageGate;
    bool _targetedAds = false;
    bool _gamePersonalization = false;
    bool _changed = false;
};

} // namespace Vellgate::Shop
