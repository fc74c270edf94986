/*
 * Reads and replaces files in one locked folder. `PathOf` turns names into paths, and throws when
 * no folder is open or the name is not a plain one. A file is replaced through a draft beside it,
 * which is synced and then renamed. At most one such write runs on another thread; operations on
 * the folder first call `Settle`, which waits for it and keeps its failure until `FinishWriteSoon`
 * throws it. The worker gets copies, so the shared variables belong to the calling thread alone.
 */
#include "engine/storage/Files.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <future>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace Engine::Files {
namespace {

constexpr mode_t FILE_MODE = 0644;
/// No file of ours comes near this, so a larger one is not worth the memory.
constexpr uint64_t MAX_FILE_SIZE = 64 << 20;

/// Owns a file descriptor, or the -1 of a failed `open`.
class Descriptor {
 public:
  explicit Descriptor(int number) : _number(number) {}
  // The source is left with -1, so that the descriptor is closed once.
  Descriptor(Descriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
  ~Descriptor() {
    if (_number >= 0) close(_number);
  }
  operator int() const { return _number; }

 private:
  int _number;
};

std::string folderPath;
std::optional<Descriptor> lockedFolder;
int writeCount = 0;
std::future<void> writingSoon;
std::exception_ptr writeSoonFailure;

[[noreturn]] void Fail(std::string_view action, const std::string& path) {
  throw Error(fmt::format("cannot {} {}: {}", action, path, std::strerror(errno)));
}

bool IsName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == name.npos && name.find('\0') == name.npos;
}

std::string PathOf(std::string_view name) {
  if (!lockedFolder) throw Error("no data folder is open");
  if (!IsName(name)) throw Error(fmt::format("'{}' is not a file name", name));
  return fmt::format("{}/{}", folderPath, name);
}

std::optional<struct stat> Status(std::string_view name) {
  Settle();
  struct stat status;
  // A closed folder or a bad name counts as no file here, where `PathOf` would throw.
  if (!lockedFolder || !IsName(name) || stat(PathOf(name).c_str(), &status) != 0) return std::nullopt;
  return status;
}

Descriptor WriteInto(const std::string& path, int flags, std::string_view bytes) {
  Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, FILE_MODE));
  if (file < 0) Fail("write", path);
  while (!bytes.empty()) {
    // A write may take just a part: of 10000 bytes with 4096 written, the next round offers the
    // other 5904. An interrupted one is repeated.
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) Fail("write", path);
    if (written > 0) bytes.remove_prefix(written);
  }
  return file;
}

}  // namespace

bool Exists(std::string_view name) { return Status(name).has_value(); }

uint64_t Size(std::string_view name) {
  const auto status = Status(name);
  return status ? status->st_size : 0;
}

std::optional<std::string> Read(std::string_view name) {
  Settle();
  const std::string path = PathOf(name);
  // Without `O_NONBLOCK`, opening a named pipe would hang until something opened it for writing.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file < 0 && errno == ENOENT) return std::nullopt;
  if (file < 0) Fail("read", path);

  std::string bytes;
  char chunk[16384];
  while (const ssize_t count = read(file, chunk, sizeof chunk)) {
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) bytes.append(chunk, count);
    if (bytes.size() > MAX_FILE_SIZE) throw Error(fmt::format("cannot read {}: it is too large", path));
  }
  return bytes;
}

void WriteAt(const std::string& path, std::string_view bytes) {
  const std::string draft = path + ".new";
  try {
    // The bytes must be on the disk before the rename, or a crash could leave the name on an
    // incomplete file. The temporary descriptor stays open through `fsync` and closes before the
    // rename. `O_TRUNC` discards a leftover draft.
    if (fsync(WriteInto(draft, O_TRUNC, bytes)) != 0) Fail("write", draft);
    if (rename(draft.c_str(), path.c_str()) != 0) Fail("replace", path);
  } catch (const Error&) {
    unlink(draft.c_str());
    throw;
  }
}

namespace {

/// Also makes the new name last, by syncing the folder.
void WriteInFolder(const std::string& path, int folder, const std::string& folderName, std::string_view bytes) {
  WriteAt(path, bytes);
  // Some file systems cannot sync a folder.
  if (fsync(folder) != 0 && errno != EINVAL) Fail("sync", folderName);
}

}  // namespace

void Write(std::string_view name, std::string_view bytes) {
  Settle();
  WriteInFolder(PathOf(name), *lockedFolder, folderPath, bytes);
  ++writeCount;
}

void WriteSoon(std::string_view name, std::string bytes) {
  // Must come before the assignment below: replacing a future whose write is still running would
  // wait for it too, but lose its failure.
  Settle();
  const std::string path = PathOf(name);
  // The folder stays open until `Close`, which waits for this.
  writingSoon =
      std::async(std::launch::async, [path, folder = int(*lockedFolder), folderName = folderPath,
                                      bytes = std::move(bytes)] { WriteInFolder(path, folder, folderName, bytes); });
  ++writeCount;
}

bool IsWriteSoonOver() {
  return !writingSoon.valid() || writingSoon.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void FinishWriteSoon() {
  Settle();
  // Cleared before it is thrown, so that the next call does not throw it again.
  if (writeSoonFailure) std::rethrow_exception(std::exchange(writeSoonFailure, nullptr));
}

void Settle() {
  if (!writingSoon.valid()) return;
  try {
    // `get` leaves the future invalid, so a second `Settle` returns at once. A newer failure
    // replaces one not yet fetched; a success leaves it.
    writingSoon.get();
  } catch (...) {
    writeSoonFailure = std::current_exception();
  }
}

void Append(std::string_view name, std::string_view bytes) {
  Settle();
  WriteInto(PathOf(name), O_APPEND, bytes);
}

void Rename(std::string_view from, std::string_view to) {
  Settle();
  const std::string source = PathOf(from);
  const std::string target = PathOf(to);
  if (rename(source.c_str(), target.c_str()) != 0) Fail("rename", source);
}

bool KeepAside(std::string_view name) {
  if (!Exists(name)) return true;
  std::string aside = fmt::format("{}.damaged", name);
  // Renaming onto a taken name would destroy that file. With `a.damaged` taken, `a` goes to
  // `a.damaged.2`, then to `a.damaged.3`.
  for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged.{}", name, number);
  try {
    Rename(name, aside);
    return true;
  } catch (const Error& error) {
    Log::Error("[Files.KeepAside] {}", error.what());
    return false;
  }
}

const std::string& Folder() { return folderPath; }
int WriteCount() { return writeCount; }

void Open(const std::string& folder) {
  // Also releases this process's own lock, which would otherwise refuse a second `Open` of the
  // same folder.
  Close();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw Error(fmt::format("cannot make the data folder {}: {}", folder, error.message()));

  // Held locally until the lock has been tried, so a failure closes it and leaves no folder open.
  Descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (opened < 0 || access(folder.c_str(), W_OK | X_OK) != 0) Fail("write to the data folder", folder);
  // The lock dies with the process, so a crash leaves nothing to clean up.
  if (flock(opened, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw Error(fmt::format("the data folder {} is in use by another copy of the game", folder));
  }
  lockedFolder.emplace(std::move(opened));
  folderPath = folder;
}

void Close() {
  // The worker syncs through the folder's descriptor, which must not close before it is done.
  Settle();
  writeSoonFailure = nullptr;
  lockedFolder.reset();
  folderPath.clear();
}

}  // namespace Engine::Files
