/*
 * Acts only in TryPlayVideo, which appends the placement and the callback at the same index and
 * returns without answering. The test then calls a callback from pending as often as it likes,
 * from whichever thread it likes. Everything else is inert: a video is reported as available, and
 * StartVideo and IsVideoAvailableAsync drop their callbacks.
 */
#pragma once
// A rewarded-video system that keeps each request's answer, so the test
// decides when (and how often) it comes: sources holds the placement of
// each request in order, pending its callbacks.

#include "engine/base/Event.h"
#include "shop/IAdSystem.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace EconomyTest {

class HeldAdSystem final : public Vellgate::Shop::IAdSystem {
public:
    void Init(const std::string&, bool, bool, int) override {}
    bool IsVideoAvailable() const override { return true; }
    bool IsVideoPlaying() const override { return false; }
    void IsVideoAvailableAsync(std::function<void(bool)>) override {}
    void StartVideo(std::string_view, std::function<void(bool)>) override {}
    Engine::EventView<const std::string&> videoAvailable() override { return _never.view(); }
    Engine::EventView<const std::string&> videoShown() override { return _never.view(); }
    Engine::EventView<const std::string&> videoHidden() override { return _never.view(); }
    Engine::EventView<const std::string&> videoPlayCompleted() override { return _never.view(); }
    Engine::EventView<const std::string&> videoPlayDismissed() override { return _never.view(); }
    Engine::EventView<const std::string&> videoPlayFailed() override { return _never.view(); }
    Engine::EventView<const std::string&> videoClicked() override { return _never.view(); }
    void CancelAd() override {}
    void TryPlayVideo(std::string_view source, std::function<void(bool)> onFinished) override {
        sources.emplace_back(source);
        pending.push_back(std::move(onFinished));
    }
    std::vector<std::string> sources;
    // Calling an entry does not remove it, so it can be answered twice, or after the service that
    // asked has been destroyed.
    std::vector<std::function<void(bool)>> pending;

private:
    // Nothing raises this event, so one object can serve all seven views.
    Engine::Event<const std::string&> _never;
};

} // namespace EconomyTest
