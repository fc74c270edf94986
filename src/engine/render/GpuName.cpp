/*
 * Creates an OpenGL object the first time its name is asked for, and deletes it on Release. Both
 * need a current GL context.
 */
#include "engine/render/GpuName.h"

#include <GLES3/gl3.h>

namespace Engine {

unsigned GpuName::Get() {
  if (Exists()) return _name;
  // Remembers the context in which the name is made, since a GL name means nothing in an unrelated
  // one.
  _context = _currentContext;
  switch (_kind) {
    case Kind::Texture: glGenTextures(1, &_name); break;
    case Kind::Buffer: glGenBuffers(1, &_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
    case Kind::Program: _name = glCreateProgram(); break;
  }
  return _name;
}

void GpuName::Release() {
  if (!Exists()) return;
  switch (_kind) {
    case Kind::Texture: glDeleteTextures(1, &_name); break;
    case Kind::Buffer: glDeleteBuffers(1, &_name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
    case Kind::Program: glDeleteProgram(_name); break;
  }
  // Zero is never a name that GL generates, so it can stand for having none.
  _name = 0;
}

}  // namespace Engine
