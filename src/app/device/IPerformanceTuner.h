#pragma once
// The platform's performance-tuning service, as the frame timing reporter
// uses it. Every call answers an error code (0 = success); handles are
// 64-bit.

#include "app/device/PerformanceTuningMessages.h"

#include <cstdint>

namespace Vellgate::App::Device {

class IPerformanceTuner {
public:
    virtual ~IPerformanceTuner() = default;
    virtual int Start() = 0;
    virtual int SetCurrentAnnotation(const Annotation& annotation) = 0;
    virtual int SetFidelityParameters(const FidelityParams& params) = 0;
    virtual int StartLoadingGroup(const LoadingTimeMetadata& metadata, const Annotation& annotation,
                                  std::uint64_t& handle) = 0;
    virtual int StopLoadingGroup(std::uint64_t handle) = 0;
    virtual int StartRecordingLoadingTime(const LoadingTimeMetadata& metadata, const Annotation& annotation,
                                          std::uint64_t& handle) = 0;
    virtual int StopRecordingLoadingTime(std::uint64_t handle) = 0;
};

} // namespace Vellgate::App::Device
