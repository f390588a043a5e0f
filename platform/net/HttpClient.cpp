#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <memory>

namespace kage::platform {
namespace {

struct CurlCleanup {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
using Curl = std::unique_ptr<CURL, CurlCleanup>;

void InitializeCurlOnce() {
    // Not thread-safe itself, so it must run before any worker starts.
    static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)initialized;
}

size_t AppendBody(char* data, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

// Non-zero aborts the transfer; libcurl calls this at least about once a second.
int CheckAbort(void* abort, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(abort)->load() ? 1 : 0;
}

HttpResponse Fetch(CURL* curl, const std::string& url, const HttpTimeouts& timeouts,
                   const std::atomic<bool>& abort) {
    HttpResponse response;
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connect.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts.total.count()));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckAbort);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abort);

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    if (code != CURLE_OK) {
        response.error = error[0] != '\0' ? error : curl_easy_strerror(code);
        response.body.clear();
    }
    return response;
}

}  // namespace

HttpClient::HttpClient(Poster post, HttpTimeouts timeouts)
    : post_(std::move(post)), timeouts_(timeouts) {
    InitializeCurlOnce();
    worker_ = std::thread([this] { Work(); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    abort_.store(true);
    wake_.notify_one();
    worker_.join();
}

void HttpClient::Get(std::string url, std::function<void(HttpResponse)> done) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({std::move(url), std::move(done)});
    }
    wake_.notify_one();
}

bool HttpClient::Next(Request& request) {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) {
        return false;
    }
    request = std::move(queue_.front());
    queue_.pop_front();
    return true;
}

void HttpClient::Work() {
    // One handle for the worker's life keeps connections to a host alive between requests.
    Curl curl(curl_easy_init());
    Request request;
    while (Next(request)) {
        HttpResponse response = curl ? Fetch(curl.get(), request.url, timeouts_, abort_)
                                     : HttpResponse{0, {}, "cannot start libcurl"};
        if (abort_.load()) {
            return;
        }
        post_([done = std::move(request.done), response = std::move(response)]() mutable {
            done(std::move(response));
        });
    }
}

}  // namespace kage::platform
