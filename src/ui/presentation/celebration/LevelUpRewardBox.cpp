/*
 * Drives the look of one level reward box by its state and by an overlay material. ChangeState
 * starts the scale, fade and flash tweens for a new state; the first OnEnable calls it with the
 * designer's start state. SetMaterial must come before the colour methods and before any flash,
 * since these work on the material instance it creates and do nothing without one. The text
 * colours saved on its first call are the base for later tinting. Most motion runs through
 * Progress or CelebrationTweens, which both jump to the end when no tween manager is active.
 */
#include "ui/presentation/celebration/LevelUpRewardBox.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "ui/presentation/celebration/CelebrationTweens.h"

namespace Vellgate::UI::Presentation {

namespace {

// The property id is looked up by name once and then reused, as in the two functions below.
int OverlayColorId() {
    static const int id = Engine::Shader::PropertyToID(LevelUpRewardBox::OverlayColorProperty);
    return id;
}
int OutlineColorId() {
    static const int id = Engine::Shader::PropertyToID(Engine::Label::OutlineColorProperty);
    return id;
}
int UnderlayColorId() {
    static const int id = Engine::Shader::PropertyToID(Engine::Label::UnderlayColorProperty);
    return id;
}

Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// A 0..1 progress over duration, after delay, handed to apply each step;
// it dies with the linked object. Without a tween manager the end is
// applied at once.
std::shared_ptr<Engine::Tween> Progress(Engine::Object* link, float duration, float delay,
                                        std::function<void(float)> apply) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    // Delay and duration are tested together: a zero duration with a delay of 0.2 s still needs a
    // tween, because its end must not be applied early.
    if (!tweens || duration + delay <= 0.0f) {
        apply(1.0f);
        return nullptr;
    }
    auto progress = std::make_shared<float>(0.0f);
    auto tween = tweens->To<float>([progress] { return *progress; },
                                   [progress, apply = std::move(apply)](float p) {
                                       *progress = p;
                                       apply(p);
                                   },
                                   1.0f, duration);
    // The link matters for memory as well as looks: callers capture raw pointers in apply, and
    // these must not be used after the linked object is gone.
    tween->SetDelay(delay).SetLink(link).SetTarget(link);
    return tween;
}

void Show(Engine::Graphic* graphic, bool shown) {
    if (graphic) graphic->sceneObject()->SetActive(shown);
}

void FadeTo(Engine::CanvasGroup* group, float alpha, float duration) {
    if (group) CelebrationTweens::Fade(*group, alpha, duration);
}

using TextColors = LevelUpRewardBox::TextColors;

// The face colour sits on the label, while outline and underlay are properties of its material.
// WriteColors puts them back in the same places.
TextColors ReadColors(Engine::Label& label) {
    return {label.color(), label.material().GetColor(OutlineColorId()), label.material().GetColor(UnderlayColorId())};
}

void WriteColors(Engine::Label& label, const TextColors& colors) {
    label.setColor(colors.face);
    label.material().SetColor(OutlineColorId(), colors.outline);
    label.material().SetColor(UnderlayColorId(), colors.underlay);
}

} // namespace

// The current state, the activation flag, the overlay material instance and the saved text colours
// are not copied, so a copy does not take over what the original has been through.
LevelUpRewardBox::LevelUpRewardBox(const LevelUpRewardBox& other)
    : RewardBox(other), _glowCanvasGroup(other._glowCanvasGroup), _starsGroup(other._starsGroup),
      _raysGroup(other._raysGroup), _levelRewardFooter(other._levelRewardFooter), _levelFooter(other._levelFooter),
      _colorOverlay(other._colorOverlay), _colorOverlayText(other._colorOverlayText), _checkmark(other._checkmark),
      _lock(other._lock), _startState(other._startState), _currentRewardLabel(other._currentRewardLabel),
      _rewardLabel(other._rewardLabel), _duration(other._duration) {}

// Clear until SetMaterial has made an instance.
Engine::Color LevelUpRewardBox::overlayColor() const {
    return _colorOverlayMaterialInstance ? _colorOverlayMaterialInstance->GetColor(OverlayColorId())
                                         : Engine::Color::Clear;
}

void LevelUpRewardBox::OnEnable() {
    RewardBox::OnEnable();
    // The start state is applied on the first enable only; hiding and showing the box later keeps
    // the state it has reached.
    if (_activatedOnce) return;
    _activatedOnce = true;
    ChangeState(_startState);
}

