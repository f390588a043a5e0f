#pragma once
// HTTP(S) GET on one worker thread. Requests run one at a time in the order they were made;
// each completion is handed to the Poster, which must run it on the caller's thread (the
// engine posts it to its main-thread queue, so `done` runs in the next frame).
//
// Limits, so no server can make a request unbounded: a body (after decompression) of at most
// kMaxBodyBytes; redirects followed only to http or https on the request's own host, at most
// kMaxRedirects of them; the total timeout covers every hop. A request that breaks a limit
// fails with an error that names it.
//
// Destruction aborts the request in flight (within about a second) and drops it and every
// queued request: their `done` is never called, since their owner is going away. A
// completion already handed to the Poster is the Poster's to run or drop.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace kage::platform {

struct HttpResponse {
    long status = 0;  // the HTTP status; 0 when no response arrived
    std::string body;
    std::string error;  // why the transfer failed; empty when a response arrived

    // A response arrived and its status is 2xx.
    [[nodiscard]] bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

struct HttpTimeouts {
    std::chrono::milliseconds connect{10'000};
    std::chrono::milliseconds total{30'000};
};

class HttpClient {
  public:
    static constexpr std::size_t kMaxBodyBytes = 1024 * 1024;
    static constexpr int kMaxRedirects = 3;

    // Called on the worker thread; must be safe to call from there.
    using Poster = std::function<void(std::function<void()>)>;

    explicit HttpClient(Poster post, HttpTimeouts timeouts = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues a GET of `url` (http or https; redirects followed within the limits above); `done`
    // gets the response or the error.
    void Get(std::string url, std::function<void(HttpResponse)> done);

  private:
    struct Request {
        std::string url;
        std::function<void(HttpResponse)> done;
    };

    void Work();
    [[nodiscard]] bool Next(Request& request);

    Poster post_;
    HttpTimeouts timeouts_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> queue_;
    bool stopping_ = false;
    std::atomic<bool> abort_{false};
    // Last, so it starts after everything it uses exists.
    std::thread worker_;
};

}  // namespace kage::platform
