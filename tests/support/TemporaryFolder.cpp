/*
 * Wraps a uniquely named folder under the system's temporary directory, with small file helpers
 * that take names relative to it.
 */
#include "support/TemporaryFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / "quorbit-test-XXXXXX") {
  // `mkdtemp` replaces the X's inside `_path` itself, so from here on it holds the real name.
  if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The overload with an error code does not throw on a failed removal, which a destructor must
  // not do.
  fs::remove_all(_path, ignored);
}

std::string TemporaryFolder::PathOf(std::string_view name) const { return fs::path(_path) / name; }

void TemporaryFolder::Write(std::string_view name, std::string_view bytes) const {
  const fs::path file = PathOf(name);
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string TemporaryFolder::Read(std::string_view name) const {
  std::ostringstream bytes;
  // A file that cannot be opened adds nothing, so the result is empty.
  bytes << std::ifstream(PathOf(name), std::ios::binary).rdbuf();
  return bytes.str();
}

std::vector<std::string> TemporaryFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& file : fs::directory_iterator(_path)) names.push_back(file.path().filename().string());
  std::ranges::sort(names);
  return names;
}

void TemporaryFolder::Clear() const {
  for (const auto& file : fs::directory_iterator(_path)) fs::remove_all(file);
}

void TemporaryFolder::CopyFrom(const TemporaryFolder& other) const {
  // Throws if a file of the same name is already here, since no option to overwrite is given.
  fs::copy(other.Path(), _path, fs::copy_options::recursive);
}
