#include "engine/resources/Resources.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include <malloc.h>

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
constexpr std::string_view SCENES = "Scenes/";

struct Entry {
  enum class State { Unread, Loading, Done };

  std::string extension;
  fs::path file = {};  // Empty when the text is in memory.
  std::string text = {};
  State state = State::Unread;
  bool wasAskedFor = false;  // Since the last release.
  bool isWarm = false;
  std::shared_ptr<Asset> asset = {};
  std::unique_ptr<Object> root = {};
};

std::map<std::string, Entry, std::less<>> entries;
Node settings;

std::string ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot be read");
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

std::string ReadBytes(const Entry& entry) { return entry.file.empty() ? entry.text : ReadBytes(entry.file); }

/// Parses the YAML files on a second thread ahead of their first use: the parser is the slowest step of reading a
/// template, and the first scene needs hundreds of them. The scenes come first, and after each file those that it
/// names, in the order that a load asks for them. What the game asks for before the thread has come to it is parsed at
/// once where it is asked for, and the thread skips it. Once the first scenes are in, what it parsed and nobody took
/// is let go: most of it is never asked for, and the rest is parsed where it is.
class ReadAhead {
 public:
  ~ReadAhead() { Stop(); }

  void Start(std::vector<std::pair<std::string, fs::path>> files) {
    Stop();
    std::stable_partition(files.begin(), files.end(), [](const auto& file) { return file.first.starts_with(SCENES); });
    _files = std::move(files);
    for (size_t i = 0; i < _files.size(); ++i) _indices.emplace(_files[i].first, i);
    _isStarted.assign(_files.size(), false);
    _next = 0;
    _isStopping = false;
    _thread = std::thread([this] { Run(); });
  }

  void Stop() {
    {
      std::lock_guard lock(_mutex);
      _isStopping = true;
    }
    if (_thread.joinable()) _thread.join();
    _files.clear();
    _indices.clear();
    _named.clear();
    _documents.clear();
    _taken.clear();
  }

  /// From now on the file of `path` is read where it is asked for, as the text given for it may have changed.
  void Forget(const std::string& path) {
    std::unique_lock lock(_mutex);
    _gone.wait(lock, [&] { return _current != path; });
    _taken.insert(path);
    _documents.erase(path);
  }

  /// The document parsed ahead for `path`, once; otherwise it is the caller's to parse. Throws what parsing threw.
  std::optional<Node> Take(const std::string& path) {
    std::unique_lock lock(_mutex);
    _gone.wait(lock, [&] { return _current != path; });
    _taken.insert(path);
    const auto found = _documents.find(path);
    if (found == _documents.end()) return std::nullopt;
    Parsed parsed = std::move(found->second);
    _documents.erase(found);
    lock.unlock();
    if (parsed.error) std::rethrow_exception(parsed.error);
    return std::move(parsed.document);
  }

 private:
  struct Parsed {
    Node document;
    std::exception_ptr error;
  };

  /// The next file to parse, or none when all are.
  std::optional<size_t> Pick() {
    while (!_named.empty()) {
      const size_t index = _named.back();
      _named.pop_back();
      if (!_isStarted[index]) return index;
    }
    while (_next < _files.size()) {
      if (!_isStarted[_next]) return _next++;
      ++_next;
    }
    return std::nullopt;
  }

  /// Puts the files that `node` names next, the first named first.
  void Follow(const Node& node) {
    const size_t end = _named.size();
    const auto visit = [&](const auto& self, const Node& item) -> void {
      if (item.IsText()) {
        if (const auto found = _indices.find(item.ToText()); found != _indices.end()) _named.push_back(found->second);
      }
      for (const Node& child : item) self(self, child);
    };
    visit(visit, node);
    std::reverse(_named.begin() + end, _named.end());
  }

  void Run() {
    std::unique_lock lock(_mutex);
    while (!_isStopping) {
      const std::optional<size_t> index = Pick();
      if (!index) break;
      _isStarted[*index] = true;
      const auto& [path, file] = _files[*index];
      if (_taken.contains(path)) continue;
      _current = path;
      lock.unlock();
      Parsed parsed;
      try {
        parsed.document = Node::ParseYaml(ReadBytes(file), path + std::string(YAML));
        Follow(parsed.document);
      } catch (...) {
        parsed.error = std::current_exception();
      }
      lock.lock();
      _documents.insert_or_assign(path, std::move(parsed));
      _current.clear();
      _gone.notify_all();
    }
  }

  std::mutex _mutex;
  std::condition_variable _gone;  // The thread has finished with `_current`.
  std::thread _thread;
  // Only the thread uses these while it runs.
  std::vector<std::pair<std::string, fs::path>> _files;
  std::map<std::string, size_t, std::less<>> _indices;  // Into `_files`, by path.
  std::vector<bool> _isStarted;
  std::vector<size_t> _named;  // Files named by those parsed, to parse next: the last first.
  size_t _next = 0;            // In `_files`, for when nothing is named.
  bool _isStopping = false;
  std::string _current;                                   // The path that the thread is parsing.
  std::map<std::string, Parsed, std::less<>> _documents;  // Parsed and not yet taken.
  std::set<std::string, std::less<>> _taken;              // Taken or forgotten: the thread skips these.
};

ReadAhead readAhead;

Node ParseDocument(const std::string& path, const Entry& entry) {
  if (std::optional<Node> document = readAhead.Take(path)) return std::move(*document);
  return Node::ParseYaml(ReadBytes(entry), path + entry.extension);
}

void Read(const std::string& path, Entry& entry) {
  if (entry.extension != YAML) {
    entry.asset = Registry::FindFileType(entry.extension)(ReadBytes(entry));
    if (entry.asset) entry.asset->SetPath(path);
    return;
  }
  const Node document = ParseDocument(path, entry);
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
  std::vector<std::pair<std::string, fs::path>> files;
  for (const auto& [path, entry] : entries) {
    if (entry.extension == YAML) files.emplace_back(path, entry.file);
  }
  readAhead.Start(std::move(files));
  Fetch(PALETTE);
  Fetch(SETTINGS);
}

void Close() {
  readAhead.Stop();
  entries.clear();
  settings = {};
}

std::vector<std::string> ShippedFolders() {
  std::error_code ignored;  // `Open` reports folders that are not there.
  const fs::path share =
      fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share" / PRODUCT_FOLDER;
  return {share / "content", share / "generated"};
}

void Define(std::string_view path, std::string text, std::string_view extension) {
  readAhead.Forget(std::string(path));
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
  readAhead.Stop();
  for (auto& [path, entry] : entries) {
    if (std::exchange(entry.wasAskedFor, false) || entry.asset.use_count() != 1) continue;
    entry.asset = nullptr;
    entry.state = Entry::State::Unread;
    entry.isWarm = false;
  }
#ifdef __GLIBC__
  malloc_trim(0);  // What the other thread parsed lies in memory of its own, which is otherwise kept.
#endif
}

bool WarmUpLoaded(double milliseconds) {
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::duration<double, std::milli>(milliseconds);
  bool isAllWarm = true;
  // Warming one may read others, which the map takes in without losing its place; the next call warms them.
  for (auto& [path, entry] : entries) {
    if (!entry.asset || std::exchange(entry.isWarm, true)) continue;
    if (!isAllWarm && Clock::now() >= end) {
      entry.isWarm = false;
      return false;
    }
    entry.asset->WarmUp();
    isAllWarm = false;
  }
  return isAllWarm;
}

void LoadAll() {
  for (const std::string& path : List()) {
    if (const Object* root = Template(path)) root->CopyAsTemplate();
  }
}

}  // namespace Engine::Resources
