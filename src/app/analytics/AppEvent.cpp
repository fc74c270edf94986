/*
 * Assembles an app-analytics event from its own parameters and from two lists shared by the whole
 * program, the extra parameters and the user properties. The lists are copied in when WithExtras
 * or WithUserProperties is called, so later changes to them do not reach an event already built.
 */
#include "app/analytics/AppEvent.h"

#include "sdk/Social.h"

namespace Korvel::Core {
namespace {

/// A map that keeps its keys in the order they first came.
template <class T>
using Entries = std::vector<std::pair<std::string, T>>;

Entries<Analytics::ParamAction> _additionalParam;
Entries<std::string> _userPropertyParam;

template <class T>
void Set(Entries<T>& entries, const std::string& key, const T& value) {
  for (auto& entry : entries) {
    if (entry.first != key) continue;
    entry.second = value;
    return;
  }
  entries.emplace_back(key, value);
}

}  // namespace

void AppEvent::SetExtraParam(const std::string& key, Analytics::ParamAction provider) {
  Set(_additionalParam, key, provider);
}

void AppEvent::SetUserProperty(const std::string& key, const std::string& value) {
  Set(_userPropertyParam, key, value);
}

// Appends without looking for the name, so an extra that shares a name with an earlier parameter
// becomes a second entry.
AppEvent& AppEvent::With(std::string_view name, Value value) {
  _parameters.push_back({std::string(name), std::move(value)});
  return *this;
}

AppEvent& AppEvent::WithUserProperties() {
  for (const auto& [key, value] : _userPropertyParam) With(key, value);
  return *this;
}

AppEvent& AppEvent::WithExtras() {
  // The provider runs now, for this event, and an empty one still yields an entry with a default
  // value.
  for (const auto& [key, provider] : _additionalParam) With(key, provider ? Value(provider()) : Value());
  return WithUserProperties();
}

void AppEvent::Send() const {
  if (Sdk::Social::Get().IsInitialized()) SendRegardless();
}

void AppEvent::SendRegardless() const { Sdk::AppAnalytics::Get().LogEvent(_name, _parameters); }

}  // namespace Korvel::Core
