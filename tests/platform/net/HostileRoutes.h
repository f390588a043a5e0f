#pragma once
// Answers a client must survive, each under a path prefix (so a service address such as
// Url("/too-large") sends every request of a client there):
//   /too-large        a 2 MB body
//   /gzip-bomb        16 MB of zeros, gzip-compressed to about 16 KB
//   /to-ftp           a redirect to ftp://
//   /to-other-host    a redirect to the same port under another host name
//   /redirects/N      N redirects in a row, then "arrived"
//   /status/N         status N with a small body
//   /stall            no answer for 60 seconds
#include <zlib.h>

#include <string>

#include "tests/platform/net/LoopbackServer.h"

namespace kage::platform::test {

inline std::string Gzip(const std::string& bytes) {
    z_stream stream{};
    // 15 window bits, plus 16 for a gzip header instead of a zlib one.
    EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY), Z_OK);
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

inline void AddHostileRoutes(LoopbackServer& server) {
    httplib::Server& routes = server.routes();
    routes.Get("/too-large.*", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(2 * 1024 * 1024, 'x'), "application/octet-stream");
    });
    // Made here, not while a client waits with a short timeout.
    routes.Get("/gzip-bomb.*", [bomb = Gzip(std::string(16 * 1024 * 1024, '\0'))](
                                   const httplib::Request&, httplib::Response& res) {
        res.set_header("Content-Encoding", "gzip");
        res.set_content(bomb, "application/octet-stream");
    });
    routes.Get("/to-ftp.*", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("ftp://127.0.0.1/answer");
    });
    routes.Get("/to-other-host.*", [&server](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("http://localhost:" + std::to_string(server.port()) + "/status/200");
    });
    routes.Get(R"(/redirects/(\d+).*)", [](const httplib::Request& req, httplib::Response& res) {
        const int left = std::stoi(req.matches[1]);
        if (left > 0) {
            res.set_redirect("/redirects/" + std::to_string(left - 1));
        } else {
            res.set_content("arrived", "text/plain");
        }
    });
    routes.Get(R"(/status/(\d+).*)", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.matches[1]);
        res.set_content("status body", "text/plain");
    });
    routes.Get("/stall.*", [&server](const httplib::Request&, httplib::Response& res) {
        server.Pause(std::chrono::seconds(60));
        res.set_content("late", "text/plain");
    });
}

}  // namespace kage::platform::test
