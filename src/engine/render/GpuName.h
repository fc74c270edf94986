#pragma once

namespace Engine {

/// Owns one OpenGL object, which is made when it is first asked for. It may outlive its context.
class GpuName {
 public:
  enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

  explicit GpuName(Kind kind) : _kind(kind) {}
  GpuName(const GpuName&) = delete;
  GpuName& operator=(const GpuName&) = delete;
  ~GpuName() { Release(); }

  /// Whether the object exists in the current context.
  bool Exists() const { return _name != 0 && _context == _currentContext; }
  unsigned Get();
  void Release();

  /// The context is about to go, and takes its objects along.
  static void ForgetAll() { ++_currentContext; }

 private:
  static inline int _currentContext = 0;

  Kind _kind;
  unsigned _name = 0;
  int _context = 0;
};

}  // namespace Engine
