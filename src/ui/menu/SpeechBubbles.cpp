/*
 * Fills the hint speech bubbles on each show: one fades itself out in a routine, one shows a
 * localized text and one puts a model into a rendered image. Init does the work of a show from the
 * payload, and Hiding clears the image again. The copy constructors take over the designer
 * references, which OnCloned then maps to the copy's own parts.
 */
#include "ui/menu/SpeechBubbles.h"

#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "localization/IStrings.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/core/VerticalLayout.h"
#include "ui/presentation/RenderedImage.h"

#include <algorithm>

namespace Vellgate::UI::Menu {

void NoPayloadSpeechBubble::Reflect(Engine::TypeBuilder<NoPayloadSpeechBubble>& t) {
    t.Name("NoPayloadSpeechBubble").Base<HintSpeechBubble>();
}

// _fade is left out on purpose of the copy: the new bubble has no routine until its own Init
// starts one.
MissingCoinSpeechBubble::MissingCoinSpeechBubble(const MissingCoinSpeechBubble& other)
    : NoPayloadSpeechBubble(other), _showTime(other._showTime), _fadeOutTime(other._fadeOutTime),
      _canvasGroup(other._canvasGroup) {}

// A repeated Init restores full alpha and stops the fade still running, so the show time starts
// over and two routines never write the alpha against each other.
void MissingCoinSpeechBubble::Init() {
    if (_canvasGroup) _canvasGroup->setAlpha(1.0f);
    if (_fade) StopRoutine(_fade);
    _fade = StartRoutine(FadeAway());
}

Engine::Routine MissingCoinSpeechBubble::FadeAway() {
    co_yield Engine::WaitForSeconds(_showTime);
    float t = 0.0f;
    // With a fade time of 2, t = 0.5 gives alpha 0.75. The alpha is written before t grows, so the
    // first pass still writes 1. A fade time of zero or less skips the loop and with it the
    // division.
    while (t < _fadeOutTime) {
        if (_canvasGroup) _canvasGroup->setAlpha(1.0f - t / _fadeOutTime);
        t += Engine::Time::deltaTime();
        co_yield nullptr;
    }
    // The last pass of the loop leaves the alpha a little above 0, so the end value is written
    // outright.
    if (_canvasGroup) _canvasGroup->setAlpha(0.0f);
    Hide();
}

void MissingCoinSpeechBubble::OnCloned(const Engine::CloneMap& map) {
    NoPayloadSpeechBubble::OnCloned(map);
    _canvasGroup = map.Map(_canvasGroup);
}

void MissingCoinSpeechBubble::Reflect(Engine::TypeBuilder<MissingCoinSpeechBubble>& t) {
    t.Name("MissingCoinSpeechBubble")
        .Base<NoPayloadSpeechBubble>()
        .Field("_showTime", &MissingCoinSpeechBubble::_showTime)
        .Field("_fadeOutTime", &MissingCoinSpeechBubble::_fadeOutTime)
        .Field("_canvasGroup", &MissingCoinSpeechBubble::_canvasGroup);
}

TextSpeechBubble::TextSpeechBubble(const TextSpeechBubble& other)
    : HintSpeechBubbleOf(other), _label(other._label), _textLayouter(other._textLayouter),
      _backgroundLayouter(other._backgroundLayouter), _fallbackLocalization(other._fallbackLocalization) {}

void TextSpeechBubble::Init() {
    // The fallback is chosen by an empty key, not by an empty text: a payload key that has no text
    // shows an empty label.
    const Localization::StringIDKey& key = _payload.stringID.key().empty() ? _fallbackLocalization : _payload.stringID;
    if (_label) _label->setText(strings().Get(key).value_or(std::string{}));
    // Aligned only once the new text is set; done earlier, the layout would work from the previous
    // text.
    if (_textLayouter) _textLayouter->Align();
    if (_backgroundLayouter) _backgroundLayouter->Align();
}

void TextSpeechBubble::OnCloned(const Engine::CloneMap& map) {
    HintSpeechBubbleOf::OnCloned(map);
    _label = map.Map(_label);
    _textLayouter = map.Map(_textLayouter);
    _backgroundLayouter = map.Map(_backgroundLayouter);
}

void TextSpeechBubble::Reflect(Engine::TypeBuilder<TextSpeechBubble>& t) {
    t.Name("TextSpeechBubble")
        .Base<HintSpeechBubble>()
        .Field("_label", &TextSpeechBubble::_label)
        .Field("_textLayouter", &TextSpeechBubble::_textLayouter)
        .Field("_backgroundLayouter", &TextSpeechBubble::_backgroundLayouter)
        .Field("_fallbackLocalization", &TextSpeechBubble::_fallbackLocalization);
}

NewIngameSpeechBubble::NewIngameSpeechBubble(const NewIngameSpeechBubble& other)
    : HintSpeechBubbleOf(other), _image(other._image) {}

// Both the setup and its model template must be there; otherwise nothing is added. Hiding clears
// the image, so the next show does not add its model beside the old one.
void NewIngameSpeechBubble::Init() {
    if (_image && _payload.templateTransformSetup && _payload.templateTransformSetup->modelTemplate)
        (void)_image->InstantiateAndAddObject(*_payload.templateTransformSetup);
}

void NewIngameSpeechBubble::Hiding() {
    HintSpeechBubbleOf::Hiding();
    if (_image) _image->Clear();
}

void NewIngameSpeechBubble::OnCloned(const Engine::CloneMap& map) {
    HintSpeechBubbleOf::OnCloned(map);
    _image = map.Map(_image);
}

void NewIngameSpeechBubble::Reflect(Engine::TypeBuilder<NewIngameSpeechBubble>& t) {
    t.Name("NewIngameSpeechBubble").Base<HintSpeechBubble>().Field("_image", &NewIngameSpeechBubble::_image);
}

} // namespace Vellgate::UI::Menu
