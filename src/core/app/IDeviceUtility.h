#pragma once
// Device questions the platform's standard interfaces do not answer:
// device type, memory and disk figures (whole numbers as text, in the
// implementation's units), time since boot, an id of the current boot, the
// Android API level; and putting text on the clipboard.

#include "engine/base/TimeSpan.h"

#include <string>

namespace Vellgate::Core::App {

class IDeviceUtility {
public:
    virtual ~IDeviceUtility() = default;
    virtual void SetDeviceClipBoard(const std::string& text) = 0;
    virtual std::string GetDeviceType() = 0;
    virtual std::string GetFreeDeviceMemory() = 0;
    virtual std::string GetUsedApplicationMemory() = 0;
    virtual std::string GetTotalDiskSpace() = 0;
    virtual std::string GetFreeDiskSpace() = 0;
    virtual Engine::TimeSpan GetUptime() = 0;
    virtual std::string GetBootId() = 0;
    virtual int GetAndroidAPILevel() = 0;
};

} // namespace Vellgate::Core::App
