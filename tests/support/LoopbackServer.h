#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A web server on a free port of this machine. It answers as it was told to, or else with 404, and keeps what it got.
class LoopbackServer {
 public:
  struct Request {
    std::string method, path, headers, body;
  };

  LoopbackServer();
  ~LoopbackServer();

  /// "http://127.0.0.1:<port>", followed by `path`.
  std::string Url(const std::string& path = {}) const;

  void Answer(const std::string& path, std::string body, int status = 200);
  /// Requests for this path are taken, and left waiting.
  void NeverAnswer(const std::string& path) { Answer(path, {}, 0); }
  /// In the order they came.
  std::vector<Request> Requests() const;

 private:
  struct Reply {
    int status = 404;
    std::string body;
  };

  void Serve();
  Reply Take(Request request);

  int _socket;
  int _port;
  mutable std::mutex _mutex;
  std::map<std::string, Reply> _replies;
  std::vector<Request> _requests;
  std::thread _thread;
};
