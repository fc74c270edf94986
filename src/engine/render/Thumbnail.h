#pragma once

#include <map>
#include <optional>

#include "engine/render/Texture.h"

namespace Engine {

class Material;
class Object;

/// A picture of a template or a model on a clear ground, taken when it is first drawn. The subject fills the frame.
class Thumbnail final : public Texture {
 public:
  static void Describe(Fields<Thumbnail>& field);
  Thumbnail() { _width = _height = 256; }
  void OnLoaded() override;

  Bitmap Read() override;
  unsigned Prepare() override;

  std::string subject;    ///< The resource path of a template or a model.
  Vec3 view{10, 160, 0};  ///< The camera's rotation; this one looks a figure in the face, a little from the side.
  float zoom = 1;         ///< Above 1 the frame cuts into the subject,
  Vec2 focus{0};          ///< around this point: (0, 1) is the middle of its top edge.
  std::optional<Color> silhouette;
  std::shared_ptr<Material> material;  ///< In place of the subject's own.
  std::map<std::string, Vec3> pose;    ///< Rotations for the template's objects, by name.
  std::map<std::string, bool> active;  ///< Objects to switch on or off, by name.

 private:
  std::unique_ptr<Object> BuildSubject() const;
  Picture& Taken();

  std::unique_ptr<Picture> _picture;
};

}  // namespace Engine