void LevelUpRewardBox::ChangeState(LevelRewardState newState) {
    // None is refused, so it cannot become the state here. Repeating the current state does
    // nothing either, which keeps the flash from playing twice.
    if (newState == _state || newState == LevelRewardState::None) return;
    _state = newState;
    const bool unlocked = newState == LevelRewardState::Unlocked;
    const float boxScale = unlocked ? UnlockedScale : 1.0f;
    CelebrationTweens::Scale(*transform(), Engine::Vector3(boxScale), _duration);
    if (_levelRewardFooter) {
        Engine::Transform& footer = *_levelRewardFooter->transform();
        // Only x gets a new target; y and z keep the scale they have at this moment.
        Engine::Vector3 scale = footer.localScale();
        scale.x = unlocked ? 1.0f : FooterLockedScaleX;
        CelebrationTweens::Scale(footer, scale, _duration);
    }
    if (newState == LevelRewardState::Done) {
        Show(_checkmark, true);
        Show(_lock, false);
    } else if (newState == LevelRewardState::Locked) {
        Show(_lock, true);
        Show(_checkmark, false);
    }
    const float decoration = unlocked ? 1.0f : 0.0f;
    FadeTo(_glowCanvasGroup, decoration, _duration);
    FadeTo(_starsGroup, decoration, _duration);
    FadeTo(_raysGroup, decoration, _duration);
    // The two footers cross-fade: when unlocked, the reward footer goes to 1 and the level footer
    // to 0, and the other way round in the other states.
    FadeTo(_levelRewardFooter, unlocked ? 1.0f : 0.0f, _duration);
    FadeTo(_levelFooter, unlocked ? 0.0f : 1.0f, _duration);
    if (unlocked) Flash();
}

// Works on a copy, so tinting this box leaves the caller's material alone. The overlay graphics
// share that one instance, and a single SetColor recolours them all.
void LevelUpRewardBox::SetMaterial(const Engine::Material& material) {
    _colorOverlayMaterialInstance = std::make_shared<Engine::Material>(material);
    for (Engine::Graphic* graphic : _colorOverlay) {
        // A graphic that is neither an image nor a label keeps its material, and a null entry
        // fails both casts and is skipped.
        if (auto* image = dynamic_cast<Engine::Image*>(graphic)) image->setMaterial(_colorOverlayMaterialInstance);
        else if (auto* label = dynamic_cast<Engine::Label*>(graphic)) label->setMaterial(_colorOverlayMaterialInstance);
    }
    // The defaults are read only while none are saved. Reading them on a later call could pick up
    // colours already tinted by SetTextColors.
    if (_defaultTextColors.empty()) {
        for (Engine::Label* label : _colorOverlayText) {
            // A null label still gets an entry, so that index i means the same label in both
            // lists.
            _defaultTextColors.push_back(label ? ReadColors(*label) : TextColors{});
        }
        return;
    }
    SetMaterialColorWithAlpha(Engine::Color::Clear, 0.0f);
}

// The overlay ignores the alpha of the given colour and uses ColorOverlayOpacity, while the texts
// go halfway from their defaults to the colour.
void LevelUpRewardBox::SetMaterialColor(Engine::Color color) {
    if (!_colorOverlayMaterialInstance) return;
    SetOverlayColor(WithAlpha(color, ColorOverlayOpacity));
    SetTextColors(color, 0.5f);
}

// Here alpha has two uses: the overlay's opacity and how far the texts move towards the colour,
// with 0 leaving their red, green and blue at the defaults.
void LevelUpRewardBox::SetMaterialColorWithAlpha(Engine::Color color, float alpha) {
    if (!_colorOverlayMaterialInstance) return;
    SetOverlayColor(WithAlpha(color, alpha));
    SetTextColors(color, alpha);
}

// Does not check the instance itself; both callers have done so.
void LevelUpRewardBox::SetOverlayColor(Engine::Color color) {
    _colorOverlayMaterialInstance->SetColor(OverlayColorId(), color);
}

void LevelUpRewardBox::SetTextColors(Engine::Color color, float blend) {
    // The saved list is empty until SetMaterial has run and could differ in length, so the shorter
    // one sets the bound.
    const std::size_t count = std::min(_colorOverlayText.size(), _defaultTextColors.size());
    for (std::size_t i = 0; i < count; ++i) {
        Engine::Label* label = _colorOverlayText[i];
        if (!label) continue;
        // Blending starts from the saved defaults and not from the present colours, so repeated
        // calls do not add up. A default red of 0.2 blended by 0.5 towards 1.0 gives 0.6 each
        // time. The alpha is taken from the given colour, not blended.
        const TextColors& from = _defaultTextColors[i];
        WriteColors(*label, {WithAlpha(Engine::Lerp(from.face, color, blend), color.a),
                             WithAlpha(Engine::Lerp(from.outline, color, blend), color.a),
                             WithAlpha(Engine::Lerp(from.underlay, color, blend), color.a)});
    }
}

