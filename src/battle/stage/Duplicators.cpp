/*
 * Builds a row of enemies or pickups behind a spawner when the spawner's first frame runs. The two
 * subclasses choose a template for each place and hand it to `PlaceCopy`, which makes a sibling of
 * the spawner and asks `OffsetOf` how far from the spawner it stands. `done_Duplicate` ties this
 * together: it keeps a spawner from building twice, and is set on copies that carry a duplicator
 * of their own.
 */
#include "battle/stage/Duplicators.h"

#include "battle/flow/BattleManager.h"
#include "battle/units/Enemy.h"
#include "battle/units/EnemyAddOns.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"

using namespace Engine;

namespace Quorbit {
namespace {

constexpr float SWING_WIDTH = 1.5f, SWING_STEP = 0.8f;
// With a wavelength and amplitude of 1 the arc peaks at place 6 (sin of PI / 2, height 7) and is
// back at ground level at place 12.
constexpr float ARC_HEIGHT = 7, ARC_STEP = PI / 12, ARC_EXTRA_INTERVAL = 0.1f, ARC_SIDE_STEP = 0.5f;
constexpr float ENEMY_JITTER = 0.2f;
constexpr int END_GAME_LEVEL_STEP = 10;

}  // namespace

void RowDuplicator::Describe(Fields<RowDuplicator>& field) {
  ENGINE_FIELDS(field, done_Duplicate, count, lineShape, lineCurve_Amplitude, lineCurve_WaveLength, _basicInterval,
                lineCurve_WaveLength_Hori);
}

bool RowDuplicator::IsJumpShape() const {
  return lineShape == E_LineShape::JUMP || lineShape == E_LineShape::JUMP_L || lineShape == E_LineShape::JUMP_R;
}

Vec3 RowDuplicator::OffsetOf(int index) const {
  const auto i = static_cast<float>(index);
  // A wavelength of 0 would divide by zero; a turn of 0 makes every swing and arc below come out
  // flat.
  const float turn = lineCurve_WaveLength == 0 ? 0 : i / lineCurve_WaveLength;
  const float width = SWING_WIDTH * lineCurve_Amplitude;
  const float slant = ARC_SIDE_STEP * i * lineCurve_WaveLength_Hori;

  Vec3 offset{0, 0, _basicInterval * i};
  // At the default curve values and an interval of 2.5, place 6 gets y = 7 and z = 15 + 0.6 =
  // 15.6.
  if (IsJumpShape())
    offset += Vec3(0, ARC_HEIGHT * lineCurve_Amplitude * std::sin(ARC_STEP * turn), ARC_EXTRA_INTERVAL * i);
  switch (lineShape) {
    // Cosine minus 1 runs from 0 to -2, so with amplitude 1 the row bends only to one side,
    // between x = 0 and -3. The sine shapes cross over to both sides. All of them start at 0, in
    // line with the spawner.
    case E_LineShape::S_LEFT: offset.x = width * (std::cos(SWING_STEP * turn) - 1); break;
    case E_LineShape::S_RIGHT: offset.x = -width * (std::cos(SWING_STEP * turn) - 1); break;
    case E_LineShape::S_LEFT_SIN: offset.x = -width * std::sin(SWING_STEP * turn); break;
    case E_LineShape::S_RIGHT_SIN: offset.x = width * std::sin(SWING_STEP * turn); break;
    case E_LineShape::JUMP_L: offset.x = -slant; break;
    case E_LineShape::JUMP_R: offset.x = slant; break;
    default: break;
  }
  return offset;
}

Object& RowDuplicator::PlaceCopy(const Object& original, int index) const {
  Object& copy = original.Instantiate(Owner().Parent());
  copy.SetRotation(NO_ROTATION);
  // `NONE` ignores both the spawner's position and the index, so its copies share one point.
  copy.SetPosition(lineShape == E_LineShape::NONE ? Vec3(0) : Owner().Position() + OffsetOf(index));
  // Without this, a copied spawner would start a row of its own on its first frame.
  if (auto* duplicator = copy.Get<RowDuplicator>()) duplicator->DoneDuplicate();
  return copy;
}

void EnemyDuplicator::Describe(Fields<EnemyDuplicator>& field) {
  field.Base<RowDuplicator>();
  ENGINE_FIELDS(field, isTailBonus, isEndGame);
}

void EnemyDuplicator::OnFirstFrame() {
  if (std::exchange(done_Duplicate, true)) return;
  const Object* unit = Resources::Template(isEndGame ? "Prefabs/Units/EnemyUnit_EndGame" : "Prefabs/Units/EnemyUnit");
  const Object* last = Resources::Template(isEndGame ? "Prefabs/Units/LastEnemy_EndGame" : "Prefabs/Units/LastEnemy");

  // Place 0 is the spawner, so a count of 1 or less adds nothing. With a count of 5 and a tail
  // bonus, places 1 to 3 use `unit` and place 4 uses `last`.
  for (int i = 1; i < count; ++i) {
    const Object* original = isTailBonus && i == count - 1 ? last : unit;
    // A missing template leaves a gap; later places keep their positions.
    if (!original) continue;
    Object& copy = PlaceCopy(*original, i);
    // Must follow `PlaceCopy`, whose `SetPosition` would overwrite the shift.
    copy.Translate(RIGHT * Random::Shared().Range(-ENEMY_JITTER, ENEMY_JITTER));
    auto* initializer = copy.Get<EnemyInitializer>();
    // Place 3 starts at level 30; the spawner's own level is left alone.
    if (isEndGame && initializer) initializer->initialLevel = END_GAME_LEVEL_STEP * i;
  }

  // A spawner marked done returned earlier, so it keeps its enemy even in a jumping row.
  if (!IsJumpShape()) return;
  if (auto* own = Owner().Get<Enemy>()) Battle().UnregistEnemy(*own);
  Owner().SetActive(false);
}

void ItemDuplicator::Describe(Fields<ItemDuplicator>& field) {
  field.Base<RowDuplicator>();
  ENGINE_FIELDS(field, tailItemPrefab);
}

void ItemDuplicator::OnFirstFrame() {
  const Object* parent = Owner().Parent();
  // The parent is checked first, so a spawner under another `ItemDuplicator` leaves without
  // setting its flag.
  if ((parent && parent->Get<ItemDuplicator>()) || std::exchange(done_Duplicate, true)) return;
  for (int i = 1; i < count; ++i) PlaceCopy(tailItemPrefab && i == count - 1 ? *tailItemPrefab : Owner(), i);
}

}  // namespace Quorbit
