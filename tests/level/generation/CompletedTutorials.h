/*
 * Code under test reaches this object through a factory registered with TutorialDataExtensions,
 * while the test reads or fills the same public key set directly.
 */
#pragma once
// A completed-tutorial set held in memory, installed as the process-wide
// store while it lives.

#include "level/generation/ICompletedTutorials.h"
#include "level/generation/TutorialDataExtensions.h"

#include <memory>
#include <set>
#include <string>

namespace Vellgate::Tests {

class CompletedTutorials final : public Level::Generation::ICompletedTutorials {
public:
    CompletedTutorials() {
        // The empty deleter keeps the shared pointer from deleting an object it does not own, so
        // no pointer handed out may be used after this object ends.
        Level::Generation::TutorialDataExtensions::InitializeType(
            [this] { return std::shared_ptr<Level::Generation::ICompletedTutorials>(this, [](auto*) {}); });
    }
    ~CompletedTutorials() override { Level::Generation::TutorialDataExtensions::ResetTypeForTests(); }
    bool IsTutorialCompleted(std::string_view key) const override { return keys.contains(std::string(key)); }
    void CompleteTutorial(std::string_view key) override { keys.insert(std::string(key)); }
    std::set<std::string> keys;
};

} // namespace Vellgate::Tests
