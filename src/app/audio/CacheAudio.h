#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace Korvel::Core::Audio {

/// A cached clip, how often it was started, and the sources that are playing it.
class ClipInfo {
 public:
  ClipInfo(std::string path, std::shared_ptr<Engine::Sound> clip) : _path(std::move(path)), _clip(std::move(clip)) {}

  const std::string& Path() const { return _path; }
  const std::shared_ptr<Engine::Sound>& Clip() const { return _clip; }
  unsigned Priority() const { return _priority; }

  /// Notes that `source` has started the clip.
  void Chain(Engine::AudioSource* source);
  /// Forgets the sources that no longer play it.
  void UpdateChain();
  bool HasValidChain();
  /// Lets go of the clip for good.
  void Finalized();

 private:
  std::string _path;
  std::shared_ptr<Engine::Sound> _clip;
  unsigned _priority = 0;
  std::vector<Engine::Ref<Engine::AudioSource>> _chain;
};

/// Clips by resource path. When it fills up it drops the least played ones.
class CacheAudio {
 public:
  /// Where it would come to hold `autoClearCondition` clips (at least 16) it keeps `autoClearTargetCount` (at least 8).
  CacheAudio(int autoClearCondition, int autoClearTargetCount);

  /// False, with a warning, when there is no such clip.
  bool Cache(std::string_view path, bool preloadData);
  /// Caches it first. The entry lasts until the cache next changes.
  ClipInfo* GetClipInfo(std::string_view path, bool preloadData);
  bool Contains(std::string_view path) const { return _dict.contains(path); }
  int Count() const { return static_cast<int>(_dict.size()); }

  /// Drops idle clips, the least played first, until `target` are left.
  void ClearAudio_BasedOnPriority(int target);
  void ClearAudio_All();

 private:
  std::map<std::string, ClipInfo, std::less<>> _dict;
  int _autoClearCondition;
  int _autoClearTargetCount;
};

}  // namespace Korvel::Core::Audio
