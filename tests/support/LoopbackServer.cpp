/*
 * A small HTTP server for tests, with one thread that takes connections in turn: it reads a
 * request, records it and sends the reply set for its path. `Answer` and `Requests` are called
 * from outside that thread, so the replies and the recorded requests are shared under one mutex. A
 * reply is looked up once, when its request has come in, so it has to be set before that.
 */
#include "support/LoopbackServer.h"

#include <optional>
#include <sstream>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace {

constexpr std::string_view END_OF_HEADERS = "\r\n\r\n";
constexpr std::string_view LENGTH_HEADER = "Content-Length: ";

bool ReceiveMore(int connection, std::string& received) {
  char bytes[16384];
  const ssize_t count = recv(connection, bytes, sizeof bytes, 0);
  if (count > 0) received.append(bytes, count);
  return count > 0;
}

std::optional<LoopbackServer::Request> Receive(int connection) {
  std::string received;
  // The headers may come in several pieces, and the last piece may already hold the start of the
  // body. So the text is split at the blank line, and only the rest of the body is waited for.
  while (received.find(END_OF_HEADERS) == std::string::npos) {
    if (!ReceiveMore(connection, received)) return std::nullopt;
  }
  LoopbackServer::Request request;
  request.headers = received.substr(0, received.find(END_OF_HEADERS));
  request.body = received.substr(request.headers.size() + END_OF_HEADERS.size());
  std::istringstream(request.headers) >> request.method >> request.path;

  const size_t header = request.headers.find(LENGTH_HEADER);
  const size_t length =
      header == std::string::npos ? 0 : std::stoul(request.headers.substr(header + LENGTH_HEADER.size()));
  while (request.body.size() < length) {
    if (!ReceiveMore(connection, request.body)) return std::nullopt;
  }
  return request;
}

}  // namespace

LoopbackServer::LoopbackServer() : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // Keeps HTTP clients that heed this variable from sending loopback requests to a proxy.
  setenv("no_proxy", "127.0.0.1", /*overwrite=*/1);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* name = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // The port was left at zero, so the system picks a free one, and `getsockname` writes it back
  // into `address`. Each call gives zero on success, so the first failure ends the chain.
  if (bind(_socket, name, size) || listen(_socket, SOMAXCONN) || getsockname(_socket, name, &size)) {
    Engine::Log::Fatal("cannot listen on the loopback interface");
  }
  _port = ntohs(address.sin_port);
  _thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
  // Wakes the thread from `accept`, which then fails and ends the loop; without it `join` would
  // wait forever. The descriptor is closed only after the thread has stopped using it.
  shutdown(_socket, SHUT_RDWR);
  _thread.join();
  close(_socket);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

void LoopbackServer::Answer(const std::string& path, std::string body, int status) {
  const std::lock_guard lock(_mutex);
  _replies[path] = {status, std::move(body)};
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(_mutex);
  return _requests;
}

LoopbackServer::Reply LoopbackServer::Take(Request request) {
  const std::lock_guard lock(_mutex);
  _requests.push_back(std::move(request));
  // The request has been moved from, so the path is read from the stored copy. A path without a
  // reply gets a default one here: 404 with an empty body.
  return _replies[_requests.back().path];
}

void LoopbackServer::Serve() {
  // Connections stay open until the server stops. This is what leaves a client waiting when its
  // reply has status 0.
  std::vector<int> connections;
  for (int connection; (connection = accept(_socket, nullptr, nullptr)) >= 0;) {
    connections.push_back(connection);
    std::optional<Request> request = Receive(connection);
    if (!request) continue;
    const Reply reply = Take(std::move(*request));
    if (reply.status == 0) continue;
    // A body of "hi" with status 200 gives the status line, "Connection: close", "Content-Length:
    // 2", a blank line and "hi". The length tells the client where the body ends, as the
    // connection is not closed yet.
    const std::string answer = fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\n{}{}{}{}", reply.status,
                                           LENGTH_HEADER, reply.body.size(), END_OF_HEADERS, reply.body);
    // With this flag a client that has already gone causes an error, not a SIGPIPE that would end
    // the test program.
    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
  }
  for (const int connection : connections) close(connection);
}
