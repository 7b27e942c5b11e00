#pragma once
// The local stand-in for the platform's performance-tuning service (the
// headless and desktop builds have none): it records every call in a
// journal ("Start", "SetCurrentAnnotation:Loading", ...) and answers the
// error code the script gives for the call's name (0 when unscripted).

#include "app/device/IPerformanceTuner.h"

#include <map>
#include <string>
#include <vector>

namespace Vellgate::App::Device {

class LocalPerformanceTuner final : public IPerformanceTuner {
public:
    // Error code for a call name ("Start", "StopLoadingGroup", ...).
    void Script(const std::string& call, int errorCode) { _script[call] = errorCode; }
    const std::vector<std::string>& journal() const { return _journal; }

    int Start() override { return Answer("Start"); }
    int SetCurrentAnnotation(const Annotation& annotation) override;
    int SetFidelityParameters(const FidelityParams& params) override;
    int StartLoadingGroup(const LoadingTimeMetadata& metadata, const Annotation& annotation,
                          std::uint64_t& handle) override;
    int StopLoadingGroup(std::uint64_t handle) override;
    int StartRecordingLoadingTime(const LoadingTimeMetadata& metadata, const Annotation& annotation,
                                  std::uint64_t& handle) override;
    int StopRecordingLoadingTime(std::uint64_t handle) override;

private:
    int Answer(const std::string& call, const std::string& detail = {});

    std::map<std::string, int> _script;
    std::vector<std::string> _journal;
    std::uint64_t _nextHandle = 1;
};

} // namespace Vellgate::App::Device
