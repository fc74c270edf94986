#pragma once

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Object.h"

namespace Quorbit {

/// The base of a manager that has one instance and outlives scene loads: `class Foo : public MonoSingleton<Foo>`.
/// `T` must be registered, and an override of `OnCreate` must call this one first.
template <class T>
class MonoSingleton : public Engine::Component {
 public:
  /// The instance in the scene, or else a new one. Null once the app is quitting.
  static T* Shared() {
    if (m_ShuttingDown) {
      Engine::Log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.", FullName());
      return nullptr;
    }
    if (!_shared) {
      T* found = Engine::FindActive<T>();
      _shared = found ? found : &Engine::Object::Create(FullName()).template Add<T>();
      if (!std::exchange(_isInitialized, true)) _shared->InitSingleton();
    }
    return static_cast<T*>(_shared.Get());
  }

  static bool IsInitialized() { return _isInitialized; }
  static void SetIsInitialized(bool isInitialized) { _isInitialized = isInitialized; }

  /// Destroys the instance, so that the next `Shared` starts over.
  static void DeleteShared() {
    if (_shared) {
      _shared->Owner().SetActive(false);
      _shared->Owner().Destroy();
    }
    m_ShuttingDown = false;
    _shared = nullptr;
    _isInitialized = false;
    Engine::Log::Error("!!!DeleteShared!!!");
  }

  void OnCreate() override {
    if (_shared && _shared.Get() != this) {
      Engine::Log::Error("Another instance of {} is already exist! Destroying self.", FullName());
      return DestroyNow();
    }
    _shared = this;
    if (std::exchange(_isInitialized, true)) return;
    Owner().KeepAcrossScenes();
    InitSingleton();
  }

  void OnQuit() override { m_ShuttingDown = true; }

 protected:
  /// Runs once for the type, on its first instance.
  virtual void InitSingleton() {}

 private:
  static std::string FullName() { return Engine::FullTypeName(typeid(T)); }

  static inline Engine::Ref<MonoSingleton> _shared;
  static inline bool _isInitialized = false;
  static inline bool m_ShuttingDown = false;
};

}  // namespace Quorbit
