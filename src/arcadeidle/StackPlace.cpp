/*
 * Keeps the gold count and the visible pile in step while coins fly on and off. DoStack counts a
 * coin at once and reserves a height for it, but the coin joins the list only in Land, when its
 * flight is over. Credit changes the count with no coin, so the count can be far above the pile's
 * height. Unstack lets its callback lower the count first, and then takes coins off the top until
 * the pile fits it.
 */
#include "arcadeidle/StackPlace.h"

#include "app/save/UserData.h"
#include "app/services/HapticUtil.h"
#include "arcadeidle/ArcadeIdleManager.h"
#include "arcadeidle/ArcadeIdleUIMain.h"
#include "arcadeidle/StackableItem.h"
#include "arcadeidle/TopView.h"
#include "foundation/pool/ObjectPoolingManager.h"

using namespace Engine;
using namespace Quorbit::Common;

namespace Quorbit::ArcadeIdle {
namespace {

constexpr Vec3 LYING_FLAT{90, 0, 0};
/// The lowest coins are fixed to the character; each of the others trails the one this many places below it.
constexpr size_t SWAY_SPAN = 2;

// Ticks 1 to 10 ask for 1 each, 11 to 20 for 10, 21 to 30 for 50, and later ones for 100, so
// thirty ticks in a row ask for 10 + 100 + 500 = 610.
int AmountAtTick(int tick) { return tick <= 10 ? 1 : tick <= 20 ? 10 : tick <= 30 ? 50 : 100; }

StackableItem& TakeCoin() {
  const Ref<Object> coin = ObjectPoolingManager::Instance().GetObject(StackPlace::POOL);
  return *coin->Get<StackableItem>();
}

void Spend(StackableItem& coin, Vec3 from, Vec3 to, bool isHeard) {
  // Ends the coin's FollowStack routine, which would otherwise go on setting its position during
  // the flight.
  coin.SetOnStack(false);
  coin.MoveToPoint(from, to, [&coin] { coin.Owner().SetParent(Town().ObjectPoolLayer()); });
  if (!isHeard) return;
  coin.PlayStackSfx();
  HapticUtil::Haptic(HapticPattern::LightImpact);
}

}  // namespace

void StackPlace::Init() { SetStackCount(std::max(0, UserData::StackCount())); }

void StackPlace::SetStackCount(int count) {
  _stackCount = count;
  Town().IdleUIMain().topview().SetGoldText(std::to_string(count));
}

Vec3 StackPlace::PointAt(int height) const { return Owner().Position() + UP * (static_cast<float>(height) * _yDiff); }

void StackPlace::StackFrom(Vec3 source) {
  StackableItem& coin = TakeCoin();
  coin.Owner().SetPosition(source);
  DoStack(coin);
}

void StackPlace::DoStack(StackableItem& item) {
  Credit(1);
  const Vec3 start = item.Owner().Position();
  if (_stackHeight < _maxCount) {
    item.MoveToPoint(start, PointAt(++_stackHeight), [this, &item] { Land(item); });
  } else {
    // A full pile takes no more: the coin is counted, flies to the top and stays hidden there, as
    // no callback shows it again.
    item.MoveToPoint(start, PointAt(_maxCount), nullptr);
  }
  HapticUtil::Haptic(HapticPattern::LightImpact);
  if (_stackCount % 2 == 0) item.PlayStackSfx();
}

void StackPlace::Land(StackableItem& item) {
  Object& coin = item.Owner();
  // The end of the flight hid the coin and cleared its on-stack flag, so it is shown here before
  // FollowStack sets that flag again.
  coin.SetActive(true);
  coin.SetRotation(Euler(LYING_FLAT));
  coin.SetPosition(PointAt(static_cast<int>(_stackList.size()) + 1));  // The character may have walked on.
  FollowStack(item);
  item.ShowStackFx();
  _stackList.emplace_back(item);
}

void StackPlace::FollowStack(StackableItem& item) {
  if (_stackList.size() < SWAY_SPAN) return item.Owner().SetParent(&Owner());
  item.SetOnStack(true);
  // The coin is not in the list yet, so the third one, with two landed, follows index 0.
  StartRoutine(item.FollowStack(_stackList[_stackList.size() - SWAY_SPAN]));
}

void StackPlace::Unstack(Vec3 endPos, int count, const std::function<void(int)>& onUnstack) {
  if (_stackList.empty()) return;
  const int amount = AmountAtTick(count);
  // Worked out before the callback lowers the count. With 200 gold and an amount of 100, more than
  // 50 remain, so a pool coin flies and the pile stays. With 120, up to 100 may go; if 20 remain,
  // a pile of 50 sheds 30 coins, and only the first is heard.
  const bool staysFull = _stackCount > _maxCount + amount;
  onUnstack(amount);
  if (staysFull) return Spend(TakeCoin(), PointAt(_stackHeight), endPos, true);

  for (bool isFirst = true; _stackHeight > _stackCount && !_stackList.empty(); isFirst = false) {
    StackableItem& coin = *_stackList.back();
    _stackList.pop_back();
    --_stackHeight;
    Spend(coin, coin.Owner().Position(), endPos, isFirst);
  }
}

}  // namespace Quorbit::ArcadeIdle
