#pragma once

#include <sstream>

#include <gmock/gmock.h>

#include "engine/core/Node.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Files.h"
#include "sdk/Social.h"
#include "sdk/local/EventLog.h"
#include "support/EngineTest.h"

/// An `App` that hosts routines but starts nothing, and a view of what the stand-ins were sent.
class ServicesTest : public EngineTest {
 protected:
  ServicesTest() { Spawn("App: {enabled: false}"); }

  void StartSocial() {
    Sdk::Social::Get().Initialize({});
    RunFrames();
  }

  static void SetBuild(const std::string& fields) {
    Engine::Resources::Define("Korvel/BuildSetting", "{asset: BuildSetting, " + fields + "}");
  }

  /// The events since the last call, of one service or of all: each as its name and then its parameters' values.
  static std::vector<std::string> TakeEvents(std::string_view service = {}) {
    using Sdk::Local::EventLog::FILE_NAME;
    std::istringstream lines(Engine::Files::Read(FILE_NAME).value_or(""));
    Engine::Files::Write(FILE_NAME, "");

    std::vector<std::string> events;
    for (std::string line; std::getline(lines, line);) {
      const Engine::Node event = Engine::Node::ParseJson(line).value();
      if (!service.empty() && event["service"].ToText() != service) continue;
      std::string& text = events.emplace_back(event["name"].ToText());
      for (const Engine::Node& value : event["params"]) text += ' ' + value.ToText();
    }
    return events;
  }
};
