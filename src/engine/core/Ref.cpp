#include "engine/core/Ref.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// The table is plain data that is never freed, so refs in statics may be read at any point of start-up and exit.
uint32_t capacity = 1;
uint32_t used = 1;
uint32_t firstFree = 0;

}  // namespace

constinit AnyRef::Slot AnyRef::_nullSlot;
constinit AnyRef::Slot* AnyRef::_slots = &AnyRef::_nullSlot;

void AnyRef::FailOnNull() { Log::Fatal("a null Ref was followed"); }

Entity::Entity() {
  auto*& slots = AnyRef::_slots;
  if (firstFree == 0 && used == capacity) {
    capacity = std::max(capacity * 2, 4096u);
    auto* grown = new AnyRef::Slot[capacity];
    std::copy_n(slots, used, grown);
    if (slots != &AnyRef::_nullSlot) delete[] slots;
    slots = grown;
  }
  _self._index = firstFree ? std::exchange(firstFree, slots[firstFree].nextFree) : used++;
  _self._generation = slots[_self._index].generation;
  slots[_self._index].entity = this;
}

void Entity::Retire() {
  if (IsDestroyed()) return;
  AnyRef::_slots[_self._index] = {nullptr, _self._generation + 1, std::exchange(firstFree, _self._index)};
}

}  // namespace Engine
