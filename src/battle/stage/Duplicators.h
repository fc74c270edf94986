#pragma once

#include "engine/scene/Object.h"

namespace Quorbit {

/// `S_` shapes swing sideways, `JUMP` shapes follow the arc of a jump.
enum class E_LineShape { NONE, STRAIGHT, S_LEFT, S_RIGHT, JUMP, JUMP_L, JUMP_R, S_LEFT_SIN, S_RIGHT_SIN };

/// Sits on the first thing of a row and makes the rest of it when the stage starts.
class RowDuplicator : public Engine::Component {
 public:
  static void Describe(Engine::Fields<RowDuplicator>& field);

  /// The row is not built.
  void DoneDuplicate() { done_Duplicate = true; }
  float basicInterval() const { return _basicInterval; }

 protected:
  explicit RowDuplicator(float interval) : _basicInterval(interval) {}

  /// Makes the copy for a place in the row (the spawner is place 0), as a sibling that builds no row of its own.
  Engine::Object& PlaceCopy(const Engine::Object& original, int index) const;
  bool IsJumpShape() const;

  bool done_Duplicate = false;
  int count = 1;  // Including the spawner.

 private:
  Engine::Vec3 OffsetOf(int index) const;

  E_LineShape lineShape = E_LineShape::STRAIGHT;
  float lineCurve_Amplitude = 1;
  float lineCurve_WaveLength = 1;
  float lineCurve_WaveLength_Hori = 1;  // The sideways step of the slanting jumps.
  float _basicInterval;
};

/// A row of enemies, from the standard unit templates. In a jumping row the spawner's own enemy, which would stand on
/// the pad, disappears.
class EnemyDuplicator final : public RowDuplicator {
 public:
  static void Describe(Engine::Fields<EnemyDuplicator>& field);
  EnemyDuplicator() : RowDuplicator(2.5f) {}

 private:
  void OnFirstFrame() override;

  bool isTailBonus = false;  // The last copy is the strong one.
  bool isEndGame = false;    // The row beyond the finish line, whose levels rise.
};

/// A row of copies of a pickup.
class ItemDuplicator final : public RowDuplicator {
 public:
  static void Describe(Engine::Fields<ItemDuplicator>& field);
  ItemDuplicator() : RowDuplicator(3.5f) {}

 private:
  void OnFirstFrame() override;

  Engine::Ref<Engine::Object> tailItemPrefab;
};

}  // namespace Quorbit
