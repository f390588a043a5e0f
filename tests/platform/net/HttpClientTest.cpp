/*
 * Runs HttpClient against a cpp-httplib server on a loopback port in the same process. The fixture
 * registers its routes and starts the server, and each test then builds a Mailbox and hands its
 * poster to a client. Get() returns at once, and its completion lands in the mailbox, where it
 * waits until the test thread calls RunNext(). That gives the tests control over when a completion
 * runs. The mailbox is declared before the client in each test, so it is still there when the
 * client is destroyed.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/net/HttpClient.h"
#include "platform/net/UrlEscape.h"
#include "tests/platform/net/HostileRoutes.h"

namespace kage::platform {
namespace {

using namespace std::chrono_literals;

// Stands in for the engine's main-thread queue: the worker posts, the test thread runs.
class Mailbox {
  public:
    // The returned function captures `this`, so the mailbox has to outlive each client that holds
    // it and must not move meanwhile.
    HttpClient::Poster Poster() {
        return [this](std::function<void()> task) {
            std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
            arrived_.notify_one();
        };
    }

    // Waits for the next posted completion without running it.
    bool WaitForPost(std::chrono::milliseconds timeout = 10s) {
        std::unique_lock lock(mutex_);
        // The predicate is tested before the first sleep, so a task posted before this call is not
        // missed. On a timeout the result is false and the queue is still empty.
        return arrived_.wait_for(lock, timeout, [this] { return !tasks_.empty(); });
    }

    // Runs the next posted completion on this thread.
    bool RunNext(std::chrono::milliseconds timeout = 10s) {
        // The lock is released between this wait and the pop below. The queue cannot empty in
        // between because only the test thread takes tasks out; a second consumer would break
        // that.
        if (!WaitForPost(timeout)) {
            return false;
        }
        std::function<void()> task;
        {
            std::lock_guard lock(mutex_);
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        // Runs with the mutex released. A completion may therefore start another request or call
        // Pending() without blocking on a mutex its own thread holds.
        task();
        return true;
    }

    [[nodiscard]] std::size_t Pending() {
        std::lock_guard lock(mutex_);
        return tasks_.size();
    }

  private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<std::function<void()>> tasks_;
};

// A loopback port that was just free and that nothing listens on.
int ClosedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    // Zero-initialising leaves sin_port at 0, which asks the kernel to pick a free port.
    // getsockname() then reads back which one it chose. listen() is not called, so a later
    // connection to that port is refused.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), length), 0);
    EXPECT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    close(fd);
    return ntohs(address.sin_port);
}

// Owns the server and the counters that the /slow handler updates. Handlers run on server threads
// while the test thread reads the counters, hence the atomics.
class HttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        httplib::Server& routes = server_.routes();
        routes.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hi", "text/plain");
        });
        routes.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("q"), "text/plain");
        });
        routes.Get("/bytes", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.get_param_value("n")), 'b'),
                            "application/octet-stream");
        });
        // Counts itself in and out around the wait, so maxInFlight_ ends up above 1 if two
        // requests overlap. `ms` sets how long it takes and `id` comes back as the body, which
        // lets a test tell the answers apart.
        routes.Get("/slow", [this](const httplib::Request& req, httplib::Response& res) {
            const int busy = ++inFlight_;
            maxInFlight_ = std::max(maxInFlight_.load(), busy);
            slowStarted_ = true;
            // Pause() gives up early once the server is being destroyed. With a plain sleep, the
            // 20-second request in the destruction test would hold up the server's shutdown.
            server_.Pause(std::chrono::milliseconds(std::stoi(req.get_param_value("ms"))));
            --inFlight_;
            res.set_content(req.get_param_value("id"), "text/plain");
        });
        // Has to come before Start(), like the routes above.
        test::AddHostileRoutes(server_);
        server_.Start();
    }

    [[nodiscard]] std::string Url(const std::string& path) const { return server_.Url(path); }

    // Runs one GET to completion through the mailbox.
    HttpResponse Fetch(HttpClient& client, Mailbox& mailbox, const std::string& path) {
        // Filled in by the completion, which RunNext() runs on this thread before the function
        // goes on.
        std::optional<HttpResponse> got;
        client.Get(Url(path), [&](HttpResponse r) { got = std::move(r); });
        // EXPECT rather than ASSERT, since a fatal assertion needs a function that returns void.
        // If nothing arrived, the failure is recorded and the caller gets a default HttpResponse.
        EXPECT_TRUE(mailbox.RunNext());
        EXPECT_TRUE(got.has_value());
        return got.value_or(HttpResponse{});
    }

    test::LoopbackServer server_;
    std::atomic<bool> slowStarted_{false};
    std::atomic<int> inFlight_{0};
    std::atomic<int> maxInFlight_{0};
};

TEST_F(HttpClientTest, CompletionRunsOnlyWhenThePosterRunsIt) {
    Mailbox mailbox;
    HttpClient client(mailbox.Poster());
    bool called = false;
    std::thread::id calledOn;
    client.Get(Url("/hello"), [&](HttpResponse r) {
        called = true;
        calledOn = std::this_thread::get_id();
        EXPECT_TRUE(r.ok());
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.body, "hi");
        EXPECT_EQ(r.error, "");
    });
    // Once this returns, the completion is known to be queued. `called` still being false then
    // shows that the client left the call to the poster instead of making it on its own thread.
    ASSERT_TRUE(mailbox.WaitForPost());
    EXPECT_FALSE(called);
    ASSERT_TRUE(mailbox.RunNext());
    EXPECT_TRUE(called);
    EXPECT_EQ(calledOn, std::this_thread::get_id());
}

TEST_F(HttpClientTest, StatusDecidesOkAndRedirectsAreFollowed) {
    Mailbox mailbox;
    HttpClient client(mailbox.Poster());
    struct Case {
        const char* path;
        long status;
        bool ok;
        const char* body;
    };
    // 201 and 300 probe both sides of the upper end of the 2xx range. A followed redirect reports
    // the final 200, not the 3xx on the way. Error statuses keep their body and leave `error`
    // empty, because the exchange itself worked.
    const Case cases[] = {
        {"/status/201", 201, true, "status body"},  {"/status/300", 300, false, "status body"},
        {"/status/404", 404, false, "status body"}, {"/status/500", 500, false, "status body"},
        {"/redirects/1", 200, true, "arrived"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const HttpResponse r = Fetch(client, mailbox, c.path);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.ok(), c.ok);
        EXPECT_EQ(r.body, c.body);
        EXPECT_EQ(r.error, "");
    }
}

TEST_F(HttpClientTest, LimitsFailTheRequestAndSayWhich) {
    Mailbox mailbox;
    HttpClient client(mailbox.Poster());
    struct Case {
        std::string path;
        std::string error;  // empty: the request succeeds
    };
    // The limit is inclusive: a body of exactly kMaxBodyBytes passes and one byte more fails. The
    // expected messages spell out 1048576, so they have to change together with the constant.
    const std::string cap = std::to_string(HttpClient::kMaxBodyBytes);
    // Three redirects are allowed. /redirects/4 counts down through 3, 2 and 1, and the fourth
    // hop, to /redirects/0, is the one refused and named in the message.
    const Case cases[] = {
        {"/bytes?n=" + cap, ""},
        {"/bytes?n=" + std::to_string(HttpClient::kMaxBodyBytes + 1),
         "response body larger than 1048576 bytes"},
        {"/too-large", "response body larger than 1048576 bytes"},
        {"/gzip-bomb", "response body larger than 1048576 bytes"},
        {"/redirects/3", ""},
        {"/redirects/4", "redirect to \"http://127.0.0.1:" + std::to_string(server_.port()) +
                             "/redirects/0\" refused: more than 3 redirects"},
        {"/to-ftp", "redirect to \"ftp://127.0.0.1/answer\" refused: only http and https"},
        {"/to-other-host", "refused: another host"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const HttpResponse r = Fetch(client, mailbox, c.path);
        if (c.error.empty()) {
            EXPECT_TRUE(r.ok()) << r.error;
            EXPECT_FALSE(r.body.empty());
            continue;
        }
        EXPECT_FALSE(r.ok());
        // A substring match lets a row give just the telling part, as "refused: another host" does
        // without its URL.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        // A request that breaks a limit must not hand over the part of the body already received.
        EXPECT_EQ(r.body, "");
    }
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAreAsked) {
    Mailbox mailbox;
    HttpClient client(mailbox.Poster());
    std::optional<HttpResponse> got;
    // Calls Get() directly because Fetch() would put the server's address in front. The refusal
    // still arrives through the poster, like any other result.
    client.Get("file:///etc/hostname", [&](HttpResponse r) { got = std::move(r); });
    ASSERT_TRUE(mailbox.RunNext());
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->ok());
    EXPECT_EQ(got->body, "");
    EXPECT_NE(got->error, "");
}

TEST_F(HttpClientTest, EscapedQueryArrivesIntact) {
    Mailbox mailbox;
    HttpClient client(mailbox.Poster());
    // Sent raw, the `&` would end the parameter after "fish ". The spaces, the `=` and the
    // multi-byte UTF-8 characters have to survive escaping and the server's decoding as well.
    const std::string word = "fish & chips = caf\xC3\xA9 \xE6\x97\xA5";
    EXPECT_EQ(Fetch(client, mailbox, "/echo?q=" + UrlEscape(word)).body, word);
}

TEST_F(HttpClientTest, RequestsRunOneAtATimeInOrder) {
    Mailbox mailbox;
    HttpClient client(mailbox.Poster());
    std::vector<std::string> order;
    // Ids 0 to 3 wait 120, 80, 40 and 0 ms.
    for (int id = 0; id < 4; ++id) {
        // The first ones take longest: with any parallelism they would finish last.
        client.Get(Url("/slow?ms=" + std::to_string(120 - id * 40) + "&id=" + std::to_string(id)),
                   [&order](HttpResponse r) { order.push_back(r.body); });
    }
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(mailbox.RunNext());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"0", "1", "2", "3"}));
    // Measured on the server side. The order alone would also look right if the client ran
    // requests in parallel and merely delivered the answers in sequence.
    EXPECT_EQ(maxInFlight_.load(), 1);
}

TEST_F(HttpClientTest, NoServerGivesATransportError) {
    const int port = ClosedPort();
    Mailbox mailbox;
    HttpClient client(mailbox.Poster());
    std::optional<HttpResponse> got;
    client.Get("http://127.0.0.1:" + std::to_string(port) + "/", [&](HttpResponse r) { got = r; });
    ASSERT_TRUE(mailbox.RunNext());
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->ok());
    // No HTTP reply arrived, so there is no status to report; `error` carries the reason.
    EXPECT_EQ(got->status, 0);
    EXPECT_NE(got->error, "");

    // The same client is used again after its failure, this time on the running server with no
    // path after the port. This must not be ok either.
    const HttpResponse bad = Fetch(client, mailbox, "");
    EXPECT_FALSE(bad.ok());
}

TEST_F(HttpClientTest, TotalTimeoutEndsASlowRequest) {
    Mailbox mailbox;
    // Connecting over loopback is quick, so the 200 ms total is the limit that strikes, although
    // the connect limit is longer.
    HttpClient client(mailbox.Poster(), {.connect = 1000ms, .total = 200ms});
    const auto start = std::chrono::steady_clock::now();
    const HttpResponse r = Fetch(client, mailbox, "/slow?ms=3000&id=x");
    // The bound lies between the 200 ms limit and the 3000 ms the handler would take, so it tells
    // a timeout from a normal finish while leaving room for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error, "timed out (1000 ms to connect, 200 ms in all)");
    EXPECT_EQ(r.body, "");
}

TEST_F(HttpClientTest, DestructionAbortsTheRequestInFlightAndDropsTheQueue) {
    Mailbox mailbox;
    // Held by pointer so that the test can destroy the client while the mailbox lives on.
    auto client = std::make_unique<HttpClient>(mailbox.Poster());
    client->Get(Url("/slow?ms=20000&id=a"), [](HttpResponse) { ADD_FAILURE() << "answered"; });
    client->Get(Url("/hello"), [](HttpResponse) { ADD_FAILURE() << "answered"; });
    // Waits until the handler is running. Otherwise reset() might come before the first request is
    // sent, and the abort of a request in flight would go untested.
    while (!slowStarted_) {
        std::this_thread::sleep_for(1ms);
    }
    const auto start = std::chrono::steady_clock::now();
    client.reset();
    // Far below the 20 seconds the handler asks for, so the destructor cannot have waited for the
    // answer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    // This is the check that catches a late post: nothing runs the mailbox here, so the
    // ADD_FAILURE completions would stay silent in the queue.
    EXPECT_EQ(mailbox.Pending(), 0u);
}

}  // namespace
}  // namespace kage::platform
