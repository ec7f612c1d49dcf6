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

void Serve(const std::string& path, const LoopbackHttpServer::Send& send,
           const std::atomic<bool>& stopping) {
    if (path == "/three") {
        send("HTTP/1.1 200 OK\r\nContent-Length: 9\r\nConnection: close\r\n\r\n");
        for (const char* piece : {"one", "two", "six"}) {
            std::this_thread::sleep_for(60ms);
            send(piece);
        }
    } else if (path == "/missing") {
        send(LoopbackHttpServer::Answer("404 Not Found", "no such page"));
    } else if (path == "/to-file") {
        send(LoopbackHttpServer::Answer("302 Found", "", "Location: file:///etc/passwd\r\n"));
    } else if (path == "/to-three") {
        send(LoopbackHttpServer::Answer("302 Found", "", "Location: /three\r\n"));
    } else if (path == "/loop") {
        send(LoopbackHttpServer::Answer("302 Found", "", "Location: /loop\r\n"));
    } else if (path == "/big") {
        send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        const std::string block(64 * 1024, 'x');
        for (int i = 0; i < 32 && send(block); ++i) {
        }
    } else if (path == "/big-declared") {
        send("HTTP/1.1 200 OK\r\nContent-Length: 99999999\r\nConnection: close\r\n\r\nx");
    } else if (path == "/silent") {
        while (!stopping) {
            std::this_thread::sleep_for(10ms);
        }
    }
}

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
    LoopbackHttpServer server(Serve);
    const Outcome outcome = Fetch(server.Url("/three"));
    EXPECT_EQ(outcome.result, HttpFetchResult::kDone);
    EXPECT_EQ(outcome.status, 200);
    EXPECT_EQ(outcome.body, "onetwosix");
    EXPECT_EQ(outcome.pieces.size(), 3u);
    EXPECT_EQ(Fetch(server.Url("/to-three")).body, "onetwosix") << "http redirects are followed";
}

TEST(HttpFetchTest, FailuresAreReportedWithoutABody) {
    LoopbackHttpServer server(Serve);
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
    LoopbackHttpServer server(Serve);
    HttpFetchLimits quick;
    quick.total_timeout = 300ms;
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(Fetch(server.Url("/silent"), quick).result, HttpFetchResult::kTimedOut);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 10s);
}

TEST(HttpFetchTest, ThePieceCallBackStopsTheTransfer) {
    LoopbackHttpServer server(Serve);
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
