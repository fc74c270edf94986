/*
 * Reads and writes named texts, with the name and content encoded on request. `LoadJson` judges
 * what `Load` returns and notes a damaged file in `awaitingRescue`, which `Save` consults through
 * `Rescue` before it writes. `Save` and `Load` log exceptions and turn them into false or an empty
 * text.
 */
#include "app/save/FileSaveUtil.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "foundation/util/Encoding.h"

using namespace Engine;

namespace Korvel::Core {
namespace {

/// The names on disk of damaged files that could not be moved aside yet. Nothing may replace them until they are.
std::set<std::string> awaitingRescue;

std::string EncodeIf(bool encode, std::string_view text) {
  return encode ? Util::EncodeToBase64(text) : std::string(text);
}

bool Rescue(const std::string& nameOnDisk) {
  // True when the name is not waiting, or when the move works now and the name is struck off.
  // After a failed move it stays for the next try.
  return !awaitingRescue.contains(nameOnDisk) || (Files::KeepAside(nameOnDisk) && awaitingRescue.erase(nameOnDisk));
}

}  // namespace

bool FileSaveUtil::Save(std::string_view fileName, std::string_view data, bool useEncodeFileName, bool useEncodeData) {
  if (fileName.empty()) {
    Log::Error("[Korvel.Core.FileSaveUtil.Save] 파일명이 비어있습니다.");
    return false;
  }
  if (data.empty()) Log::Warning("[Korvel.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다.");

  try {
    const std::string nameOnDisk = EncodeIf(useEncodeFileName, fileName);
    // Gives up the new data rather than the damaged file, until that can be moved.
    if (!Rescue(nameOnDisk)) return false;
    Files::Write(nameOnDisk, EncodeIf(useEncodeData, data));
    return true;
  } catch (const std::exception& failure) {
    Log::Error("[FileSaveUtil - Save] {}\n\n{}", failure.what(), Log::StackTrace());
    return false;
  }
}

std::string FileSaveUtil::Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData) {
  if (fileName.empty()) {
    Log::Error("[Korvel.Core.FileSaveUtil.Load] 파일명이 비어있습니다.");
    return {};
  }

  try {
    // A missing file and an empty one look alike here; `LoadJson` tells them apart with `Exists`.
    const std::string content = Files::Read(EncodeIf(useEncodeFileName, fileName)).value_or("");
    return useEncodeData ? Util::DecodeFromBase64(content) : content;
  } catch (const std::exception& failure) {
    Log::Error("[FileSaveUtil - Load] {}\n\n{}", failure.what(), Log::StackTrace());
    return {};
  }
}

bool FileSaveUtil::SaveJson(std::string_view fileName, const Node& object, bool useEncode) {
  return Save(fileName, object.ToJson(), useEncode, useEncode);
}

Node FileSaveUtil::LoadJson(std::string_view fileName, const std::function<bool(const Node&)>& isSound,
                            bool useEncode) {
  std::optional<Node> json = Node::ParseJson(Load(fileName, useEncode, useEncode));
  // The map check comes first, so `isSound` is given only objects; a list such as "[1]" is turned
  // down before it.
  if (json && json->IsMap() && (!isSound || isSound(*json))) return std::move(*json);

  const std::string nameOnDisk = EncodeIf(useEncode, fileName);
  // With no file there is simply no save yet, which calls for no warning.
  if (Files::Exists(nameOnDisk)) {
    Log::Warning("[FileSaveUtil - Load] {} is damaged, and is kept aside.", fileName);
    // Noted before the attempt, because `Rescue` passes over names that are not in the set. Its
    // result can be ignored, since `Save` tries again.
    awaitingRescue.insert(nameOnDisk);
    Rescue(nameOnDisk);
  }
  return {};
}

}  // namespace Korvel::Core
