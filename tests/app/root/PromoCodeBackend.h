#pragma once
// The local test backend as the promo-code tests through the composition
// root use it: the game pointed at its https listener (as --backend does),
// and the answers of a code "launch" paying 250 coins and 2 keys.
#include "StartupHarness.h"
#include "test-backend/TestBackend.h"

namespace Vellgate::Tests {

inline void PointAtBackend(StartupHarness& game, Tools::TestBackend::TestBackend& backend) {
    game.settings.UseBackend(backend.httpsUrl("/"));
    game.settings.backendCaFile = backend.caFile();
    game.settings.offline = false;
    game.settings.webConnectTimeoutSeconds = 2.0;
}

inline void ServeLaunchCode(Tools::TestBackend::TestBackend& backend) {
    Tools::TestBackend::ScriptedAnswer payload;
    payload.contentType = "application/json";
    payload.body =
        R"({"result": "{\"appVersion\": \"1.0\", \"codeId\": \"launch\", \"content\": [\"coins:250\", \"keys:2\"]}"})";
    backend.Script("/api/v1/code/payload", payload);
    Tools::TestBackend::ScriptedAnswer confirmed;
    confirmed.contentType = "application/json";
    confirmed.body = R"({"result": true})";
    backend.Script("/api/v1/code/confirm-payout", confirmed);
}

} // namespace Vellgate::Tests
