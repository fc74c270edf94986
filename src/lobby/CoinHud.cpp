/*
 * Shows the coin balance and animates its changes. OnRefresh hears of a new balance, cancels
 * whatever is running and either sets the number at once or starts Co_ObtainCoin. That routine
 * first waits for Co_SpreadCoin, which throws pooled pieces outward and calls StartAbsorbing to
 * send them to the icon. StartAbsorbing also sets the two arrival times by which Co_ObtainCoin
 * counts the number up. m_PrevCoin holds the number on screen, not the balance, so an interrupted
 * count can go on from where it stood.
 */
#include "lobby/CoinHud.h"

#include "app/save/User.h"
#include "app/services/HapticUtil.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "lobby/PartialCoin.h"

using namespace Engine;
using Korvel::Core::User;
using Quorbit::Common::HapticUtil;

namespace {

// Radians from one piece of a burst to the next.
constexpr float MIN_TURN = PI / 10;
// Steps lie between 18 and 40.5 degrees, so a burst of 35 pieces makes about 2.8 turns on average.
constexpr float MAX_TURN = 9 * PI / 40;

}  // namespace

void CoinHud::Describe(Fields<CoinHud>& field) {
  field.Base<UIMono>();
  ENGINE_FIELDS(field, m_Tmp, m_Group, m_IconCoin, m_IconCoinAnim, m_TMPCoinAnim, _useImmediatelyRefresh, m_PoolRoot,
                m_OriginPartial, m_PartialList, m_PartialCount, m_Fram, m_FrameMinWidth, m_FrameMaxWidth, m_FrameFactor,
                m_useFrameFactor, m_SpreadCoinCenter, m_SpreadCoinMinDistance, m_SpreadCoinMaxDistance,
                m_SpreadCoinTimeLength, m_SpreadCoinMaxScale, m_SpreadCoinCurve, m_AbsorbCoinMinTimeLength,
                m_AbsorbCoinMaxTimeLength, m_AbsorbCoinMaxScale, m_AbsorbCoinCurve);
}

// Covers the parts that are used without a null test; the frame, the group and the animators may
// be absent.
std::string CoinHud::Check() const {
  const bool isWhole = (*this)[TMP::Coin] && m_IconCoin && m_PoolRoot && m_SpreadCoinCenter;
  return isWhole ? "" : "a coin counter needs a number, an icon, a pool root and a spread centre";
}

Text* CoinHud::operator[](TMP slot) const {
  const auto index = static_cast<size_t>(slot);
  return index < m_Tmp.size() ? m_Tmp[index].Get() : nullptr;
}

// Keeps the texts dark until OnFirstFrame has a number to show. Pieces already listed count
// towards the pool: 30 listed with a count of 35 adds 5.
void CoinHud::OnCreate() {
  UIMono::OnCreate();
  for (Text* text : m_Tmp) {
    if (text) text->SetEnabled(false);
  }
  while (m_OriginPartial && std::ssize(m_PartialList) < m_PartialCount) {
    m_PartialList.emplace_back(Instantiate(*m_OriginPartial, &m_PoolRoot->Owner()));
  }
}

// Being hidden ended any flight where it stood.
void CoinHud::OnEnable() {
  HideAllCoinPartial();
  // The number is not enabled before OnFirstFrame. After that, this picks up changes that
  // OnRefresh skipped while the counter was inactive.
  if ((*this)[TMP::Coin]->IsEnabled()) SetCoinText(User::Coin());
}

void CoinHud::OnFirstFrame() {
  SetCoinText(User::Coin());
  (*this)[TMP::Coin]->SetEnabled(true);
  User::OnChangedCoinEvent().Listen(*this, &CoinHud::OnRefresh);
}

