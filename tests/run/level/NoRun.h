#pragma once
// A run with nothing behind it, for levels and generators that only need
// one to start; a test may give it a level and a resume record.
#include "run/IRun.h"

#include <string>

namespace RunnerTest {

class NoRun : public Vellgate::Run::IRun {
public:
    const std::string& runId() const override { return id; }
    std::string id;
    Vellgate::Run::GameMode* gameMode() const override { return nullptr; }
    Vellgate::Run::Level::ILevel* level() const override { return levelOf; }
    Vellgate::Run::Level::ILevel* levelOf = nullptr;
    Vellgate::Run::IRunData* runData() const override { return nullptr; }
    Vellgate::Economy::IMicroMissions* microMissions() const override { return nullptr; }
    const Vellgate::Persistence::Save::ResumeRunSaveData* resumeRunData() const override { return resume; }
    const Vellgate::Persistence::Save::ResumeRunSaveData* resume = nullptr;
    void IncreaseScoreBoost(float) override {}
    void DecreaseScoreBoost(float) override {}
    void EndRun() override {}
};

} // namespace RunnerTest
