/*
 * Defines `open`, `write`, `fsync` and `rename` with C linkage, so that this program's calls
 * arrive here before the C library. Each wrapper asks Fails, which while armed counts the
 * operations on the folder and picks out the one whose number was given. That one returns -1 with
 * errno set and never reaches the disk; the others go on to the real function. The count and the
 * outcome are shared by all threads under one mutex.
 */
#include "journeys/FaultyDisk.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <filesystem>
#include <mutex>
#include <string_view>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace FaultyDisk {
namespace {

std::atomic<bool> isArmed = false;
std::mutex guard;
std::string given, canonical;  // The folder as it was named, and without links.
std::optional<int> failing;
int count = 0;
std::optional<Operation> failed;

bool IsInFolder(std::string_view path) {
  const auto within = [path](const std::string& folder) {
    // The prefix must end at a slash or at the end of the path, so `/tmp/ab` is not within
    // `/tmp/a`. An empty folder contains nothing.
    return !folder.empty() && path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
  };
  return within(given) || within(canonical);
}

std::string PathOf(int descriptor) {
  char path[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
  // readlink adds no terminating zero, so the string is built from the length. On failure the path
  // is empty, which lies in no folder.
  const ssize_t length = readlink(link.c_str(), path, sizeof path);
  return length > 0 ? std::string(path, length) : std::string();
}

/// Counts the operation, and gives whether it is to fail.
bool Fails(Operation operation, std::string_view path) {
  if (!isArmed || !IsInFolder(path)) return false;
  const std::lock_guard lock(guard);
  // Counts whether or not it fails. With 2 to fail, operations 0 and 1 pass, the third fails and
  // later ones pass again; an empty `failing` equals no number.
  if (failing != count++) return false;
  failed = operation;
  return true;
}

bool Fails(Operation operation, int descriptor) {
  // For a bad descriptor fcntl gives -1, which has the O_APPEND bit set, so the call goes
  // uncounted to the real function.
  return isArmed && !(fcntl(descriptor, F_GETFL) & O_APPEND) && Fails(operation, PathOf(descriptor));
}

template <typename Function>
Function* Real(const char* name) {
  // RTLD_NEXT looks past this program's own definition. Calling the function by its name would
  // come back to the wrapper without end.
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

void Arm(const std::string& folder, std::optional<int> failingOne) {
  const std::lock_guard lock(guard);
  given = folder;
  canonical = std::filesystem::weakly_canonical(folder).string();
  failing = failingOne;
  count = 0;
  failed.reset();
  // Set last, so that a thread that sees it turn true also sees the folder and the count set
  // above.
  isArmed = true;
}

void Disarm() { isArmed = false; }

int Count() {
  const std::lock_guard lock(guard);
  return count;
}

std::optional<Operation> Failed() {
  const std::lock_guard lock(guard);
  return failed;
}

}  // namespace FaultyDisk

using FaultyDisk::Fails;
using FaultyDisk::Operation;
using FaultyDisk::Real;

extern "C" {

int open(const char* path, int flags, ...) {
  static auto* real = Real<int(const char*, int, ...)>("open");
  mode_t mode = 0;
  // The caller passes a mode only with these flags, and reading an absent argument is undefined.
  // O_TMPFILE consists of several bits, one of them shared with O_DIRECTORY, so it is compared
  // whole.
  if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, mode_t);
    va_end(arguments);
  }
  const bool writes = (flags & O_ACCMODE) != O_RDONLY && !(flags & O_APPEND);
  if (writes && Fails(Operation::Open, path)) {
    errno = ENOSPC;
    return -1;
  }
  return real(path, flags, mode);
}

ssize_t write(int descriptor, const void* bytes, size_t size) {
  static auto* real = Real<ssize_t(int, const void*, size_t)>("write");
  if (Fails(Operation::Write, descriptor)) {
    errno = ENOSPC;
    return -1;
  }
  return real(descriptor, bytes, size);
}

int fsync(int descriptor) {
  static auto* real = Real<int(int)>("fsync");
  if (Fails(Operation::Sync, descriptor)) {
    errno = EIO;
    return -1;
  }
  return real(descriptor);
}

int rename(const char* from, const char* to) {
  static auto* real = Real<int(const char*, const char*)>("rename");
  // The target decides: a move into the folder counts, a move out of it does not.
  if (Fails(Operation::Rename, to)) {
    errno = EIO;
    return -1;
  }
  return real(from, to);
}

}  // extern "C"