void CoinHud::OnAfterUpdate() {
  // The exchange stands last, so the request is used up only when there is a frame to resize.
  if (!m_useFrameFactor || !m_Fram || !std::exchange(m_NeedRefreshFrameRect, false)) return;
  Text& number = *(*this)[TMP::Coin];
  // With the default limits, a number 100 wide wants 172 and gets it; one 200 wide wants 272, gets
  // 256 and has to shrink.
  const float wanted = number.PreferredWidth() + m_FrameFactor;
  m_Fram->SetWidth(std::min(std::max(wanted, m_FrameMinWidth), m_FrameMaxWidth));
  number.SetShrinksToFit(wanted > m_FrameMaxWidth);
}

void CoinHud::SetSpreadCenter_WorldPosition_WithoutZ(Vec3 worldPosition) {
  if (!m_SpreadCoinCenter) return;
  Object& center = m_SpreadCoinCenter->Owner();
  center.SetPosition(worldPosition);
  // The world position may lie at another depth, so the local z is put back to 0.
  center.SetLocalPosition({Vec2(center.LocalPosition()), 0});
}

void CoinHud::SetVisible(bool isVisible) {
  if (m_Group) m_Group->alpha = isVisible ? 1 : 0;
}

void CoinHud::OnRefresh(int coin) {
  // Stops the flights as well as the count, so their pieces have to be hidden by hand. If the
  // number stood at 120 when the balance becomes 250, the new burst is for 130.
  StopAllRoutines();
  HideAllCoinPartial();
  if (coin == m_PrevCoin || !Owner().IsActive()) return;
  if (coin < m_PrevCoin || _useImmediatelyRefresh) {
    SetCoinText(coin);
    Bounce();
  } else {
    StartRoutine(Co_ObtainCoin(SaturatingSubtract(coin, m_PrevCoin)));
  }
}

void CoinHud::SetCoinText(int coins) {
  m_PrevCoin = coins;
  m_NeedRefreshFrameRect = true;
  (*this)[TMP::Coin]->SetText(std::to_string(coins));
  (*this)[TMP::Coin]->SetShrinksToFit(false);
}

void CoinHud::Bounce() {
  if (m_IconCoinAnim) m_IconCoinAnim->Restart();
  if (m_TMPCoinAnim) m_TMPCoinAnim->Restart();
}

void CoinHud::HideAllCoinPartial() {
  for (PartialCoin* piece : m_PartialList) HideCoinPartial(piece);
}

void CoinHud::HideCoinPartial(PartialCoin* piece) {
  if (!piece) return;
  piece->Initialize();
  piece->Owner().SetActive(false);
}

Vec2 CoinHud::PositionOf(const Rect& part) const { return m_PoolRoot->Owner().ToLocal(part.Owner().Position()); }

Routine CoinHud::Co_ObtainCoin(int gain) {
  co_await Co_SpreadCoin(gain);
  co_await Seconds(m_AbsorbMinTimeFactor);

  // Doubles hold any int exactly, which floats do not.
  const double start = m_PrevCoin, finish = User::Coin();
  // With the defaults of 0.5 and 1.5, the count starts 0.5 seconds after the spread and lasts 1
  // second. When both times are equal the length is 0, the loop is skipped and the final number
  // appears at once.
  const float length = m_AbsorbMaxTimeFactor - m_AbsorbMinTimeFactor;
  for (float elapsed = 0; elapsed < length;) {
    co_await NextFrame();
    elapsed += Time::Delta();
    SetCoinText(RoundToInt(Lerp(start, finish, elapsed / length)));
  }
  SetCoinText(User::Coin());
}

std::vector<CoinHud::Flight> CoinHud::PlanFlights(int gain, Vec2 center) const {
  const Vec2 icon = PositionOf(*m_IconCoin);
  std::vector<Flight> flights;
  float angle = 0;
  // A gain of 3 throws at most 3 pieces, and a large gain is limited by the pool.
  for (int i = 0; i < std::min<int>(gain, std::ssize(m_PartialList)); ++i) {
    angle += Random::Shared().Range(MIN_TURN, MAX_TURN);
    const float radius = Random::Shared().Range(m_SpreadCoinMinDistance, m_SpreadCoinMaxDistance);
    const Vec2 target = center + Vec2(std::cos(angle), std::sin(angle)) * radius;
    if (m_PartialList[i]) flights.push_back({m_PartialList[i], target, glm::distance(target, icon)});
  }
  return flights;
}

