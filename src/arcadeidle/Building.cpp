/*
 * Turns gold into building levels and keeps the progress in `Prefs`. `Init` restores the level
 * first and then the open price, which is capped by that level's full price, and shows the
 * matching model. While the character stands still, stay ticks ask the gold pile for coins, and
 * its callback hands the amount to `Pay`. When the price reaches 0, `FinishLevel` moves on to the
 * next level, saves and celebrates.
 */
#include "arcadeidle/Building.h"

#include "app/ads/AdsHelper.h"
#include "app/analytics/AnalyticsHelper.h"
#include "app/save/UserData.h"
#include "arcadeidle/AI_Foothold.h"
#include "arcadeidle/ArcadeIdleManager.h"
#include "arcadeidle/LevelManager.h"
#include "arcadeidle/Npc.h"
#include "arcadeidle/StackPlace.h"
#include "battle/flow/BattleManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "foundation/util/Replay.h"

using namespace Engine;
using namespace KorvelAssets::Common;

namespace Quorbit::ArcadeIdle {
namespace {

constexpr float FANFARE_VOLUME = 2;
constexpr float POP_VOLUME = 1.5f;

}  // namespace

void Building::Describe(Fields<Building>& field) {
  ENGINE_FIELDS(field, _id, _foothold, _objectByLv, _upgradeFx, _priceByLv, _tutorialArrow, _tutorialFx);
  ENGINE_FIELDS(field, _completeSfx, _completeSfx2, _applauseSfx, _popSfx, _npcs);
}

std::string Building::Check() const {
  if (_objectByLv.size() != _priceByLv.size() + 1) return "a building needs one model more than it has prices";
  // A price of 0 would count as paid from the start: `StayProc` would refuse to take gold, and the
  // level would never be finished.
  return std::ranges::all_of(_priceByLv, [](int price) { return price > 0; }) ? "" : "a price must be above 0";
}

AI_Foothold& Building::Foothold() const { return *_foothold; }

void Building::Init() {
  _foothold->ReportTo(*this);
  LoadFromCache();
  LoadBuilding();
  RefreshFoothold();
  if (IsTutorialStart()) {
    ShowTutorialMarks(true);
    Town().LevelManager()->ShowTutorial();
  }
  _isCompleted = IsCompletedLevel() && IsCompletedPrice();
}

std::string Building::GetCacheKey(ECacheType type) const {
  // `Building_02` saves its level under "ai_b_2_Level". The id's number and the name of the cache
  // type are part of the key, so reordering or renaming those enumerators loses or mixes up saved
  // progress.
  return fmt::format("ai_b_{0}_{1}", static_cast<int>(_id), EnumName(type));
}

void Building::LoadFromCache() {
  _curLevel = std::clamp(Prefs::GetInt(GetCacheKey(ECacheType::Level)), 0, static_cast<int>(_priceByLv.size()));
  // With nothing left to pay an unfinished level could never be finished.
  const int saved = Prefs::GetInt(GetCacheKey(ECacheType::Price));
  // For a level that costs 100, a saved 30 stays 30, a saved 150 is cut to 100 and a saved 0
  // becomes 100.
  _curPrice = saved > 0 ? std::min(saved, FullPrice()) : FullPrice();
}

void Building::SaveToCache() const {
  Prefs::SetInt(GetCacheKey(ECacheType::Level), _curLevel);
  Prefs::SetInt(GetCacheKey(ECacheType::Price), _curPrice);
  Town().SaveGoldCount();
}

void Building::LoadBuilding() {
  for (int level = 0; level < MaxLevel(); ++level) Show(_objectByLv[level], level == _curLevel);
  if (IsTutorialEnd()) {
    ShowTutorialMarks(false);
    Town().LevelManager()->EndTutorial();
  }
  // True on the finished model: with three models, at level 2. As this runs both on loading and
  // after an upgrade, the townspeople appear in either case.
  if (_curLevel + 1 == MaxLevel()) ShowNpcs();
}

void Building::RefreshFoothold() {
  _foothold->SetBuildingText(std::to_string(_curPrice));
  if (IsCompletedLevel()) StartRoutine(_foothold->HideFoothold());
}

void Building::ShowTutorialMarks(bool isOn) {
  Show(_tutorialArrow, isOn);
  Show(_tutorialFx, isOn);
}

void Building::ShowNpcs() {
  for (const Npc* npc : _npcs) Show(npc, true);
}

void Building::RestartCount(std::string_view footholdState) {
  if (auto* animator = _foothold->Owner().Get<Animator>()) animator->Play(footholdState);
  _curUnstackCount = 0;
}

void Building::EnterProc() { RestartCount("Foothold_Enter"); }

void Building::ExitProc() {
  RestartCount("Foothold_Exit");
  SaveToCache();
}

void Building::StayProc() {
  ArcadeIdleManager& town = Town();
  if (!town.IsIn(GameStates::Movement) || town.IsTouching()) return;
  if (_isCompleted || IsCompletedPrice() || town.StackPlace().StackCount() <= 0) return;
  town.StackPlace().Unstack(Owner().Position(), ++_curUnstackCount, [this](int amount) {
    Pay(amount);
    RefreshFoothold();
  });
}

void Building::Pay(int priceCut) {
  StackPlace& stack = Town().StackPlace();
  // Asked for 10 with 7 gold in the pile and 4 left to pay, it takes 4, so neither the pile nor
  // the price drops below 0.
  const int paid = std::min({priceCut, stack.StackCount(), _curPrice});
  stack.Credit(-paid);
  _curPrice -= paid;
  // Ordinary payments are not written one by one; they wait for `ExitProc`, `FinishLevel` or the
  // town's `Leave`.
  if (stack.StackCount() == 0) SaveToCache();
  if (IsCompletedPrice()) FinishLevel();
}

void Building::FinishLevel() {
  AnalyticsHelper::SendEvent_BuildArcadeIdle(Common::UserData::NumberOfEnteredArcadeIdle(), static_cast<int>(_id));
  // The level goes up first because `FullPrice` reads it. With prices 50 and 100, finishing level
  // 0 opens level 1 at 100; finishing that gives level 2 at 0, the completed building.
  ++_curLevel;
  _curPrice = FullPrice();
  SaveToCache();
  LoadBuilding();
  OnUpgradeComplete();

  for (const auto& clip : {_completeSfx, _completeSfx2, _applauseSfx}) PlaySfx(clip, FANFARE_VOLUME);
  PlaySfx(_popSfx, POP_VOLUME);
  ShowUpgradFx();
  _isCompleted = IsCompletedLevel();
}

void Building::OnUpgradeComplete() const {
  // `Range` leaves out its upper bound, so on average half of the finished levels ask for an ad.
  // The level that ends the tutorial does not.
  if (!IsTutorialEnd() && Random::Shared().Range(0, 2) == 0) AdsHelper::ShowInterstitial_OnLoadBuilding();
}

void Building::ShowUpgradFx() { Replay(_upgradeFx); }

}  // namespace Quorbit::ArcadeIdle
