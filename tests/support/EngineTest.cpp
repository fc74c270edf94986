#include "support/EngineTest.h"

#include "engine/core/Time.h"
#include "engine/host/Frame.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Scenes.h"

using namespace Engine;

EngineTest::EngineTest() {
  _logListener = Log::OnLine().Listen([this](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) _errors.emplace_back(line);
  });
  RegisterEngine();
  Resources::Open(Resources::ShippedFolders());
}

EngineTest::~EngineTest() {
  Scenes::Close();
  Resources::Close();
  Time::SetScale(1);
  Log::OnLine().Remove(_logListener);
  for (const std::string& error : _errors) ADD_FAILURE() << "unexpected error line: " << error;
}

Object& EngineTest::Spawn(const std::string& yaml) {
  const std::string path = fmt::format("Fixture{}", ++_spawnCount);
  Resources::Define(path, yaml);
  const Object* fixture = Resources::Template(path);
  return fixture ? fixture->Instantiate() : Object::Create(path);
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame(1.0 / framesPerSecond);
}

void EngineTest::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds * framesPerSecond)); }
