#pragma once

#include <memory>
#include <string>

namespace engine {

struct HttpResponse {
    bool done = false;
    std::string error;  // empty on success
    std::string body;
};

// Fetches without ever blocking a frame: http and https only, redirects included, with certificates verified.
class Http {
public:
    struct Limits {
        std::size_t bytes = 1 << 20;
        float seconds = 20;
    };

    virtual ~Http() = default;
    // The response fills in during later updates. Letting go of it cancels the request.
    virtual std::shared_ptr<const HttpResponse> get(const std::string& address, Limits limits) = 0;
    virtual void update() = 0;
};

std::unique_ptr<Http> makeHttp();

}  // namespace engine
