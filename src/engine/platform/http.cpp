/*
 * Downloads through libcurl's multi interface, a little at each update. get checks the address,
 * sets up a Transfer and returns a response that is still empty; update moves the transfers on,
 * and finish puts the outcome into the response. A Transfer holds its response weakly, so once the
 * caller drops it the next update removes the request.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>

#include <list>

namespace engine {

namespace {

constexpr long mostRedirects = 5;

struct Transfer {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    std::weak_ptr<HttpResponse> response;
    std::string body;
    std::size_t mostBytes = 0;
    bool finished = false;
};

// libcurl calls this for each piece of the body. Taking fewer bytes than offered makes it stop
// with CURLE_WRITE_ERROR, which finish reports as too large. With a limit of 1000 and 900 held, a
// piece of 100 fits and one of 101 is refused whole.
std::size_t receive(char* bytes, std::size_t, std::size_t count, void* receiver) {
    Transfer& transfer = *static_cast<Transfer*>(receiver);
    if (transfer.body.size() + count > transfer.mostBytes) return 0;
    transfer.body.append(bytes, count);
    return count;
}

void finish(Transfer& transfer, CURLcode result) {
    transfer.finished = true;
    const auto response = transfer.response.lock();
    if (!response) return;
    long status = 0;
    curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &status);
    response->done = true;
    // The body is handed over only for a status from 200 to 299: 204 / 100 is 2, but 404 / 100 is
    // 4. After an error it stays empty.
    if (result == CURLE_WRITE_ERROR)
        response->error = "the answer is too large";
    else if (result != CURLE_OK)
        response->error = curl_easy_strerror(result);
    else if (status / 100 != 2)
        response->error = "HTTP status " + std::to_string(status);
    else
        response->body = std::move(transfer.body);
}

class CurlHttp : public Http {
public:
    ~CurlHttp() override {
        // Handles must leave the multi handle before they are cleaned up. Members are destroyed in
        // reverse order, so transfers goes before multi.
        for (Transfer& transfer : transfers) curl_multi_remove_handle(multi.get(), transfer.handle.get());
    }

    std::shared_ptr<const HttpResponse> get(const std::string& address, Limits limits) override {
        auto response = std::make_shared<HttpResponse>();
        const bool isWeb = address.starts_with("http://") || address.starts_with("https://");
        // curl reads the address as a C string and would stop at a zero character. A refused
        // address gives a response that is already done.
        if (!isWeb || address.find('\0') != std::string::npos) {
            *response = {true, "not a web address", {}};
            return response;
        }
        Transfer& transfer = transfers.emplace_back();
        if (!multi) multi.reset(curl_multi_init());
        transfer.response = response;
        transfer.mostBytes = limits.bytes;
        CURL* handle = transfer.handle.get();
        curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, mostRedirects);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(limits.seconds * 1000));
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // giving up never waits for a slow name look-up
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
        if (curl_multi_add_handle(multi.get(), handle) != CURLM_OK) finish(transfer, CURLE_FAILED_INIT);
        return response;
    }

    void update() override {
        if (transfers.empty()) return;
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        // Transfers are only marked here and removed below, because a message does not outlive the
        // removal of its handle.
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count))
            for (Transfer& transfer : transfers)
                if (transfer.handle.get() == message->easy_handle) finish(transfer, message->data.result);
        transfers.remove_if([this](const Transfer& transfer) {
            if (!transfer.finished && !transfer.response.expired()) return false;
            curl_multi_remove_handle(multi.get(), transfer.handle.get());
            return true;
        });
    }

private:
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
    // A list, since curl keeps a pointer to each Transfer for receive, and a vector would move
    // them as it grows.
    std::list<Transfer> transfers;
};

}  // namespace

std::unique_ptr<Http> makeHttp() { return std::make_unique<CurlHttp>(); }

}  // namespace engine
