#include "online/http/ResponseExtensions.h"

#include "engine/render/ImageConversion.h"
#include "engine/render/Texture.h"
#include "online/http/HttpNames.h"
#include "online/http/IHeaders.h"
#include "online/http/Util.h"
#include "persistence/serialization/IBsonSerializer.h"
#include "persistence/serialization/IJsonSerializer.h"

namespace Vellgate::Online::Http {

bool ResponseExtensions::IsJson(const IResponse& response) {
    const std::string type = response.headers().Get(Header::ContentType);
    return type.find("json") != std::string::npos || type.find("javascript") != std::string::npos;
}

bool ResponseExtensions::IsBson(const IResponse& response) {
    return response.headers().Get(Header::ContentType).find("application/bson") != std::string::npos;
}

bool ResponseExtensions::IsTexture(const IResponse& response) {
    const std::string type = response.headers().Get(Header::ContentType);
    return type == "image/jpeg" || type == "image/png";
}

std::unique_ptr<Engine::Texture> ResponseExtensions::AsTexture(const IResponse& response) {
    if (!response.bytes() || response.bytes()->empty()) return nullptr;
    auto texture = std::make_unique<Engine::Texture>("", 4, 4);
    if (!Engine::ImageConversion::LoadImage(*texture, *response.bytes())) return nullptr;
    return texture;
}

std::optional<std::string> ResponseExtensions::AsString(const IResponse& response) {
    std::int32_t total = 0;
    return Util::ContentAsString(response.bytes(), response.headers(), Util::NoCharLimit, total);
}

void ResponseExtensions::ParseJson(const IResponse& response, const Engine::TypeInfo& type, void* target,
                                   Persistence::Serialization::IJsonSerializer& jsonSerializer) {
    const auto text = AsString(response);
    if (!text || text->empty()) throw Engine::FormatError("Response data is null or empty.");
    jsonSerializer.ReadJsonValue(type, target, *text);
}

void ResponseExtensions::ParseBson(const IResponse& response, const Engine::TypeInfo& type, void* target,
                                   Persistence::Serialization::IBsonSerializer& bsonSerializer) {
    if (!response.bytes()) throw Engine::FormatError("Response bytes are null.");
    bsonSerializer.ReadBsonObject(type, target, *response.bytes());
}

} // namespace Vellgate::Online::Http
