#pragma once
// Where benchmark rows go: the spreadsheet web service's endpoint and the
// benchmark spreadsheet's document id. Development settings only: they come
// from the command line of a development build and are never logged; a
// release build leaves them empty, so nothing leaves the device.
// The endpoint must be https (verification on); a plain-http loopback
// address is accepted only with acceptLoopbackHttp (a local test backend).
// The device's own name is sent only with sendDeviceName; otherwise the row
// carries an alias made from the install id.

#include <string>

namespace Vellgate::Debug {

struct BenchmarkUploadSettings {
    std::string scriptUrl;
    std::string documentId;
    bool acceptLoopbackHttp = false;
    bool sendDeviceName = false;
};

} // namespace Vellgate::Debug
