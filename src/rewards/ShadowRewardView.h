#pragma once

#include "foundation/ui/UIBase.h"
#include "rewards/ShadowRewardManager.h"

namespace Engine {
class Rect;
class Text;
}  // namespace Engine

namespace Quorbit::Common {
class IShopModel;
}

namespace Quorbit::ShadowReward::UI {

class ShadowRewardView_Base : public Korvel::UIv2::UIBase {
 public:
  static void Describe(Engine::Fields<ShadowRewardView_Base>& field);

 protected:
  Engine::Ref<Engine::Button> BTN_NextLevel, BTN_GetIt, BTN_MorePercent, BTN_NoThanks;
  Engine::Ref<Engine::Object> GO_Balloon;
  Engine::Ref<Engine::Rect> RTF_SkinMask;
  Engine::Ref<Engine::Text> TMP_Title, TMP_NextLevel, TMP_GetIt, TMP_Percent, TMP_MorePercent, TMP_NoThanks;
};

/// The last screen of a stage: the silhouette fills with colour from the feet up, and once full can be taken.
class ShadowRewardView final : public ShadowRewardView_Base {
 public:
  /// Puts an item's model in the picture, where it stays until the screen has closed. Null when it has none.
  using ModelLoader = std::function<Common::IShopModel*(Korvel::Statics::EShopMainCategory, int itemId)>;

  /// The height of the model's picture, in UI units.
  static constexpr float MAX_HEIGHT = 512;

  void Init();
  /// With nothing to show it calls `onHideCallback` at once. That is never called when the player leaves for the shop.
  bool TryShow(std::function<void()> onHideCallback, const ModelLoader& onLoadSkin);

  void OnButtonEvent(Engine::Button& button) override;

 private:
  void OnClickGetIt();
  void OnClickMorePercent();
  void OnClickNoThanks();
  void Hide();
  void LockForVideo();
  void HideOffer();
  /// The item when it is full, and more fill until then.
  void ShowOffer();
  void ShowFill(float fraction);
  Engine::Routine Co_Directing();
  Engine::Routine Co_Increase(float normalBegin, float normalEnd);
  Engine::Routine Co_IncreaseAfterVideo(float normalBegin);

  std::function<void()> _onHideCallback;
  ShadowRewardManager::ShadowRewardInfo _info;
  Engine::RoutineHandle _coDirecting;
  bool _lockedButtons = false;
  Common::IShopModel* _model = nullptr;
};

}  // namespace Quorbit::ShadowReward::UI
