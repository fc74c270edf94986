/*
 * Performs web requests with libcurl, one thread and one curl session for each call. Constructing
 * a `Call` starts its `Transfer`, whose thread fills in the response and then sets an atomic flag.
 * The main loop polls that flag frame by frame and reads the response only once it is set, so no
 * lock is needed. Destroying the call asks the thread to stop, wakes it from its wait and joins
 * it.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine::Http {
namespace {

// 64 MiB; a body of exactly this size still passes.
constexpr size_t MAX_BODY_SIZE = 64 << 20;
constexpr long MAX_REDIRECTS = 5;
// The longest single wait for the network; traffic or a wake-up ends it sooner.
constexpr int POLL_MILLISECONDS = 1000;

// The freeing function is part of the type, so the handle needs no stored deleter.
template <class T, auto Free>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

CURLM* OpenSession() {
  // A static is initialised once even if several threads get here together, and curl's global
  // set-up has to precede its other calls.
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  return curl_multi_init();
}

/// Taking less than all ends the transfer with an error.
size_t AppendToBody(char* bytes, size_t, size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > MAX_BODY_SIZE) return 0;
  body.append(bytes, count);
  return count;
}

std::string Escape(const std::string& text) {
  const Handle<char, curl_free> escaped(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
  return escaped ? escaped.get() : "";
}

// Names and values are escaped apart from the separators: a = "1 2" and b = "x&y" give
// `a=1%202&b=x%26y`.
std::string UrlEncode(const std::vector<FormField>& form) {
  std::string body;
  for (const FormField& field : form) {
    body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escape(field.name), Escape(field.value));
  }
  return body;
}

// The caller owns the result and must keep it until the transfer has ended. curl copies the names
// and values into it.
curl_mime* MakeMultipart(CURL* easy, const std::vector<FormField>& form) {
  curl_mime* parts = curl_mime_init(easy);
  for (const FormField& field : form) {
    curl_mimepart* part = curl_mime_addpart(parts);
    curl_mime_name(part, field.name.c_str());
    curl_mime_data(part, field.value.data(), field.value.size());
    if (!field.fileName.empty()) curl_mime_filename(part, field.fileName.c_str());
    if (!field.contentType.empty()) curl_mime_type(part, field.contentType.c_str());
  }
  return parts;
}

// The parameters are taken by value because the routine outlives the call that started it. `call`
// lives in the routine, so ending the routine early abandons the request without calling back. The
// response is gone once `onDone` returns, unless it was copied.
Routine CO_Send(Request request, std::function<void(const Response&)> onDone) {
  const Call call(std::move(request));
  co_await call.Completion();
  if (onDone) onDone(call.Result());
}

}  // namespace

class Call::Transfer {
 public:
  explicit Transfer(Request request) : _request(std::move(request)) {}

  /// Null until it is done.
  const Response* Result() const { return _isDone ? &_response : nullptr; }

 private:
  void Run(const std::stop_token& stop) {
    const Handle<CURL, curl_easy_cleanup> easy(curl_easy_init());
    Handle<curl_mime, curl_mime_free> parts;
    Configure(easy.get());
    // One field with a file name makes the whole form multipart.
    if (std::ranges::any_of(_request.form, [](const FormField& field) { return !field.fileName.empty(); })) {
      parts.reset(MakeMultipart(easy.get(), _request.form));
      curl_easy_setopt(easy.get(), CURLOPT_MIMEPOST, parts.get());
    } else if (!_request.form.empty()) {
      // curl copies the text, so the temporary string may go at once.
      curl_easy_setopt(easy.get(), CURLOPT_COPYPOSTFIELDS, UrlEncode(_request.form).c_str());
    }

    const CURLcode outcome = Perform(easy.get(), stop);
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // An answer can have both a status and an error, as when a 200 is cut off for its size.
    _response.status = static_cast<int>(status);
    if (outcome != CURLE_OK) {
      _response.error = curl_easy_strerror(outcome);
    } else if (status / 100 != 2) {
      _response.error = fmt::format("HTTP status {}", status);
    }
    // Must come last: from here on another thread may read the response.
    _isDone = true;
  }

  void Configure(CURL* easy) {
    curl_easy_setopt(easy, CURLOPT_URL, _request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A form is never sent on to another address, and a secure request never to a plain one.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, long{_request.form.empty()});
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, _request.url.starts_with("http:") ? "http,https" : "https");
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // Rounded up, since 0 means no limit to curl: 0.0004 s becomes 1 ms and not endless.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long{CeilToInt(_request.timeout * 1000.0)});
    // Keeps curl from using signals for its timeouts, which does not go with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Giving up does not wait for a name look-up.
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_response.body);
  }

  /// Returns at once when asked to stop.
  CURLcode Perform(CURL* easy, const std::stop_token& stop) {
    CURLM* session = _session.get();
    // The wake-up is one of the few curl calls allowed from another thread. If the stop came
    // earlier, the callback runs right here.
    const std::stop_callback wake(stop, [session] { curl_multi_wakeup(session); });
    curl_multi_add_handle(session, easy);
    int running = 0;
    while (curl_multi_perform(session, &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
      curl_multi_poll(session, nullptr, 0, POLL_MILLISECONDS, nullptr);
    }
    int left = 0;
    const CURLMsg* message = curl_multi_info_read(session, &left);
    // No message means that the loop was left before the transfer ended. The result is copied out
    // now, as the message does not outlast the removal of the handle.
    const CURLcode outcome = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(session, easy);
    return outcome;
  }

  const Request _request;
  Response _response;
  std::atomic<bool> _isDone = false;
  const Handle<CURLM, curl_multi_cleanup> _session{OpenSession()};
  std::jthread _thread{[this](std::stop_token stop) { Run(stop); }};  // Last, so that it ends before the rest does.
};

Call::Call(Request request) : _transfer(std::make_unique<Transfer>(std::move(request))) {}
// Defined here because `Transfer` is incomplete in the header.
Call::~Call() = default;

bool Call::IsDone() const { return _transfer->Result() != nullptr; }

// Waits at least one frame, even when the answer is already there.
Routine Call::Completion() const {
  do {
    co_await NextFrame();
  } while (!IsDone());
}

const Response& Call::Result() const {
  // Shared by pending calls; its error text is what makes `IsSuccess` false.
  static const Response PENDING{.error = "No answer yet"};
  return IsDone() ? *_transfer->Result() : PENDING;
}

void Send(Component& owner, Request request, std::function<void(const Response&)> onDone) {
  owner.StartRoutine(CO_Send(std::move(request), std::move(onDone)));
}

}  // namespace Engine::Http
