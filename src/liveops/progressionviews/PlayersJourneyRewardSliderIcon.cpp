/*
 * Draws one reward mark on a journey bar by switching its parts on and off and recolouring them.
 * SetLook chooses the regular or special look and stores whether a sprite replaces the number;
 * SetCompleted then reads that flag to decide between number, sprite and checkmark. Call them in
 * that order, since SetLook leaves the number labels' visibility untouched.
 */
#include "liveops/progressionviews/PlayersJourneyRewardSliderIcon.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/SetGraphicColor.h"

#include <string>

namespace Vellgate::LiveOps::ProgressionViews {

namespace {
void Show(Engine::SceneObject* object, bool show) {
    if (object) object->SetActive(show);
}
// Switches the whole scene object that carries the part, so whatever else sits on that object goes
// with it.
void Show(Engine::Component* part, bool show) {
    if (part) part->sceneObject()->SetActive(show);
}
} // namespace

// The pointers still name the source's parts here; OnCloned passes them through the clone map. The
// three state flags are left out and start false.
PlayersJourneyRewardSliderIcon::PlayersJourneyRewardSliderIcon(const PlayersJourneyRewardSliderIcon& other)
    : Engine::Behaviour(other), _rectTransform(other._rectTransform), _regularIcon(other._regularIcon),
      _specialIcon(other._specialIcon), _indexTextRegular(other._indexTextRegular),
      _indexTextSpecial(other._indexTextSpecial), _overrideIcon(other._overrideIcon), _checkmark(other._checkmark),
      _innerBackgrounds(other._innerBackgrounds), _innerNormalColor(other._innerNormalColor),
      _innerCompletedColor(other._innerCompletedColor), _specialRewardShadow(other._specialRewardShadow),
      _specialRewardShadowNormalAlpha(other._specialRewardShadowNormalAlpha),
      _specialRewardShadowCompletedAlpha(other._specialRewardShadowCompletedAlpha) {}

Engine::RectTransform* PlayersJourneyRewardSliderIcon::rectTransform() {
    return _rectTransform ? _rectTransform : Engine::RectTransform::Of(sceneObject());
}

// For regular reward 7 with a sprite name given, _overridden becomes true and the sprite shows;
// SetCompleted(false) afterwards hides the 7.
void PlayersJourneyRewardSliderIcon::SetLook(bool special, unsigned rewardNumber, const std::string& overrideIcon) {
    _special = special;
    // A special reward keeps its number even when a sprite is passed in.
    _overridden = !special && !overrideIcon.empty();
    Show(_regularIcon, !special);
    Show(_specialIcon, special);
    const std::string number = std::to_string(rewardNumber);
    if (_indexTextRegular) _indexTextRegular->setText(number);
    if (_indexTextSpecial) _indexTextSpecial->setText(number);
    if (_overrideIcon) {
        if (_overridden) _overrideIcon->setSprite(overrideIcon);
        // _completed is the state from the last SetCompleted call, so a mark already completed
        // doesn't bring the sprite up beside its checkmark.
        Show(_overrideIcon, _overridden && !_completed);
    }
}

void PlayersJourneyRewardSliderIcon::SetCompleted(bool completed) {
    _completed = completed;
    Show(_indexTextRegular, !completed && !_overridden);
    // No test of _overridden is needed, because SetLook clears it for special rewards.
    Show(_indexTextSpecial, !completed);
    Show(_overrideIcon, !completed && _overridden);
    Show(_checkmark, completed);
    // The present opacity is handed back so that only the colour changes.
    for (UI::Core::SetGraphicColor* inner : _innerBackgrounds)
        if (inner) inner->Set(completed ? _innerCompletedColor : _innerNormalColor, inner->opacity());
    // Here the colour is kept and only the opacity moves, by default from 0.5 to 0.25 on
    // completion.
    if (_specialRewardShadow)
        _specialRewardShadow->Set(_specialRewardShadow->color(),
                                  completed ? _specialRewardShadowCompletedAlpha : _specialRewardShadowNormalAlpha);
}

void PlayersJourneyRewardSliderIcon::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _rectTransform = map.Map(_rectTransform);
    _regularIcon = map.Map(_regularIcon);
    _specialIcon = map.Map(_specialIcon);
    _indexTextRegular = map.Map(_indexTextRegular);
    _indexTextSpecial = map.Map(_indexTextSpecial);
    _overrideIcon = map.Map(_overrideIcon);
    _checkmark = map.Map(_checkmark);
    // Taken by reference so that the mapped pointer replaces the one in the vector.
    for (auto*& inner : _innerBackgrounds)
        inner = map.Map(inner);
    _specialRewardShadow = map.Map(_specialRewardShadow);
}

// The completed, special and overridden flags aren't listed, as SetLook and SetCompleted set them
// at run time.
void PlayersJourneyRewardSliderIcon::Reflect(Engine::TypeBuilder<PlayersJourneyRewardSliderIcon>& t) {
    using C = PlayersJourneyRewardSliderIcon;
    t.Name("PlayersJourneyRewardSliderIcon")
        .Base<Engine::Behaviour>()
        .Field("_rectTransform", &C::_rectTransform)
        .Field("_regularIcon", &C::_regularIcon)
        .Field("_specialIcon", &C::_specialIcon)
        .Field("_indexTextRegular", &C::_indexTextRegular)
        .Field("_indexTextSpecial", &C::_indexTextSpecial)
        .Field("_overrideIcon", &C::_overrideIcon)
        .Field("_checkmark", &C::_checkmark)
        .Field("_innerBackgrounds", &C::_innerBackgrounds)
        .Field("_innerNormalColor", &C::_innerNormalColor)
        .Field("_innerCompletedColor", &C::_innerCompletedColor)
        .Field("_specialRewardShadow", &C::_specialRewardShadow)
        .Field("_specialRewardShadowNormalAlpha", &C::_specialRewardShadowNormalAlpha)
        .Field("_specialRewardShadowCompletedAlpha", &C::_specialRewardShadowCompletedAlpha);
}

} // namespace Vellgate::LiveOps::ProgressionViews
