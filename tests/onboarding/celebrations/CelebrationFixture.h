/*
 * Lets a test open the popup with chosen rewards and read back what happened, frame by frame.
 * Kinds carry the flow templates, entries wrap the kinds as loot, and the popup turns the entries
 * into flows whose calls land in the shared journal, while its errors land in a second list. The
 * fixture owns the kinds, which loot is given by raw pointer. Tests move time on by stepping
 * frames, so moments can be compared as frame numbers.
 */
#pragma once
// The celebration popup on the real UI system (instant transitions, a
// tween manager stepped with each frame at 60 Hz), scripted flows that
// write what the popup asks of them to one journal, and reward kinds that
// name them.

#include "../../ui/core/UIFixture.h"
#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitUntil.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "onboarding/AbstractCelebrationFlowBase.h"
#include "onboarding/ICelebrateable.h"
#include "onboarding/celebrations/CelebrationPopup.h"

#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Onboarding::Testing {

using Engine::Color;

// Its Flow runs until its `finish` is set (or for `frames` frames).
class ScriptedFlow : public AbstractCelebrationFlowBase {
public:
    std::string tag;
    bool decline = false;
    bool throwOnInit = false;
    int frames = 30;
    std::vector<std::string>* journal = nullptr;

    // Writes to the journal before it throws, so a refused entry still leaves its init line. The
    // popup logs the exception's message as its error.
    void Init(std::shared_ptr<PresentationObject> payload) override {
        AbstractCelebrationFlowBase::Init(payload);
        Write("init");
        if (throwOnInit) throw Engine::ArgumentError("The entry of " + tag + " is of the wrong type.", "payload");
    }
    void DoStart() override { Write("start"); }
    void DoEnd() override { Write("end"); }
    bool ShouldShow(const PresentationObject&) override { return !decline; }
    // Writes its first line when it begins to run and flowEnd on the resume after the last yield;
    // with frames at 0 both would come in one step.
    Engine::Routine Flow() override {
        Write("flow");
        for (int i = 0; i < frames; ++i)
            co_yield nullptr;
        Write("flowEnd");
    }

private:
    void Write(const std::string& what) {
        if (journal) journal->push_back(what + " " + tag);
    }
};

class CelebratedKind : public Economy::LootParameters, public ICelebrateable {
public:
    // Null stands for a kind that can be celebrated but names no flow, which the popup reports and
    // drops unless a flow is forced.
    AbstractCelebrationFlowBase* kindFlow = nullptr;
    AbstractCelebrationFlowBase* flow() const override { return kindFlow; }
};
// Not ICelebrateable, so without a forced flow the popup drops it.
class PlainKind : public Economy::LootParameters {};

class CelebrationFixture : public UI::Core::Testing::UIFixture {
protected:
    static constexpr float FrameTime = 1.0f / 60.0f;

    CelebrationFixture() {
        Engine::TypeRegistry::Default().Register<CelebratedKind>(
            [](auto& t) { t.Name("CelebratedKind").template Base<Economy::LootParameters>(); });
        Engine::RectTransform& root = Element("CelebrationPopup");
        popup = root.sceneObject()->AddComponent<CelebrationPopup>();
        popup->_flowContainer = &Element("Flows", false, &root);
        Engine::RectTransform& white = Element("WhiteOut", false, &root);
        popup->_whiteOutImage = white.sceneObject()->AddComponent<Engine::Image>();
        // Switched off once the fields are wired; opening the popup is left to the test.
        root.sceneObject()->SetActive(false);
        errorsLogged = Core::Logging::Log::messageLogged().Subscribe(
            [this](Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
                if (level >= Core::Logging::LogLevel::Error && tag == "CelebrationPopup")
                    errors.push_back(std::string(message));
            });
    }

    // A flow template (never awake) with its base colour.
    ScriptedFlow* Flow(const std::string& tag, Color base = Color(1, 1, 1, 1)) {
        Engine::SceneObject* object =
            Engine::SceneManager::active()->CreateTemplate(tag, std::make_unique<Engine::RectTransform>());
        auto* flow = object->AddComponent<ScriptedFlow>();
        flow->tag = tag;
        flow->_baseColor = base;
        flow->journal = &journal;
        return flow;
    }
    // The kind must outlive the loot made from it, hence the list. The move leaves the local
    // pointer empty, so the result is read back from the list, where the last element is the one
    // just pushed.
    CelebratedKind* Kind(const std::string& name, AbstractCelebrationFlowBase* flow) {
        auto kind = std::make_unique<CelebratedKind>();
        kind->setName(name);
        kind->kindFlow = flow;
        kinds.push_back(std::move(kind));
        return static_cast<CelebratedKind*>(kinds.back().get());
    }
    Economy::LootParameters* Plain(const std::string& name) {
        kinds.push_back(std::make_unique<PlainKind>());
        kinds.back()->setName(name);
        return kinds.back().get();
    }
    static std::shared_ptr<PresentationObject> Entry(Economy::LootParameters* kind, int amount = 1) {
        return std::make_shared<PresentationObject>(std::make_shared<const Economy::Loot>(kind, amount));
    }
    // For popups that hold scripted flows: the static_cast does not check the type. An empty slot
    // reads as the text null.
    std::vector<std::string> FlowTags() const {
        std::vector<std::string> tags;
        for (AbstractCelebrationFlowBase* flow : popup->celebrationFlows())
            tags.push_back(flow ? static_cast<ScriptedFlow*>(flow)->tag : "null");
        return tags;
    }

    // One frame: routines, then tweens (the frame's order).
    void Frame() {
        runtime.RunFrame();
        tweens.Update(FrameTime, FrameTime);
        // Counted after the step, so a test that reads it after Frame() gets the number of the
        // frame just run, starting at 1.
        ++frame;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    CelebrationPopup* popup = nullptr;
    std::vector<std::unique_ptr<Economy::LootParameters>> kinds;
    std::vector<std::string> journal;
    std::vector<std::string> errors;
    Engine::Subscription errorsLogged;
    int frame = 0;
};

} // namespace Vellgate::Onboarding::Testing
