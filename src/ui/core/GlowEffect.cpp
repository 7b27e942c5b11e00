/*
 * Drives a glow with one endless tween whose value, running 0 to 1 and back, sets a canvas group's
 * alpha and scales two frames' corner offsets. StartGlow builds the tween on first use and
 * afterwards only replays it. The tween's callback works on handles and copied offsets, not on the
 * component, which keeps the tween and kills it when destroyed.
 */
#include "ui/core/GlowEffect.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <array>

namespace Vellgate::UI::Core {

void GlowEffect::StartGlow() {
    if (_glowCanvas) _glowCanvas->setEnabled(true);
    // Without an active tween manager Build leaves this null, so the next StartGlow tries again.
    if (!_glowSequence) {
        Build();
        return;
    }
    // A pulse that is already playing is left alone, so repeated calls don't throw the glow back
    // to zero.
    if (!_glowSequence->isPlaying()) {
        _glowSequence->Rewind();
        _glowSequence->Play();
    }
}

void GlowEffect::StopGlow() {
    if (_glowCanvas) _glowCanvas->setEnabled(false);
    if (_glowSequence) _glowSequence->Pause();
}

// The offsets must be read before apply first runs, since it collapses them to zero. A second
// build in mid-pulse would take the shrunken corners for the full size.
void GlowEffect::Build() {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) return;
    // The frames' end offsets are read now and kept: the pulse runs each
    // frame's corners from its anchors (0, 0) out to them.
    struct Frame {
        Engine::Handle<Engine::RectTransform> rect;
        Engine::Vector2 max{0.0f}, min{0.0f};
    };
    std::array<Frame, 2> frames{};
    Engine::RectTransform* rects[2] = {_firstGlowRectTransform, _secondGlowRectTransform};
    for (int i = 0; i < 2; ++i) {
        if (!rects[i]) continue;
        frames[i].rect = rects[i];
        frames[i].max = rects[i]->offsetMax();
        frames[i].min = rects[i]->offsetMin();
    }
    Engine::Handle<Engine::CanvasGroup> group = _glowCanvasGroup;
    auto apply = [group, frames](float v) {
        if (Engine::CanvasGroup* g = group.get()) g->setAlpha(v);
        for (const Frame& f : frames) {
            Engine::RectTransform* r = f.rect.get();
            if (!r) continue;
            // An end offset of (20, 10) at v 0.5 gives (10, 5).
            r->setOffsetMax(f.max * v);
            r->setOffsetMin(f.min * v);
        }
    };
    apply(0.0f);
    // Alpha and the four offsets share one duration and ease, so one value
    // drives them all and the library plays it back and forth without end.
    _glowSequence = tweens->To<float>([] { return 0.0f; }, apply, 1.0f, _glowDuration);
    _glowSequence->SetEase(_glowEase).SetLoops(-1, Engine::LoopType::Yoyo).SetTarget(this);
}

void GlowEffect::OnDestroy() {
    if (_glowSequence) _glowSequence->Kill();
    _glowSequence = nullptr;
}

std::unique_ptr<Engine::Component> GlowEffect::Clone() const {
    auto copy = std::unique_ptr<GlowEffect>(new GlowEffect(*this));
    // The copied pointer shares the original's tween. If it were kept, the copy's OnDestroy would
    // kill the original's pulse.
    copy->_glowSequence = nullptr;
    return copy;
}

void GlowEffect::Reflect(Engine::TypeBuilder<GlowEffect>& t) {
    t.Name("GlowEffect")
        .Base<Engine::Behaviour>()
        .Field("_firstGlowRectTransform", &GlowEffect::_firstGlowRectTransform)
        .Field("_secondGlowRectTransform", &GlowEffect::_secondGlowRectTransform)
        .Field("_glowCanvas", &GlowEffect::_glowCanvas)
        .Field("_glowCanvasGroup", &GlowEffect::_glowCanvasGroup)
        .Field("_glowEase", &GlowEffect::_glowEase)
        .Field("_glowDuration", &GlowEffect::_glowDuration);
}

} // namespace Vellgate::UI::Core
