#pragma once

#include "app/analytics/Analytics.h"
#include "engine/core/Enum.h"
#include "sdk/AppAnalytics.h"

namespace Korvel::Core {

/// An app-analytics event that `Analytics` is putting together. Parameters keep the order they were added in.
class AppEvent {
 public:
  using Value = Sdk::AppAnalytics::Parameter::Value;

  explicit AppEvent(std::string_view name) : _name(name) {}
  explicit AppEvent(Analytics::FB_EVENT event) : AppEvent(Engine::EnumName(event)) {}

  /// Each adds an entry, or replaces it in its place.
  static void SetExtraParam(const std::string& key, Analytics::ParamAction provider);
  static void SetUserProperty(const std::string& key, const std::string& value);

  AppEvent& With(std::string_view name, Value value);
  AppEvent& With(Analytics::FB_PARAM param, Value value) { return With(Engine::EnumName(param), std::move(value)); }
  AppEvent& WithText(Analytics::FB_PARAM param, std::string_view text) { return With(param, std::string(text)); }
  AppEvent& WithUserProperties();
  /// The extra parameters, then the user properties.
  AppEvent& WithExtras();

  /// Dropped unless the social service is up.
  void Send() const;
  void SendRegardless() const;

 private:
  std::string _name;
  Sdk::AppAnalytics::Parameters _parameters;
};

}  // namespace Korvel::Core
