#include "foundation/Register.h"

#include "engine/resources/Registry.h"
#include "foundation/tween/SimpleTransformer.h"
#include "foundation/tween/SimpleTransformer2.h"
#include "foundation/ui/LoadingView.h"
#include "foundation/ui/OverlayTestViews.h"
#include "foundation/ui/SimpleWidgets.h"
#include "foundation/ui/SnapScrollView.h"
#include "foundation/ui/ToastMessageView.h"
#include "foundation/ui/UIGeneratorSettings.h"
#include "foundation/util/CameraController.h"
#include "foundation/util/FrameHelper.h"
#include "foundation/util/SimpleRotation.h"
#include "foundation/util/SpriteAnimator.h"

namespace Korvel {

void RegisterFoundation() {
  using Engine::Register;

  Register<KorvelAssets::Loading::LoadingView>();
  Register<KorvelAssets::Loading::TestMain>();
  Register<KorvelAssets::UI::ToastMessageTestView>();
  Register<KorvelAssets::UI::ToastMessageView>();
  Register<UI::FastButton>();
  Register<UI::SnapScrollView>();
  Register<UI::UISimpleRectMatchScaler>();
  Register<UI::UISimpleRotation>();
  Register<UI::UISimpleScaler>();
  Register<UIv2::UIGeneratorSettings>();
  Register<Util::SimpleCC::CameraController>();
  Register<Util::SimpleCC::CameraInfo>();
  Register<Util::SimpleRotation>();
  Register<Util::SimpleTF::SimpleTransformer>();
  Register<Util::SimpleTF::SimpleTransformer2>();
  Register<Util::SimpleTF::SimpleTransformInfo>();
  Register<Util::SpriteAnimator>();
  Register<Util::SpriteImport>();
  Engine::RegisterAs<Util::FrameHelper::Comp_>("FrameHelper");
}

}  // namespace Korvel
