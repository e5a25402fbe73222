/*
 * Tests the HTTP helper against a one-request web server on a local socket, and checks that the
 * callback comes from the director's clock and not from the transfer itself.
 */
#include "net/curl_helper.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "engine/director.h"
#include "protocol/descriptor.h"

namespace bxxl {
namespace {

using testing::ElementsAre;

// Answers one request, once it has arrived up to `ending`, and returns it.
std::string serveOnce(const Descriptor& listener, std::string_view ending) {
    const Descriptor peer(accept(listener.get(), nullptr, nullptr));
    std::string request;
    // Also ends when the peer closes, so a wrong body cannot keep the loop reading after that.
    while (!request.ends_with(ending) && peer.receiveInto(request) > 0) {
    }
    const std::string_view response = "HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\n收到";
    ::send(peer.get(), response.data(), response.size(), MSG_NOSIGNAL);
    return request;
}

TEST(CurlHelper, PostsTheDataAndCallsBackOnceWithTheBodyASecondLater) {
    // A proxy set in the environment would otherwise receive the request.
    setenv("no_proxy", "127.0.0.1", 1);
    const Descriptor listener(socket(AF_INET, SOCK_STREAM, 0));
    // Port 0 lets the system choose a free one. Listening starts before the post, so the
    // connection can queue until accept runs.
    ASSERT_TRUE(listener.bindTo(INADDR_LOOPBACK, 0) && listen(listener.get(), 1) == 0);
    std::string request;
    std::thread webServer([&] { request = serveOnce(listener, "order=1"); });

    std::vector<std::string> results;
    const auto helper = CurlHelper::initCurlHelper();
    helper->post(fmt::format("http://127.0.0.1:{}/pay", localPort(listener.get())), "order=1",
                 engine::make<engine::Node>(), [&](CurlHelper& done) { results.push_back(done.getResult()); });
    helper->Run();
    webServer.join();
    EXPECT_THAT(request, testing::AllOf(testing::StartsWith("POST /pay "), testing::EndsWith("\r\n\r\norder=1")));

    // 0.9 seconds is too early. The three further seconds would reveal a callback that repeats.
    engine::director().update(0.9F);
    EXPECT_TRUE(results.empty());
    for (int i = 0; i < 3; ++i) engine::director().update(1);
    EXPECT_THAT(results, ElementsAre("收到"));
    EXPECT_EQ(helper->getResult(), "");
}

TEST(CurlHelper, APostKeepsItsHelperUntilTheTickAndWithoutATargetCallsNobody) {
    auto helper = CurlHelper::initCurlHelper();
    helper->post("http://127.0.0.1/", "", nullptr, [](CurlHelper&) { ADD_FAILURE(); });
    // Gives up the test's own reference, so only the pending post can keep the helper alive.
    const std::weak_ptr<CurlHelper> watched = std::exchange(helper, nullptr);
    EXPECT_FALSE(watched.expired());
    engine::director().update(1.5F);
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace bxxl
