/*
 * Hands the app core's component and asset types to the engine registry, one `Register` call per
 * type, all from a single function. Nothing is created or configured here, and no result is passed
 * back to the caller.
 */
#include "app/Register.h"

#include "app/ads/AdManager.h"
#include "app/analytics/AdjustEvents.h"
#include "app/audio/AudioManager.h"
#include "app/audio/SoundManager.h"
#include "app/audio/SoundOnShow.h"
#include "app/localize/FontChangeListener.h"
#include "app/localize/FontData.h"
#include "app/localize/LocalizedText.h"
#include "app/services/GotoHapticButton.h"
#include "app/startup/App.h"
#include "app/startup/BuildSetting.h"
#include "app/startup/Loader.h"
#include "app/startup/LoadingText.h"
#include "engine/resources/Registry.h"

using namespace Engine;
using namespace Korvel;

namespace Quorbit {

// A new type of the app core needs its own line here to be covered by this call. Qualifiers such
// as `Ads::` resolve through the `using namespace` directives above, so removing one breaks these
// lines.
void RegisterApp() {
  Register<Ads::AdManager>();
  Register<Core::AdjustEvents>();
  Register<Ingame::UI::GotoHapticButton_>();
  Register<BuildTools::BuildSetting>();
  Register<Core::App>();
  Register<Core::Audio::AudioManager>();
  Register<Core::Loader>();
  Register<Core::Menu>();
  Register<Localize::FontChangeListener>();
  Register<Localize::FontData>();
  Register<Localize::FontManagerSettings>();
  Register<Localize::LocalizedText>();
  Register<LoadingText>();
  Register<SoundManager>();
  Register<SoundOnShow>();
}

}  // namespace Quorbit
