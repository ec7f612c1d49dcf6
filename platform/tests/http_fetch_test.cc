#include "platform/http_fetch.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/tests/loopback_http_server.h"

namespace {

using namespace platform;
using namespace std::chrono_literals;

struct Outcome {
    std::vector<std::string> pieces;
    std::string body;
    bool done = false;
    HttpFetchResult result = HttpFetchResult::kFailed;
    long status = 0;
};

Outcome Fetch(const std::string& address, HttpFetchLimits limits = {}) {
    EventLoop loop;
    HttpFetch fetch(loop, limits);
    Outcome outcome;
    const bool started = fetch.Start(address, {[&](const char* bytes, std::size_t count) {
                                                   outcome.pieces.emplace_back(bytes, count);
                                                   outcome.body.append(bytes, count);
                                                   return true;
                                               },
                                               [&](HttpFetchResult result, long status) {
                                                   outcome.done = true;
                                                   outcome.result = result;
                                                   outcome.status = status;
                                               }});
    EXPECT_TRUE(started) << address;
    EXPECT_TRUE(fetch.Active());
    EXPECT_TRUE(loop.RunUntil([&] { return outcome.done; }, 20s)) << address;
    EXPECT_FALSE(fetch.Active());
    return outcome;
}

TEST(HttpFetchTest, PiecesArriveThroughTheLoop) {
    LoopbackHttpServer server(LoopbackHttpServer::ServeTestPages);
    const Outcome outcome = Fetch(server.Url("/three"));
    EXPECT_EQ(outcome.result, HttpFetchResult::kDone);
    EXPECT_EQ(outcome.status, 200);
    EXPECT_EQ(outcome.body, "onetwosix");
    EXPECT_EQ(outcome.pieces.size(), 3u);
    EXPECT_EQ(Fetch(server.Url("/to-three")).body, "onetwosix") << "http redirects are followed";
}

TEST(HttpFetchTest, FailuresAreReportedWithoutABody) {
    LoopbackHttpServer server(LoopbackHttpServer::ServeTestPages);
    HttpFetchLimits small;
    small.max_bytes = 1024 * 1024;
    struct Case {
        const char* path;
        HttpFetchResult result;
    };
    const Case cases[] = {
        {"/missing", HttpFetchResult::kHttpStatus},    {"/to-file", HttpFetchResult::kRefused},
        {"/loop", HttpFetchResult::kRefused},          {"/big", HttpFetchResult::kTooLarge},
        {"/big-declared", HttpFetchResult::kTooLarge},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Fetch(server.Url(c.path), small);
        EXPECT_EQ(outcome.result, c.result)
            << c.path << ": " << HttpFetchResultText(outcome.result);
        EXPECT_LE(outcome.body.size(), static_cast<std::size_t>(small.max_bytes)) << c.path;
        if (c.result != HttpFetchResult::kTooLarge) {
            EXPECT_EQ(outcome.body, "") << c.path;
        }
    }
    EXPECT_EQ(Fetch("file:///etc/passwd").result, HttpFetchResult::kRefused);
    EXPECT_EQ(Fetch("ftp://127.0.0.1/x").result, HttpFetchResult::kRefused);
}

TEST(HttpFetchTest, ASilentServerTimesOut) {
    LoopbackHttpServer server(LoopbackHttpServer::ServeTestPages);
    HttpFetchLimits quick;
    quick.total_timeout = 300ms;
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(Fetch(server.Url("/silent"), quick).result, HttpFetchResult::kTimedOut);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 10s);
}

TEST(HttpFetchTest, ThePieceCallBackStopsTheTransfer) {
    LoopbackHttpServer server(LoopbackHttpServer::ServeTestPages);
    EventLoop loop;
    HttpFetch fetch(loop, {});
    HttpFetchResult result = HttpFetchResult::kDone;
    bool done = false;
    ASSERT_TRUE(fetch.Start(server.Url("/three"), {[](const char*, std::size_t) { return false; },
                                                   [&](HttpFetchResult r, long) {
                                                       result = r;
                                                       done = true;
                                                   }}));
    EXPECT_FALSE(fetch.Start(server.Url("/three"), {})) << "one transfer at a time";
    ASSERT_TRUE(loop.RunUntil([&] { return done; }, 20s));
    EXPECT_EQ(result, HttpFetchResult::kStopped);
}

} // namespace
