/*
 * Loads clips on first request and keeps them by path. ClipInfo counts the starts of its clip and
 * tracks the sources playing it; CacheAudio uses both to choose what to drop when room is needed.
 * Clips still playing are spared, so the cache can stay above its target.
 */
#include "app/audio/CacheAudio.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

using namespace Engine;

namespace Korvel::Core::Audio {
namespace {

constexpr int MIN_CLEAR_CONDITION = 16;
constexpr int MIN_CLEAR_TARGET = 8;

}  // namespace

void ClipInfo::Chain(AudioSource* source) {
  if (!source) return Log::Warning("[ClipInfo - Chain] AudioSource is null !");
  if (!_clip) return Log::Warning("[ClipInfo - Chain] Linked is null !");
  // Ended sources are cleared out first, so the list does not grow with each start.
  UpdateChain();
  _chain.emplace_back(source);
  ++_priority;
}

void ClipInfo::UpdateChain() {
  std::erase_if(_chain,
                [this](AudioSource* source) { return !source || !source->IsPlaying() || source->Clip() != _clip; });
}

bool ClipInfo::HasValidChain() {
  UpdateChain();
  return !_chain.empty();
}

void ClipInfo::Finalized() {
  if (_clip) _clip->Unload();
  _clip = nullptr;
  _priority = 0;
  _chain.clear();
}

CacheAudio::CacheAudio(int autoClearCondition, int autoClearTargetCount)
    : _autoClearCondition(std::max(autoClearCondition, MIN_CLEAR_CONDITION)),
      _autoClearTargetCount(std::max(autoClearTargetCount, MIN_CLEAR_TARGET)) {}

bool CacheAudio::Cache(std::string_view path, bool preloadData) {
  auto entry = _dict.find(path);
  if (entry == _dict.end()) {
    auto clip = Resources::Load<Sound>(path);
    // Checked before room is made, so a wrong path costs no cached clip.
    if (!clip) {
      Log::Warning("[CacheAudio - OnPreloadAudio] Clip({}) is null !", path);
      return false;
    }
    // Makes room for the newcomer too. With 64 and 32, the 64th clip finds 63 entries, idle ones
    // are dropped down to 31, and adding it gives 32.
    if (Count() >= _autoClearCondition - 1) ClearAudio_BasedOnPriority(_autoClearTargetCount - 1);
    entry = _dict.emplace(path, ClipInfo(std::string(path), std::move(clip))).first;
  }
  if (preloadData) entry->second.Clip()->Preload();
  return true;
}

ClipInfo* CacheAudio::GetClipInfo(std::string_view path, bool preloadData) {
  if (Cache(path, preloadData)) return &_dict.find(path)->second;
  Log::Warning("[CacheAudio - GetClipInfo] Clip({}) is null !", path);
  return nullptr;
}

void CacheAudio::ClearAudio_BasedOnPriority(int target) {
  // Pointers into the map stay good while other entries are erased, as a std::map does not move
  // its elements.
  std::vector<const ClipInfo*> idle;
  for (auto& [path, info] : _dict) {
    if (!info.HasValidChain()) idle.push_back(&info);
  }
  std::ranges::stable_sort(idle, {}, &ClipInfo::Priority);
  for (const ClipInfo* info : idle) {
    if (Count() <= target) return;
    _dict.erase(_dict.find(info->Path()));
  }
}

void CacheAudio::ClearAudio_All() {
  for (auto& [path, info] : _dict) info.Finalized();
  _dict.clear();
}

}  // namespace Korvel::Core::Audio
