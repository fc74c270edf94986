#pragma once

#include <string>
#include <string_view>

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

 private:
  std::string _path;
};
