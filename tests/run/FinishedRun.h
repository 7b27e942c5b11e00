#pragma once
// A run whose payout is under test: a level, run data and the mode, each
// set by the test.

#include "run/IRun.h"
#include "run/RunData.h"
#include "run/level/ILevel.h"

#include <memory>
#include <string>

namespace Vellgate::Tests {

class FinishedRun final : public Run::IRun {
public:
    Run::GameMode* gameMode() const override { return mode; }
    const std::string& runId() const override { return id; }
    Run::Level::ILevel* level() const override { return levelPart.get(); }
    Run::IRunData* runData() const override { return data.get(); }
    Economy::IMicroMissions* microMissions() const override { return nullptr; }
    const Persistence::Save::ResumeRunSaveData* resumeRunData() const override { return nullptr; }
    void IncreaseScoreBoost(float) override {}
    void DecreaseScoreBoost(float) override {}
    void EndRun() override {}
    Run::GameMode* mode = nullptr;
    std::string id = "run-1";
    std::shared_ptr<Run::Level::ILevel> levelPart;
    std::shared_ptr<Run::RunData> data;
};

} // namespace Vellgate::Tests
