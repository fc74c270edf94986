/*
 * Reads tunable values by key from the `RemoteConfig` table, as text or as numbers. Nothing is
 * cached, so a call after a row was edited gives the new value.
 */
#include "app/statics/RemoteConfig.h"

#include "engine/core/Fields.h"
#include "foundation/util/Values.h"

namespace Korvel::Statics {

void RemoteConfig::Describe(Engine::Fields<RemoteConfig>& field) {
  field.Base<Data>();
  ENGINE_FIELDS(field, value);
}

inline namespace RemoteConfigExtension {

std::string GetRemoteConfigValue(std::string_view key) {
  const RemoteConfig* row = DataBase::Get<RemoteConfig>(key);
  return row ? row->value : std::string();
}

int GetRemoteConfigInt(std::string_view key) { return Util::IntValue(GetRemoteConfigValue(key)); }

float GetRemoteConfigFloat(std::string_view key) {
  const float value = Util::FloatValue(GetRemoteConfigValue(key));
  // Infinity and NaN become 0, so that they cannot spread through a caller's arithmetic.
  return std::isfinite(value) ? value : 0;
}

}  // namespace RemoteConfigExtension
}  // namespace Korvel::Statics
