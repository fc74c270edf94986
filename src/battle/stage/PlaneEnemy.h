#pragma once

#include <map>

#include "battle/Forward.h"
#include "engine/scene/Object.h"

namespace Engine {
class Camera;
}

/// With high graphics off, enemies are flat pictures in place of animated models.
namespace Quorbit::Ingame::PlaneEnemy {

/// `Unknown` is for an enemy that has no picture.
enum class EEnemyType { Unknown, Yellow, Red, Elite, Die_Yellow, Die_Red, Die_Elite };

class PlaneEnemyRenderer final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<PlaneEnemyRenderer>& field);

  /// Turns the picture grey.
  void ToDie();

 private:
  Engine::Ref<Engine::Renderer> _renderer;
};

/// Marks the model that a picture is taken from.
class PlaneEnemyModel final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<PlaneEnemyModel>& field);

 private:
  EEnemyType _enemyType = EEnemyType::Yellow;
  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<Engine::Camera> _camera;
};

/// Holds the template of each picture. A scene without one has no flat enemies.
class PlaneEnemyManager final : public Engine::Component {
 public:
  struct EnemyRendererData {
    static void Describe(Engine::Fields<EnemyRendererData>& field);

    EEnemyType EnemyTypeEnum = EEnemyType::Unknown;
    Engine::Ref<PlaneEnemyRenderer> Renderer;
  };

  static void Describe(Engine::Fields<PlaneEnemyManager>& field);

  /// Null when the type has no template.
  PlaneEnemyRenderer* InstantiateRenderer(EEnemyType enemyType, Engine::Object& parent);

  static inline Engine::Ref<PlaneEnemyManager> NullableInstance;

 private:
  void OnCreate() override;
  void OnDestroy() override { NullableInstance = nullptr; }

  std::vector<EnemyRendererData> _dataList;
  std::map<EEnemyType, Engine::Ref<PlaneEnemyRenderer>> _dataSet;
};

}  // namespace Quorbit::Ingame::PlaneEnemy