Routine CoinHud::Co_SpreadCoin(int gain) {
  const Vec2 center = PositionOf(*m_SpreadCoinCenter);
  const std::vector<Flight> flights = PlanFlights(gain, center);
  const auto spread = [&](float amount) {
    for (const Flight& flight : flights) {
      flight.piece->SetAnchoredPosition(Lerp(center, flight.target, amount));
      flight.piece->SetLocalScale(Vec3(Lerp(0, m_SpreadCoinMaxScale, amount)));
    }
  };

  // Places the pieces at the centre with scale 0 before they become active, so they do not flash
  // up where they last stood.
  spread(0);
  for (const Flight& flight : flights) flight.piece->Owner().SetActive(true);
  for (float elapsed = 0; elapsed < m_SpreadCoinTimeLength;) {
    co_await NextFrame();
    elapsed += Time::Delta();
    spread(m_SpreadCoinCurve.Evaluate(elapsed / m_SpreadCoinTimeLength));
  }
  StartAbsorbing(flights);
}

void CoinHud::StartAbsorbing(const std::vector<Flight>& flights) {
  // Set before the empty check, because Co_ObtainCoin needs both times even when no piece flies.
  m_AbsorbMinTimeFactor = m_AbsorbCoinMinTimeLength;
  m_AbsorbMaxTimeFactor = m_AbsorbCoinMaxTimeLength;
  if (flights.empty()) return;

  const auto [nearest, farthest] = std::ranges::minmax(flights, {}, &Flight::distance);
  const bool areEquallyFar = Approximately(nearest.distance, farthest.distance);
  // A lone piece, or several at one distance, takes the longest time.
  if (areEquallyFar) m_AbsorbMinTimeFactor = m_AbsorbMaxTimeFactor;
  for (const Flight& flight : flights) {
    // Distances of 200, 300 and 400 give 0, 0.5 and 1, which with the default times means flights
    // of 0.5, 1 and 1.5 seconds.
    const float remoteness = InverseLerp(nearest.distance, farthest.distance, flight.distance);
    StartRoutine(Co_AbsorbCoinPartial(flight.piece, Lerp(m_AbsorbMinTimeFactor, m_AbsorbMaxTimeFactor, remoteness)));
  }
}

// Takes the piece by value, since the list of flights ends with Co_SpreadCoin while this routine
// runs on.
Routine CoinHud::Co_AbsorbCoinPartial(Ref<PartialCoin> piece, float length) {
  const Vec2 start = piece->AnchoredPosition(), finish = PositionOf(*m_IconCoin);
  for (float elapsed = 0; elapsed < length;) {
    co_await NextFrame();
    elapsed += Time::Delta();
    const float amount = m_AbsorbCoinCurve.Evaluate(elapsed / length);
    piece->SetAnchoredPosition(Lerp(start, finish, amount));
    piece->SetLocalScale(Vec3(Lerp(m_SpreadCoinMaxScale, m_AbsorbCoinMaxScale, amount)));
    piece->SetAdditiveAlpha(amount);
  }
  OnArrive(*piece);
}

// Pieces that land together share one bounce and one vibration.
void CoinHud::OnArrive(PartialCoin& piece) {
  HideCoinPartial(&piece);
  // After a bounce in frame 100, arrivals in frames 100 and 101 add none; one in frame 102 does.
  if (Time::Frame() - m_LastAnimFrame > 1) {
    m_LastAnimFrame = Time::Frame();
    Bounce();
  }
  if (Time::Now() - m_LastHapticAt >= HAPTICE_INTERVAL) {
    m_LastHapticAt = Time::Now();
    HapticUtil::Haptic_EnemyHit();
  }
}
