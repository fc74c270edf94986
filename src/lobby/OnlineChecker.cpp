/*
 * Probes the network with a request and holds back the caller's callback until a probe succeeds. A
 * failed first probe stores the callback and opens the notice, whose button repeats the probe; a
 * success then removes the notice and runs the stored callback. All state is static, so callers
 * share one notice.
 */
#include "lobby/OnlineChecker.h"

#include "app/save/User.h"
#include "app/startup/BuildSetting.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "foundation/ui/SimpleLoading.h"
#include "foundation/util/ColorExtensions.h"
#include "foundation/util/ObjectUtil.h"
#include "lobby/OfflineNotiView.h"

using namespace Engine;
using namespace Korvel::Util;
using Korvel::BuildTools::BuildSetting;
using Korvel::Core::User;
using KorvelAssets::Loading::SimpleLoading;

namespace Quorbit::OnlineCheck {
namespace {

constexpr float PROBE_TIME_OUT = 10;

}  // namespace

void OnlineChecker::Check(std::function<void()> doneCallback) {
  if (_view) return;
  if (!doneCallback) doneCallback = [] {};
  if (User::NoAds()) return doneCallback();
  CheckNetwork_([doneCallback](bool isOnline) {
    if (isOnline) return doneCallback();
    if (_view) return;  // An earlier check has failed meanwhile.
    _doneCallback = doneCallback;
    ShowView();
  });
}

void OnlineChecker::CheckNetwork_(std::function<void(bool)> onAnswer) {
  Http::Request probe;
  probe.url = BuildSetting::ONLINE_PROBE_URL();
  probe.timeout = PROBE_TIME_OUT;
  Http::Send(TryCreateComp(), std::move(probe), [onAnswer = std::move(onAnswer)](const Http::Response& response) {
    const bool isOnline = response.IsSuccess();
    Log::Write(Log::Level::Info, ColorExtensions::Pink(fmt::format("Is Online : {}", isOnline)));
    onAnswer(isOnline);
  });
}

OnlineChecker::Comp_& OnlineChecker::TryCreateComp() {
  if (!_comp) {
    _comp = Object::Create("OnlineChcker").Add<Comp_>();
    _comp->Owner().KeepAcrossScenes();
  }
  return *_comp;
}

void OnlineChecker::ShowView() {
  _lockedButtons = false;
  _view = ObjectUtil::LoadAndInstantiate<UI::OfflineNotiView>("OfflineNotiView", nullptr);
  if (_view) return _view->Init(OnClickCheckAgain);
  Log::Error("[OnlineChecker] 오프라인 노티 뷰 를 생성하지 못했습니다.");
  // Without a notice there is no button to repeat the test, so the callback runs even though the
  // device is offline; otherwise it would stay stored and unanswered.
  Finish();
}

void OnlineChecker::OnClickCheckAgain(std::function<void()> onFailCallback) {
  // Lets one repeated test run at a time: the flag is set here and cleared by the answer.
  if (std::exchange(_lockedButtons, true)) return;
  CheckNetwork_([onFailCallback](bool isOnline) {
    _lockedButtons = false;
    isOnline ? HideView() : onFailCallback();
  });
}

void OnlineChecker::HideView() {
  // _view is emptied before Finish, so a callback that calls Check again is not turned away
  // because of the old notice.
  ObjectUtil::SafeDestroy(std::exchange(_view, nullptr));
  SimpleLoading::Instance().HidePartOfScreen();
  Finish();
}

void OnlineChecker::Finish() {
  // Emptied before the call, so the callback runs once and may itself start a check that stores a
  // new one.
  if (const auto done = std::exchange(_doneCallback, nullptr)) done();
}

}  // namespace Quorbit::OnlineCheck
