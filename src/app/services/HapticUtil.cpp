#include "app/services/HapticUtil.h"

#include <map>
#include <utility>

#include "app/save/UserData.h"
#include "engine/core/Time.h"

using namespace Engine;
using Sdk::Haptics;

namespace Quorbit::Common {
namespace {

using Continuous = HapticUtil::EContinuousType;

constexpr float _interval = 0.05f;  // seconds from any haptic to the next light one
constexpr double ROUNDING = 1e-6;   // Frames that add up to the interval may fall short of it by this.

constexpr HapticUtil::ContinuousInfo ENEMY_HIT{0.05f, 0};
constexpr HapticUtil::ContinuousInfo ITEM_HIT{0.35f, 0.25f};
constexpr float ITEM_HIT_SECONDS = 0.1f;

const std::map<Continuous, HapticUtil::ContinuousInfo> _continuousInfoSet = {
    {Continuous::Default, {0.4f, 0.6f}},
    {Continuous::CoinFX, {0.4f, 0.4f}},
};

double _lastHapticAt = 0;
bool _isPlayingContinuous = false;

/// Whether a haptic may play now; if so, the spacing counts from this moment.
bool TakeTurn(bool isLight) {
  if (!UserData::Option::Haptic()) return false;
  if (isLight && Time::Now() - _lastHapticAt < _interval - ROUNDING) return false;
  _lastHapticAt = Time::Now();
  return true;
}

}  // namespace

void HapticUtil::Haptic(HapticPattern pattern) {
  if (TakeTurn(pattern == HapticPattern::LightImpact || pattern == HapticPattern::SoftImpact))
    Haptics::Get().PlayPreset(pattern);
}

void HapticUtil::Haptic_EnemyHit() {
  if (TakeTurn(true)) Haptics::Get().PlayTransient(ENEMY_HIT.Intensity, ENEMY_HIT.Sharpness);
}

void HapticUtil::Haptic_ItemHit() {
  if (!TakeTurn(true)) return;
  Haptics::Get().PlayContinuous(ITEM_HIT.Intensity, ITEM_HIT.Sharpness, ITEM_HIT_SECONDS, HapticPattern::LightImpact);
}

void HapticUtil::PlayContinuous(EContinuousType type, float duration) {
  if (!UserData::Option::Haptic()) return;
  StopContinuous();
  const auto info = _continuousInfoSet.find(type);
  if (info == _continuousInfoSet.end()) return;
  Haptics::Get().PlayContinuous(info->second.Intensity, info->second.Sharpness, duration, HapticPattern::None);
  _isPlayingContinuous = true;
}

void HapticUtil::StopContinuous() {
  if (std::exchange(_isPlayingContinuous, false)) Haptics::Get().StopContinuous();
}

void HapticUtil::StopAllHaptic() { Haptics::Get().StopAll(); }

}  // namespace Quorbit::Common
