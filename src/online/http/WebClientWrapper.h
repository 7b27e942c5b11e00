#pragma once
// Base of the decorating clients: formatters, default options and request
// creation go to the inner client, so defaults live in the innermost one
// and a request made here names this decorator (the outermost) as its
// client. Fetching is each decorator's own.
//
// Fails: a null inner client is ArgumentNullError("inner").

#include "online/http/IWebClient.h"

namespace Vellgate::Online::Http {

class WebClientWrapper : public IWebClient {
public:
    std::shared_ptr<IContentFormatters> contentFormatters() override { return _inner->contentFormatters(); }
    void setContentFormatters(std::shared_ptr<IContentFormatters> formatters) override {
        _inner->setContentFormatters(std::move(formatters));
    }
    void SetDefaultOption(std::string_view option, OptionValue value) override {
        _inner->SetDefaultOption(option, std::move(value));
    }
    std::optional<OptionValue> GetDefaultOption(std::string_view option) const override {
        return _inner->GetDefaultOption(option);
    }
    std::shared_ptr<IRequest> CreateRequest(std::shared_ptr<IWebClient> webClient, std::string_view method,
                                            const Engine::Uri& uri,
                                            std::optional<std::vector<std::uint8_t>> bytes) override {
        return _inner->CreateRequest(std::move(webClient), method, uri, std::move(bytes));
    }
    std::shared_ptr<IRequest> CreateRequest(std::string_view method, const Engine::Uri& uri,
                                            std::optional<std::vector<std::uint8_t>> bytes) override {
        return CreateRequest(shared_from_this(), method, uri, std::move(bytes));
    }

    const std::shared_ptr<IWebClient>& inner() const { return _inner; }

protected:
    explicit WebClientWrapper(std::shared_ptr<IWebClient> inner);

private:
    const std::shared_ptr<IWebClient> _inner;
};

} // namespace Vellgate::Online::Http
