#include "foundation/Register.h"

#include "engine/resources/Registry.h"
#include "foundation/ui/LoadingView.h"
#include "foundation/ui/ToastMessageView.h"
#include "foundation/util/FrameHelper.h"

namespace Korvel {

void RegisterFoundation() {
  Engine::Register<KorvelAssets::Loading::LoadingView>();
  Engine::Register<KorvelAssets::UI::ToastMessageView>();
  Engine::RegisterAs<Util::FrameHelper::Comp_>("FrameHelper");
}

}  // namespace Korvel
