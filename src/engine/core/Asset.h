#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// Something loaded once by resource path and shared by all who use it: a material, a sound, a settings record.
/// It is held by `std::shared_ptr`.
class Asset {
 public:
  virtual ~Asset() = default;

  /// Empty for an asset that was written in place or made by code.
  const std::string& Path() const { return _path; }
  void SetPath(std::string path) { _path = std::move(path); }
  /// The last segment of the path.
  std::string_view Name() const { return std::string_view(_path).substr(_path.rfind('/') + 1); }

  /// Runs once the described fields are read. An exception's text is logged as a fault at the asset's file and line.
  virtual void OnLoaded() {}
  /// Makes ahead, between frames, what its first use would otherwise make in the middle of one: a picture on the GPU, a
  /// mesh from its shapes. Only on the main thread.
  virtual void WarmUp() {}

 private:
  std::string _path;
};

}  // namespace Engine