// Goes to white in half the duration, holds for FlashHold and returns in the other half. With
// _duration 0.4 the overlay is white at 0.2 s and clear again at 0.4 s + FlashHold.
void LevelUpRewardBox::Flash() {
    if (!_colorOverlayMaterialInstance) return;
    const float half = _duration / 2.0f;
    // The callbacks share ownership of this instance, so it stays valid for them even if
    // SetMaterial replaces the member during the flash.
    std::shared_ptr<Engine::Material> material = _colorOverlayMaterialInstance;
    Progress(sceneObject(), half, 0.0f, [material](float p) {
        material->SetColor(OverlayColorId(), Engine::Lerp(Engine::Color::Clear, Engine::Color::White, p));
    });
    // Must be started after the rise: without a tween manager both apply their end at once, and
    // the later one leaves the overlay clear.
    Progress(sceneObject(), half, half + FlashHold, [material](float p) {
        material->SetColor(OverlayColorId(), Engine::Lerp(Engine::Color::White, Engine::Color::Clear, p));
    });
    if (!_descriptionText) return;
    Engine::Label* label = _descriptionText;
    // Read before either tween starts, so the way back ends at the colours the label had before
    // the flash.
    const TextColors before = ReadColors(*label);
    const TextColors white{Engine::Color::White, Engine::Color::White, Engine::Color::White};
    auto blend = [label](const TextColors& from, const TextColors& to) {
        return [label, from, to](float p) {
            WriteColors(*label, {Engine::Lerp(from.face, to.face, p), Engine::Lerp(from.outline, to.outline, p),
                                 Engine::Lerp(from.underlay, to.underlay, p)});
        };
    };
    // Linked to the label and not to the box, because these callbacks hold the raw label pointer.
    Progress(label, half, 0.0f, blend(before, white));
    Progress(label, half, half + FlashHold, blend(white, before));
}

void LevelUpRewardBox::SetPosition(Engine::Vector3 position) { transform()->setPosition(position); }

// Returns the tween so the caller can wait for it, or null when the box was put in place at once.
std::shared_ptr<Engine::Tween> LevelUpRewardBox::DoMove(Engine::Vector3 position) {
    Engine::Transform* moved = transform();
    auto from = std::make_shared<std::optional<Engine::Vector3>>();
    return Progress(sceneObject(), _duration, 0.0f, [moved, from, position](float p) {
        // The start is read on the first step, not when the tween is made. From x 10 to 30,
        // progress 0.25 gives 10 + 20 * 0.25 = 15.
        if (!*from) *from = moved->position();
        moved->setPosition(**from + (position - **from) * p);
    });
}

void LevelUpRewardBox::SetRewardLabel(const std::string& text) {
    if (_currentRewardLabel) _currentRewardLabel->setText(text);
}

void LevelUpRewardBox::SetLabel(const std::string& text) {
    if (_rewardLabel) _rewardLabel->setText(text);
}

// Passes on the same instance the overlay graphics use, and does nothing before SetMaterial has
// made one.
void LevelUpRewardBox::SetMaterialOnUITemplate() {
    if (_colorOverlayMaterialInstance) RewardBox::SetMaterialOnUITemplate(_colorOverlayMaterialInstance);
}

// The clone's pointers still name the original's parts until OnCloned maps them.
std::unique_ptr<Engine::Component> LevelUpRewardBox::Clone() const {
    return std::unique_ptr<Engine::Component>(new LevelUpRewardBox(*this));
}

void LevelUpRewardBox::OnCloned(const Engine::CloneMap& map) {
    RewardBox::OnCloned(map);
    _glowCanvasGroup = map.Map(_glowCanvasGroup);
    _starsGroup = map.Map(_starsGroup);
    _raysGroup = map.Map(_raysGroup);
    _levelRewardFooter = map.Map(_levelRewardFooter);
    _levelFooter = map.Map(_levelFooter);
    // The loops take each pointer by reference; by value, the mapped result would be lost.
    for (Engine::Graphic*& graphic : _colorOverlay)
        graphic = map.Map(graphic);
    for (Engine::Label*& label : _colorOverlayText)
        label = map.Map(label);
    _checkmark = map.Map(_checkmark);
    _lock = map.Map(_lock);
    _currentRewardLabel = map.Map(_currentRewardLabel);
    _rewardLabel = map.Map(_rewardLabel);
}

// Registers the designer fields only; the state, the material instance and the saved colours are
// run-time data and stay out.
void LevelUpRewardBox::Reflect(Engine::TypeBuilder<LevelUpRewardBox>& t) {
    using B = LevelUpRewardBox;
    t.Name("LevelUpRewardBox")
        .Base<RewardBox>()
        .Field("_glowCanvasGroup", &B::_glowCanvasGroup)
        .Field("_starsGroup", &B::_starsGroup)
        .Field("_raysGroup", &B::_raysGroup)
        .Field("_levelRewardFooter", &B::_levelRewardFooter)
        .Field("_levelFooter", &B::_levelFooter)
        .Field("_colorOverlay", &B::_colorOverlay)
        .Field("_colorOverlayText", &B::_colorOverlayText)
        .Field("_checkmark", &B::_checkmark)
        .Field("_lock", &B::_lock)
        .Field("_startState", &B::_startState)
        .Field("_currentRewardLabel", &B::_currentRewardLabel)
        .Field("_rewardLabel", &B::_rewardLabel)
        .Field("_duration", &B::_duration);
}

} // namespace Vellgate::UI::Presentation
