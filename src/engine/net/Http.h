#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"

namespace Engine {
class Component;
}

/// Web requests. Each runs on a thread of its own; only http and https are spoken, and certificates are checked.
/// Nothing is logged here, since an address or a form may hold a secret.
namespace Engine::Http {

struct FormField {
  std::string name;
  std::string value;
  /// With a file name, the value is that file's bytes.
  std::string fileName;
  std::string contentType;
};

struct Request {
  std::string url;
  /// Without fields the request is a GET. With some it is a POST: URL-encoded, or multipart when one is a file.
  std::vector<FormField> form;
  /// Real seconds for the whole exchange; 0 is no limit.
  float timeout = 0;
};

struct Response {
  int status = 0;  // 0 when no answer came.
  std::string body;
  /// What went wrong, a status outside 200..299 included.
  std::string error;

  bool IsSuccess() const { return error.empty(); }
};

/// A request on its way. Destroying the call abandons it.
///
///     Http::Call call({.url = url, .timeout = 10});
///     co_await call.Completion();
///     if (call.Result().IsSuccess()) ...
class Call {
 public:
  explicit Call(Request request);
  ~Call();

  bool IsDone() const;
  /// Waits frame by frame until it is done.
  Routine Completion() const;
  /// Until it is done, this is a failure.
  const Response& Result() const;

 private:
  class Transfer;
  std::unique_ptr<Transfer> _transfer;
};

/// Calls back on the main loop, unless the routines of `owner` end first.
void Send(Component& owner, Request request, std::function<void(const Response&)> onDone);

}  // namespace Engine::Http
