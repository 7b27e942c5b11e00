#pragma once
// The tests' rewarded videos: every play is held, with its placement, until
// the test answers it (Answer, or the kept answer function itself, as often
// and as late as the test likes); available answers the availability
// questions.
#include "shop/IAdSystem.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::Tests {

class HeldVideos final : public Shop::IAdSystem {
public:
    bool available = true;
    std::vector<std::string> placements;
    std::vector<std::function<void(bool)>> answers;

    void Init(const std::string&, bool, bool, int) override {}
    bool IsVideoAvailable() const override { return available; }
    bool IsVideoPlaying() const override { return false; }
    void IsVideoAvailableAsync(std::function<void(bool)> onResponse) override {
        if (onResponse) onResponse(available);
    }
    void TryPlayVideo(std::string_view source, std::function<void(bool)> onFinished) override {
        placements.emplace_back(source);
        answers.push_back(std::move(onFinished));
    }
    void StartVideo(std::string_view source, std::function<void(bool)> onFinished) override {
        TryPlayVideo(source, std::move(onFinished));
    }
    Engine::EventView<const std::string&> videoAvailable() override { return _event.view(); }
    Engine::EventView<const std::string&> videoShown() override { return _event.view(); }
    Engine::EventView<const std::string&> videoHidden() override { return _event.view(); }
    Engine::EventView<const std::string&> videoPlayCompleted() override { return _event.view(); }
    Engine::EventView<const std::string&> videoPlayDismissed() override { return _event.view(); }
    Engine::EventView<const std::string&> videoPlayFailed() override { return _event.view(); }
    Engine::EventView<const std::string&> videoClicked() override { return _event.view(); }
    void CancelAd() override {}
    void Answer(std::size_t request, bool watched) { answers.at(request)(watched); }

private:
    Engine::Event<const std::string&> _event;
};

} // namespace Vellgate::Tests
