#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/resources/ContentReader.h"
#include "engine/resources/Registry.h"
#include "engine/resources/TemplateBuilder.h"

namespace Engine::Resources {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view YAML = ".yaml";
constexpr std::string_view SETTINGS = "Engine";
constexpr std::string_view PALETTE = "Palette";

struct Entry {
  enum class State { Unread, Loading, Done };

  std::string extension;
  fs::path file = {};  // Empty when the text is in memory.
  std::string text = {};
  State state = State::Unread;
  bool wasAskedFor = false;  // Since the last release.
  std::shared_ptr<Asset> asset = {};
  std::unique_ptr<Object> root = {};
};

std::map<std::string, Entry, std::less<>> entries;
Node settings;

std::string ReadBytes(const Entry& entry) {
  if (entry.file.empty()) return entry.text;
  std::ifstream file(entry.file, std::ios::binary);
  if (!file) throw std::runtime_error("cannot be read");
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void Read(const std::string& path, Entry& entry) {
  if (entry.extension != YAML) {
    entry.asset = Registry::FindFileType(entry.extension)(ReadBytes(entry));
    if (entry.asset) entry.asset->SetPath(path);
    return;
  }
  const Node document = Node::ParseYaml(ReadBytes(entry), path + entry.extension);
  if (path == PALETTE) {
    Color::DefinePalette(document);
  } else if (path == SETTINGS) {
    settings = document;
    Layer::DefineNames(settings["layers"]);
  } else if (document.Find("asset")) {
    entry.asset = ContentReader().ReadAsset(document, nullptr, path);
  } else {
    entry.root = BuildTemplate(document, path.substr(path.rfind('/') + 1));
  }
}

const Entry* Fetch(std::string_view path) {
  const auto found = entries.find(path);
  if (found == entries.end()) return nullptr;
  Entry& entry = found->second;
  entry.wasAskedFor = true;
  if (entry.state == Entry::State::Loading) Log::Error("{}{}: it needs itself", path, entry.extension);
  if (entry.state != Entry::State::Unread) return &entry;

  entry.state = Entry::State::Loading;
  try {
    Read(found->first, entry);
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
  } catch (const std::exception& error) {
    Log::Error("{}{}: {}", path, entry.extension, error.what());
  }
  entry.state = Entry::State::Done;
  return &entry;
}

void TakeStock(const fs::path& folder) {
  std::error_code error;
  for (fs::recursive_directory_iterator file(folder, error), end; !error && file != end; file.increment(error)) {
    const std::string extension = file->path().extension();
    if (extension != YAML && !Registry::FindFileType(extension)) continue;
    entries.try_emplace(file->path().lexically_relative(folder).replace_extension(), Entry{extension, file->path()});
  }
  if (error) Log::Error("[Resources.Open] cannot read {}: {}", folder.string(), error.message());
}

std::shared_ptr<Asset> LoadText(std::string bytes) {
  auto asset = std::make_shared<TextAsset>();
  asset->text = std::move(bytes);
  return asset;
}

}  // namespace

void Open(const std::vector<std::string>& folders) {
  Close();
  Registry::AddFileType(".json", LoadText);
  for (const std::string& folder : folders) TakeStock(folder);
  Fetch(PALETTE);
  Fetch(SETTINGS);
}

void Close() {
  entries.clear();
  settings = {};
}

std::vector<std::string> ShippedFolders() {
  std::error_code ignored;  // `Open` reports folders that are not there.
  const fs::path share = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share/quorbit";
  return {share / "content", share / "generated"};
}

void Define(std::string_view path, std::string text, std::string_view extension) {
  entries.insert_or_assign(std::string(path), Entry{std::string(extension), {}, std::move(text)});
}

bool Exists(std::string_view path) { return entries.contains(path); }

std::vector<std::string> List(std::string_view prefix) {
  std::vector<std::string> paths;
  for (auto entry = entries.lower_bound(prefix); entry != entries.end() && entry->first.starts_with(prefix); ++entry) {
    paths.push_back(entry->first);
  }
  return paths;
}

const Node& Settings() { return settings; }

std::shared_ptr<Asset> LoadAsset(std::string_view path) {
  const Entry* entry = Fetch(path);
  return entry ? entry->asset : nullptr;
}

Object* Template(std::string_view path) {
  const Entry* entry = Fetch(path);
  return entry ? entry->root.get() : nullptr;
}

void ReleaseUnusedAssets() {
  for (auto& [path, entry] : entries) {
    if (std::exchange(entry.wasAskedFor, false) || entry.asset.use_count() != 1) continue;
    entry.asset = nullptr;
    entry.state = Entry::State::Unread;
  }
}

void LoadAll() {
  for (const std::string& path : List()) {
    if (const Object* root = Template(path)) root->CopyAsTemplate();
  }
}

}  // namespace Engine::Resources
