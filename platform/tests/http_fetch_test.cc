/*
 * Runs HttpFetch against a small server on the local machine and checks what reaches the caller.
 * Start only begins a transfer; pieces and the final result come through callbacks while the
 * EventLoop runs, so a test has to run the loop before it can expect anything. The final callback
 * comes once with a result and a status, unless Stop has ended the transfer first. Most tests go
 * through Fetch, which gathers all this into an Outcome.
 */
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
    // The starting value is a failure, so a fetch whose final callback never came cannot look like
    // a success.
    HttpFetchResult result = HttpFetchResult::kFailed;
    long status = 0;
    std::string reason;
};

// Runs one transfer to its end on a loop of its own. The lambdas hold references to the local
// outcome, which is declared after the fetch; that works because the loop is run here, before
// either of them goes away.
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
    // The 20 seconds are a backstop that keeps a lost callback from hanging the test run.
    EXPECT_TRUE(loop.RunUntil([&] { return outcome.done; }, 20s)) << address;
    EXPECT_FALSE(fetch.Active());
    // The reason is read from the fetch itself, so it has to be copied before the fetch is
    // destroyed on return.
    outcome.reason = fetch.FailureReason();
    return outcome;
}

TEST(HttpFetchTest, PiecesArriveThroughTheLoop) {
    LoopbackHttpServer server(LoopbackHttpServer::ServeTestPages);
    const Outcome outcome = Fetch(server.Url("/three"));
    EXPECT_EQ(outcome.result, HttpFetchResult::kDone);
    EXPECT_EQ(outcome.status, 200);
    EXPECT_EQ(outcome.body, "onetwosix");
    // The body alone would also match if the pieces were gathered up first. The count shows that
    // each was handed on by itself.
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
    // Refusal covers redirects as well as first addresses: the fetch itself starts over http and
    // is turned down on the way. The two size rows end alike, whatever way the excess is noticed.
    const Case cases[] = {
        {"/missing", HttpFetchResult::kHttpStatus},    {"/to-file", HttpFetchResult::kRefused},
        {"/loop", HttpFetchResult::kRefused},          {"/big", HttpFetchResult::kTooLarge},
        {"/big-declared", HttpFetchResult::kTooLarge},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Fetch(server.Url(c.path), small);
        EXPECT_EQ(outcome.result, c.result)
            << c.path << ": " << HttpFetchResultText(outcome.result);
        // Pieces are handed on before the full size is known, so a body that is too large may
        // arrive in part, but not beyond the limit of 1,048,576 bytes.
        EXPECT_LE(outcome.body.size(), static_cast<std::size_t>(small.max_bytes)) << c.path;
        if (c.result != HttpFetchResult::kTooLarge) {
            // The page a server sends along with an error status must not reach the caller as if
            // it were the content asked for.
            EXPECT_EQ(outcome.body, "") << c.path;
        }
    }
    // Start still answers true for these addresses, as Fetch checks. The refusal comes through the
    // final callback like any other result.
    EXPECT_EQ(Fetch("file:///etc/passwd").result, HttpFetchResult::kRefused);
    EXPECT_EQ(Fetch("ftp://127.0.0.1/x").result, HttpFetchResult::kRefused);
}

TEST(HttpFetchTest, ASilentServerTimesOut) {
    LoopbackHttpServer server(LoopbackHttpServer::ServeTestPages);
    HttpFetchLimits quick;
    quick.total_timeout = 300ms;
    const auto begin = std::chrono::steady_clock::now();
    const Outcome outcome = Fetch(server.Url("/silent"), quick);
    EXPECT_EQ(outcome.result, HttpFetchResult::kTimedOut);
    EXPECT_NE(outcome.reason.find("timed out"), std::string::npos) << outcome.reason;
    // Well above the limit of 300 ms to allow for a slow machine, yet below the 20 seconds at
    // which Fetch itself would give up.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 10s);
}

TEST(HttpFetchTest, AFailureIsSaidInTheNetworksWordsAndAStatusByItsPhrase) {
    std::string closed;
    {
        // The server lives only in this block. Its address is kept while the server goes away, so
        // nothing should be listening there when the fetch connects.
        LoopbackHttpServer gone(LoopbackHttpServer::ServeTestPages);
        closed = gone.Url("/page.htm");
    }
    const Outcome refused = Fetch(closed);
    EXPECT_EQ(refused.result, HttpFetchResult::kFailed);
    // The first letter is left out so that both "Connect" and "connect" match.
    EXPECT_NE(refused.reason.find("onnect"), std::string::npos) << refused.reason;

    LoopbackHttpServer server(LoopbackHttpServer::ServeTestPages);
    const Outcome missing = Fetch(server.Url("/missing"));
    EXPECT_EQ(missing.status, 404);
    EXPECT_STREQ(HttpStatusText(missing.status), "Not Found");
    EXPECT_EQ(missing.reason, "") << "the status says it";
    EXPECT_EQ(Fetch(server.Url("/page.htm")).reason, "");
    // A status without a known phrase gives an empty string and not null, so the result can be
    // printed as it is.
    EXPECT_STREQ(HttpStatusText(299), "");
}

TEST(HttpFetchTest, StopEndsATransferWithoutDoneAndTheFetchStartsAgain) {
    LoopbackHttpServer server(LoopbackHttpServer::ServeTestPages);
    EventLoop loop;
    HttpFetch fetch(loop, {});
    int done = 0;
    ASSERT_TRUE(
        fetch.Start(server.Url("/silent"), {nullptr, [&](HttpFetchResult, long) { ++done; }}));
    // The condition is never true, so this simply runs the loop for 50 ms and lets the transfer
    // get under way before it is stopped.
    loop.RunUntil([] { return false; }, 50ms);
    fetch.Stop();
    EXPECT_FALSE(fetch.Active());
    // A second run gives a late callback the chance to show itself; without it the count of 0
    // would prove little.
    loop.RunUntil([] { return false; }, 50ms);
    EXPECT_EQ(done, 0);
    std::string body;
    ASSERT_TRUE(fetch.Start(server.Url("/page.htm"), {[&](const char* bytes, std::size_t count) {
                                                          body.append(bytes, count);
                                                          return true;
                                                      },
                                                      [&](HttpFetchResult, long) { ++done; }}));
    // The count must go from 0 to exactly 1, so it also shows that the stopped transfer did not
    // report after all.
    ASSERT_TRUE(loop.RunUntil([&] { return done == 1; }, 20s));
    EXPECT_NE(body.find("Loopback page"), std::string::npos);
}

TEST(HttpFetchTest, ThePieceCallBackStopsTheTransfer) {
    LoopbackHttpServer server(LoopbackHttpServer::ServeTestPages);
    EventLoop loop;
    HttpFetch fetch(loop, {});
    // It starts as kDone, the value a transfer that ignored the callback's answer would end with,
    // so kStopped must come from the fetch.
    HttpFetchResult result = HttpFetchResult::kDone;
    bool done = false;
    ASSERT_TRUE(fetch.Start(server.Url("/three"), {[](const char*, std::size_t) { return false; },
                                                   [&](HttpFetchResult r, long) {
                                                       result = r;
                                                       done = true;
                                                   }}));
    // The first transfer has been started but the loop has not run yet, so the fetch is still
    // busy. The refused start must leave the callbacks of the first in place.
    EXPECT_FALSE(fetch.Start(server.Url("/three"), {})) << "one transfer at a time";
    ASSERT_TRUE(loop.RunUntil([&] { return done; }, 20s));
    EXPECT_EQ(result, HttpFetchResult::kStopped);
}

} // namespace
