/*
 * Keeps the open popups in one static stack, which `BasePopup` enters in `Pop` and leaves in
 * `Close`. `Top` is the way to the uppermost popup and drops destroyed ones first, so the stack
 * can shrink on a mere look. The loops that close several popups rely on each `Close` taking one
 * off.
 */
#include "lobby/PopupManager.h"

#include <algorithm>

#include "app/audio/SoundManager.h"
#include "engine/core/Fields.h"
#include "engine/input/Input.h"

using namespace Engine;

namespace Quorbit {
namespace {

constexpr int BASE_SORT_ORDER = 10;

}  // namespace

void BasePopup::Describe(Fields<BasePopup>& field) { ENGINE_FIELDS(field, disappearWhenClose); }

void BasePopup::Pop() {
  PopupManager::RegistPopup(*this, true);
  Owner().SetActive(true);
}

void BasePopup::Close() {
  SoundManager::Shared()->PlaySfx("UI_Click_Negative2");
  // Off the stack before the listeners run, so one that opens another popup puts it above what
  // remains.
  PopupManager::UnregistLastPopup(*this);
  OnClose.Raise();
  OnClose.Clear();
  Owner().SetActive(!disappearWhenClose);
}

BasePopup* PopupManager::Top() {
  std::erase_if(popupList, [](const Ref<BasePopup>& popup) { return !popup; });
  return popupList.empty() ? nullptr : popupList.back().Get();
}

bool PopupManager::IsOpen(const BasePopup& popup) {
  return std::ranges::find(popupList, &popup, &Ref<BasePopup>::Get) != popupList.end();
}

int PopupManager::RegistPopup(BasePopup& popup, bool isOverlay) {
  // Registering the present top again adds no second entry; it only gives the same order once
  // more.
  if (Top() != &popup) {
    if (!isOverlay) Show(Top(), false);
    popupList.emplace_back(popup);
  }
  // The first popup gets 11, the second 12.
  return static_cast<int>(popupList.size()) + BASE_SORT_ORDER;
}

void PopupManager::UnregistLastPopup(const BasePopup& popup) {
  if (!Top()) return;
  if (Top() != &popup) {
    Log::Error("!!UnregistLastPopup : LastPopup is not same as current closing popup!!!:{}", popup.Owner().Name());
  }
  popupList.pop_back();
  Show(Top(), true);
}

void PopupManager::ClosePopup() {
  if (BasePopup* top = Top()) return top->Close();
  if (defaultPopup) defaultPopup->Pop();
}

void PopupManager::ClosePopupTo(const BasePopup& target) {
  while (IsOpen(target) && Top() != &target) ClosePopup();
}

void PopupManager::ClosePopupTo_Include(const BasePopup& target) {
  // Leaves the target itself on top, if it is open, for the next line to close.
  ClosePopupTo(target);
  if (IsOpen(target)) ClosePopup();
}

void PopupManager::CloseAll() {
  while (BasePopup* top = Top()) top->Close();
}

void PopupManager::ResetWithDefaultPopup(BasePopup* popup) {
  // No `OnClose` is raised and nothing is hidden here.
  popupList.clear();
  defaultPopup = popup;
}

void PopupManager::PrintPopupList() {
  int index = 0;
  for (const BasePopup* popup : popupList) {
    if (popup) Log::Error("{}:{}", index++, popup->Owner().Name());
  }
}

void PopupManager::OnUpdate() {
  if (Input::KeyDown(Key::Back)) ClosePopup();
}

}  // namespace Quorbit
