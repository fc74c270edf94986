#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A fresh, empty folder, removed with all it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& Path() const { return _path; }
  std::string PathOf(std::string_view name) const;
  /// Makes the folders on the way.
  void Write(std::string_view name, std::string_view bytes) const;
  /// Empty when there is no such file.
  std::string Read(std::string_view name) const;
  /// The names of what it holds, sorted.
  std::vector<std::string> Names() const;
  /// Removes all it holds.
  void Clear() const;
  /// Copies in all that `other` holds, folders too.
  void CopyFrom(const TemporaryFolder& other) const;

 private:
  std::string _path;
};
