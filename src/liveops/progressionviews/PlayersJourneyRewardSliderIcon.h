#pragma once
// One reward's mark on a journey bar: the reward's road-wide number in the
// regular or the special look, or, once reached (or no longer payable), a
// checkmark with the completed inner colour and the special shadow at its
// completed opacity. The next regular reward ahead may show the reward's
// small icon in place of its number.
//
// Missing parts are skipped; nothing here throws.

#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

namespace Engine {
class CloneMap;
class Image;
class Label;
class RectTransform;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class ColorAsset;
class SetGraphicColor;
} // namespace Vellgate::UI::Core

namespace Vellgate::LiveOps::ProgressionViews {

class PlayersJourneyRewardSliderIcon : public Engine::Behaviour {
public:
    PlayersJourneyRewardSliderIcon() = default;
    // A copy (an instantiated template) takes the designer data only.
    PlayersJourneyRewardSliderIcon(const PlayersJourneyRewardSliderIcon& other);

    Engine::RectTransform* _rectTransform = nullptr;
    Engine::SceneObject* _regularIcon = nullptr;
    Engine::SceneObject* _specialIcon = nullptr;
    Engine::Label* _indexTextRegular = nullptr;
    Engine::Label* _indexTextSpecial = nullptr;
    Engine::Image* _overrideIcon = nullptr;
    Engine::Image* _checkmark = nullptr;
    std::vector<UI::Core::SetGraphicColor*> _innerBackgrounds;
    UI::Core::ColorAsset* _innerNormalColor = nullptr;
    UI::Core::ColorAsset* _innerCompletedColor = nullptr;
    UI::Core::SetGraphicColor* _specialRewardShadow = nullptr;
    float _specialRewardShadowNormalAlpha = 0.5f;
    float _specialRewardShadowCompletedAlpha = 0.25f;

    // The look for one reward: special or regular, its number, and the
    // sprite that replaces the number (empty: the number shows).
    void SetLook(bool special, unsigned rewardNumber, const std::string& overrideIcon);
    void SetCompleted(bool completed);
    bool completed() const { return _completed; }
    bool special() const { return _special; }

    Engine::RectTransform* rectTransform();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PlayersJourneyRewardSliderIcon>& t);

private:
    bool _completed = false;
    bool _special = false;
    bool _overridden = false;
};

} // namespace Vellgate::LiveOps::ProgressionViews
