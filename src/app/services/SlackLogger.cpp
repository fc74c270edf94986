/*
 * Turns an error into a chat message and hangs a picture of the screen under it. `SendToRemote`
 * drops repeats and starts the routine on the `App`, so an `App` must exist. `Co_Report` posts the
 * message and takes its thread from the reply; `Co_UploadScreen` then captures the frame, stores
 * it as a file, and uploads that file to the thread.
 */
#include "app/services/SlackLogger.h"

#include <algorithm>

#include "app/startup/App.h"
#include "app/startup/BuildSetting.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/net/Http.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Files.h"

using namespace Engine;
using Korvel::BuildTools::BuildSetting;

// Nothing here logs an error: each would be reported in its turn.

namespace Korvel::Core {
namespace {

constexpr std::string_view SCREENSHOT_FILE = "screen_shot.png";
constexpr float UPLOAD_DELAY = 2;  // seconds
constexpr float TIME_OUT = 30;

Node Attachment(std::string_view color, std::string_view title, std::string_view text) {
  return Node::Map({{"color", color}, {"title", title}, {"text", text}});
}

/// A form that begins with the token, and names the sender after the given fields.
Http::Request Post(std::string_view path, std::vector<Http::FormField> form) {
  form.insert(form.begin(), {"token", BuildSetting::SLACK_TOKEN()});
  // A code of "abc" gives ":abc:", the form in which the chat service names an emoji.
  form.push_back({"icon_emoji", ':' + BuildSetting::CODE() + ':'});
  form.push_back({"username", Host::ProductName()});
  return {BuildSetting::SLACK_HOST() + std::string(path), std::move(form), TIME_OUT};
}

Http::Request Message(const std::string& text, const Node& attachments) {
  return Post("/api/chat.postMessage",
              {{"channel", BuildSetting::SLACK()}, {"text", text}, {"attachments", attachments.ToJson()}});
}

Http::Request Upload(const std::string& thread, std::string png) {
  Http::Request request = Post("/api/files.upload", {{"thread_ts", thread}, {"channels", BuildSetting::SLACK()}});
  request.form.push_back({"file", std::move(png), "screenshot.png", "image/png"});
  return request;
}

void StoreScreenshot(const std::string& png) {
  try {
    Files::Write(SCREENSHOT_FILE, png);
  } catch (const Files::Error& error) {
    Log::Warning("[SlackLogger.StoreScreenshot] {}", error.what());
  }
}

std::optional<std::string> StoredScreenshot() {
  try {
    return Files::Read(SCREENSHOT_FILE);
  } catch (const Files::Error& error) {
    Log::Warning("[SlackLogger.StoredScreenshot] {}", error.what());
    return {};
  }
}

Routine Co_UploadScreen(std::string thread) {
  co_await EndOfFrame();
  Bitmap screen = Graphics::ReadFrame();
  if (screen.pixels.empty()) co_return;  // Nothing is being drawn.
  // Reading the frame and encoding it as PNG are both slow, so they fall in different frames.
  co_await EndOfFrame();
  // The exchange empties `screen`, so the pixels are freed here and not held through the delay and
  // the upload.
  StoreScreenshot(std::exchange(screen, {}).ToPng());

  co_await Seconds(UPLOAD_DELAY);
  std::optional<std::string> png = StoredScreenshot();
  if (!png) co_return;
  const Http::Call call(Upload(thread, std::move(*png)));
  co_await call.Completion();
}

Routine Co_Report(Http::Request message) {
  const Http::Call call(std::move(message));
  co_await call.Completion();
  const Http::Response& response = call.Result();
  Log::Info("{}", response.body.empty() ? "ERROR" : response.body);
  if (!response.IsSuccess() || response.body.empty()) co_return;

  // The reply's "ts" identifies the posted message; sent back as "thread_ts", it puts the picture
  // in that message's thread.
  const std::string thread = Node::ParseJson(response.body).value_or(Node())["ts"].ToText();
  co_await Co_UploadScreen(thread);
}

}  // namespace

void SlackLogger::SetupAdditionalData(std::string_view inTitle, std::string_view inContents) {
  additionalDataList.push_back(Attachment("5040ff", inTitle, inContents));
}

void SlackLogger::SendToRemote(std::string_view inCondition, std::string_view inStackTrace) {
  if (!_enabled) _enabled = !BuildSetting::SLACK().empty();
  if (!*_enabled) return;

  // Only the trace is compared: another condition with the same trace counts as a repeat, and so
  // does a second empty trace.
  const int hash = static_cast<int>(std::hash<std::string_view>()(inStackTrace));
  if (std::ranges::count(reportHashValue, hash) > 0) return;
  // Recorded before the post starts, so a post that fails is not tried again for this trace.
  reportHashValue.push_back(hash);
  App::Coroutine(UploadScreenShot(inCondition, inStackTrace));
}

// Not a coroutine itself: the texts go into the request during the call, so the views need not
// outlive it.
Routine SlackLogger::UploadScreenShot(std::string_view inCondition, std::string_view inStackTrace) const {
  Node attachments = Node::List(
      {Attachment("ff5040", "Exception type", inCondition), Attachment("50ff40", "Callstack", inStackTrace)});
  for (const Node& attachment : additionalDataList) attachments.Add(attachment);
  return Co_Report(
      Message(fmt::format("Exception Occured : {} v{} {}", os, Host::Version(), Host::ProductName()), attachments));
}

}  // namespace Korvel::Core
