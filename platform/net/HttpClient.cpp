/*
 * Runs HTTP GETs one at a time on a single worker thread. Get queues a request under the mutex and
 * wakes the worker, which fetches it, following redirects by hand so that each target can be
 * checked first. The answer, or an error text in its place, is handed to the poster inside a
 * closure that calls the request's callback. Destruction interrupts the running transfer and drops
 * what is still queued without calling back.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/MessageText.h"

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

struct CurlUrlCleanup {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using CurlUrl = std::unique_ptr<CURLU, CurlUrlCleanup>;

struct Body {
    std::string bytes;
    bool tooLarge = false;
};

// Counts what libcurl hands over after decompression, so a small compressed answer cannot
// grow past the cap either. A short count makes libcurl stop the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* target) {
    auto& body = *static_cast<Body*>(target);
    const size_t n = size * count;
    // Checked before appending, so the buffer never exceeds the cap and a body of exactly
    // kMaxBodyBytes still passes. The flag is needed because libcurl itself would report only a
    // write error.
    if (body.bytes.size() + n > HttpClient::kMaxBodyBytes) {
        body.tooLarge = true;
        return 0;
    }
    body.bytes.append(data, n);
    return n;
}

// Non-zero aborts the transfer; libcurl calls this at least about once a second.
int CheckAbort(void* abort, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(abort)->load() ? 1 : 0;
}

long Milliseconds(std::chrono::milliseconds ms) {
    return static_cast<long>(ms.count());
}

// One GET that does not follow redirects; the caller decides whether a redirect is followed.
CURLcode PerformOnce(CURL* curl, const std::string& url, const HttpTimeouts& hop, Body& body,
                     char* error, const std::atomic<bool>& abort) {
    // Drops the previous hop's options, which point at a body and error buffer that no longer
    // exist, but keeps open connections for reuse. It must come before every setopt below.
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Also covers the first URL, which RefusedRedirect does not check as a target.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // An empty string offers every encoding this libcurl supports and turns on decompression.
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    // Keeps libcurl from using signals for timeouts, which would not suit a worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(hop.connect));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, Milliseconds(hop.total));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    // Progress reporting is off by default, and CheckAbort would then not be called.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckAbort);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abort);
    return curl_easy_perform(curl);
}

std::string TransferError(CURLcode code, const char* error, const Body& body,
                          const HttpTimeouts& timeouts) {
    if (body.tooLarge) {
        return "response body larger than " + std::to_string(HttpClient::kMaxBodyBytes) + " bytes";
    }
    // The message quotes the configured limits, not the hop's remainder, which can be much smaller
    // after a redirect.
    if (code == CURLE_OPERATION_TIMEDOUT) {
        // libcurl reports either limit the same way, so both are named.
        return "timed out (" + std::to_string(timeouts.connect.count()) + " ms to connect, " +
               std::to_string(timeouts.total.count()) + " ms in all)";
    }
    // libcurl does not fill the buffer for every failure, so the generic text for the code stands
    // in.
    return error[0] != '\0' ? error : curl_easy_strerror(code);
}

std::optional<std::string> UrlPart(const CurlUrl& url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url.get(), part, &text, 0) != CURLUE_OK) return std::nullopt;
    std::string copy(text);
    curl_free(text);
    return copy;
}

CurlUrl ParseUrl(const std::string& text) {
    CurlUrl url(curl_url());
    // The flag lets schemes unknown to libcurl parse, leaving their refusal to the caller; a null
    // result means the URL could not be parsed or allocated.
    if (url && curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) !=
                   CURLUE_OK) {
        url.reset();
    }
    return url;
}

bool SameText(const std::optional<std::string>& a, const std::string& b) {
    return a && ::strcasecmp(a->c_str(), b.c_str()) == 0;
}

// Why a redirect from `from` to `to` is not followed, or nothing when it may be.
std::optional<std::string> RefusedRedirect(const std::string& from, const std::string& to,
                                           int followed) {
    const std::string where = "redirect to " + MessageText(to);
    // The count is 0 at the first redirect, so exactly kMaxRedirects are followed and the next is
    // refused.
    if (followed >= HttpClient::kMaxRedirects) {
        return where + " refused: more than " + std::to_string(HttpClient::kMaxRedirects) +
               " redirects";
    }
    const CurlUrl target = ParseUrl(to);
    const CurlUrl origin = ParseUrl(from);
    const auto scheme = target ? UrlPart(target, CURLUPART_SCHEME) : std::nullopt;
    // An unparsable target has no scheme and is refused here, so target is non-null below.
    if (!SameText(scheme, "http") && !SameText(scheme, "https")) {
        return where + " refused: only http and https are followed";
    }
    const auto host = origin ? UrlPart(origin, CURLUPART_HOST) : std::nullopt;
    // Only the host is compared, ignoring case, so a move from http to https on the same host
    // passes.
    if (!host || !SameText(UrlPart(target, CURLUPART_HOST), *host)) {
        return where + " refused: another host";
    }
    return std::nullopt;
}

bool IsRedirect(long status) {
    return status >= 300 && status < 400;
}

HttpResponse Fetch(CURL* curl, std::string url, const HttpTimeouts& timeouts,
                   const std::atomic<bool>& abort) {
    using Clock = std::chrono::steady_clock;
    // Set once, so all hops share one budget.
    const Clock::time_point deadline = Clock::now() + timeouts.total;
    for (int followed = 0;; ++followed) {
        // Every hop gets what is left of the total; libcurl reads 0 as no limit at all.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // With 10000 ms in all and 7000 used by the first hop, the second gets 3000; a remainder
        // of zero or less becomes 1.
        const HttpTimeouts hop{timeouts.connect, std::max(left, std::chrono::milliseconds(1))};
        Body body;
        char error[CURL_ERROR_SIZE] = {};
        const CURLcode code = PerformOnce(curl, url, hop, body, error, abort);
        HttpResponse response;
        // Read before the error check, so a transfer that fails midway still carries its status;
        // it is 0 if no response arrived.
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        if (code != CURLE_OK) {
            response.error = TransferError(code, error, body, timeouts);
            return response;
        }
        const char* location = nullptr;
        curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
        // A 3xx answer without a target, such as 304, is returned as an ordinary response.
        if (!IsRedirect(response.status) || location == nullptr) {
            response.body = std::move(body.bytes);
            return response;
        }
        if (auto refused = RefusedRedirect(url, location, followed)) {
            response.error = std::move(*refused);
            return response;
        }
        // The target text belongs to the curl handle, so it is copied before the next hop resets
        // that handle.
        url = location;
    }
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
        // Set under the mutex so that the worker cannot miss it between testing its wait condition
        // and going to sleep.
        stopping_ = true;
    }
    abort_.store(true);
    wake_.notify_one();
    // May wait until libcurl next calls CheckAbort and the transfer ends.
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
    // Stopping wins over a non-empty queue.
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
        // An aborted transfer comes back as an error response; leaving here keeps it from being
        // posted during shutdown.
        if (abort_.load()) {
            return;
        }
        // The callback runs wherever the poster runs this closure; mutable lets the response be
        // moved out of it.
        post_([done = std::move(request.done), response = std::move(response)]() mutable {
            done(std::move(response));
        });
    }
}

}  // namespace kage::platform
