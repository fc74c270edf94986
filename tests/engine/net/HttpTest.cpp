/*
 * Sends requests to a local server and checks both ends: the response handed to the callback and
 * the request the server received. Responses arrive while frames run, so the tests keep frames
 * going until they have an answer.
 */
#include <gmock/gmock.h>

#include "engine/host/Stopwatch.h"
#include "engine/net/Http.h"
#include "engine/scene/Spline.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

class HttpTest : public EngineTest {
 protected:
  Http::Response Fetch(Http::Request request) {
    std::optional<Http::Response> answer;
    // The captured reference stays valid, since Fetch does not return before the callback has run.
    Http::Send(owner, std::move(request), [&answer](const Http::Response& response) { answer = response; });
    while (!answer) RunFrames();
    return *answer;
  }

  LoopbackServer server;
  // Serves only as the owner of the requests; nothing of the spline is used.
  Component& owner = Object::Create("Owner").Add<Spline>();
};

TEST_F(HttpTest, GetsAndPosts) {
  server.Answer("/a", "hello");
  const Http::Response page = Fetch({server.Url("/a")});
  EXPECT_TRUE(page.IsSuccess());
  EXPECT_EQ(page.body, "hello");

  const std::string bytes("P\0NG", 4);
  // Fields turn GET into POST, and a field with a file name turns the form into multipart, where a
  // zero byte passes unchanged.
  Fetch({server.Url("/a"), {{"z", "a&b =é"}, {"y", ""}}});
  Fetch({server.Url("/a"), {{"token", "t"}, {"file", bytes, "shot.png", "image/png"}}});
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[1].method, "POST");
  EXPECT_EQ(requests[1].body, "z=a%26b%20%3D%C3%A9&y=");
  EXPECT_THAT(requests[2].body, HasSubstr("name=\"token\"\r\n\r\nt\r\n"));
  EXPECT_THAT(requests[2].body, HasSubstr("filename=\"shot.png\"\r\nContent-Type: image/png\r\n\r\n" + bytes));
}

TEST_F(HttpTest, EveryKindOfFailureIsOne) {
  server.NeverAnswer("/slow");
  // The temporary server is gone after this statement, so nothing listens at its address.
  const std::string closedPort = LoopbackServer().Url();
  for (const std::string& url :
       {server.Url("/missing"), server.Url("/slow"), closedPort, std::string(), std::string("file:///etc/passwd")}) {
    const Http::Response response = Fetch({.url = url, .timeout = 0.2f});
    EXPECT_FALSE(response.IsSuccess()) << url;
    EXPECT_EQ(response.body, "") << url;
  }
}

TEST_F(HttpTest, ARequestIsAbandonedWithItsOwner) {
  server.NeverAnswer("/slow");
  Http::Send(owner, {.url = server.Url("/slow"), .timeout = 60}, [](const Http::Response&) { ADD_FAILURE(); });
  while (server.Requests().empty()) RunFrames();
  // The server has the request by now, so it is abandoned in flight; waiting out the timeout would
  // take 60 s and break the limit of 10.
  const Stopwatch waited;
  owner.DestroyNow();
  RunFrames();
  EXPECT_LT(waited.Seconds(), 10);
}

}  // namespace
