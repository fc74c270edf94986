#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Object.h"
#include "foundation/ui/UIMono.h"

namespace Engine {
class Animator;
class CanvasGroup;
}  // namespace Engine

class PartialCoin;

/// A coin counter ("Prefabs/UI/CoinHud"), which follows the balance by itself. A loss shows at once; a gain bursts out
/// as coins that fly into the icon while the number counts up.
class CoinHud final : public Korvel::UI::UIMono {
 public:
  enum class TMP { Coin, FXCoin, Max };

  static void Describe(Engine::Fields<CoinHud>& field);

  Engine::Text* operator[](TMP slot) const;

  /// Where the next burst starts: usually the pressed button's position.
  void SetSpreadCenter_WorldPosition_WithoutZ(Engine::Vec3 worldPosition);
  /// Whether gains too are shown at once.
  bool UseImmediatelyRefresh() const { return _useImmediatelyRefresh; }
  void SetUseImmediatelyRefresh(bool isImmediate) { _useImmediatelyRefresh = isImmediate; }
  void SetVisible(bool isVisible);

 private:
  /// A piece on its way, and where the burst throws it.
  struct Flight {
    Engine::Ref<PartialCoin> piece;
    Engine::Vec2 target;
    float distance;  // From there to the icon.
  };

  static constexpr float HAPTICE_INTERVAL = 0.1f;

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnAfterUpdate() override;
  std::string Check() const override;

  void OnRefresh(int coin);
  void SetCoinText(int coins);
  void Bounce();
  void HideAllCoinPartial();
  static void HideCoinPartial(PartialCoin* piece);

  /// In the space of the pieces.
  Engine::Vec2 PositionOf(const Engine::Rect& part) const;
  std::vector<Flight> PlanFlights(int gain, Engine::Vec2 center) const;
  void StartAbsorbing(const std::vector<Flight>& flights);
  void OnArrive(PartialCoin& piece);
  Engine::Routine Co_ObtainCoin(int gain);
  Engine::Routine Co_SpreadCoin(int gain);
  Engine::Routine Co_AbsorbCoinPartial(Engine::Ref<PartialCoin> piece, float length);

  std::vector<Engine::Ref<Engine::Text>> m_Tmp;
  Engine::Ref<Engine::CanvasGroup> m_Group;
  Engine::Ref<Engine::Rect> m_IconCoin;
  Engine::Ref<Engine::Animator> m_IconCoinAnim, m_TMPCoinAnim;
  bool _useImmediatelyRefresh = false;

  Engine::Ref<Engine::Rect> m_PoolRoot;
  Engine::Ref<PartialCoin> m_OriginPartial;
  std::vector<Engine::Ref<PartialCoin>> m_PartialList;
  int m_PartialCount = 35;

  // The frame is as wide as the number plus `m_FrameFactor`, within its limits.
  Engine::Ref<Engine::Rect> m_Fram;
  float m_FrameMinWidth = 160, m_FrameMaxWidth = 256, m_FrameFactor = 72;
  bool m_useFrameFactor = false;

  Engine::Ref<Engine::Rect> m_SpreadCoinCenter;
  float m_SpreadCoinMinDistance = 50, m_SpreadCoinMaxDistance = 250;
  float m_SpreadCoinTimeLength = 0.25f;
  float m_SpreadCoinMaxScale = 0.7f;
  Engine::Curve m_SpreadCoinCurve;

  // The nearest piece flies for the shortest time, the farthest for the longest.
  float m_AbsorbCoinMinTimeLength = 0.5f, m_AbsorbCoinMaxTimeLength = 1.5f;
  float m_AbsorbCoinMaxScale = 1;
  Engine::Curve m_AbsorbCoinCurve;

  int m_PrevCoin = 0;  // The number shown.
  bool m_NeedRefreshFrameRect = false;
  float m_AbsorbMinTimeFactor = 0, m_AbsorbMaxTimeFactor = 0;  // The first and the last arrival of the latest burst.
  double m_LastHapticAt = 0;
  int64_t m_LastAnimFrame = 0;
};
