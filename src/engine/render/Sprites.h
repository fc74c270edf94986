#pragma once

#include "engine/render/Batch.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Which way a flat picture is turned.
enum class Facing {
  Camera,
  Upright,  ///< To the camera, but standing on the ground.
  Ground,   ///< Lying flat, its top toward the object's forward axis.
  Object,   ///< In the object's xy plane, to be read from -z.
};

/// The corners of a whole picture, for `Batch::AddQuads`.
std::array<Batch::Vertex, 4> QuadAround(Vec3 center, Vec3 halfRight, Vec3 halfUp, Pixel color);

/// A renderer of unlit, textured triangles. All that share a picture, blend and order are one draw.
/// A material is optional: it adds its colour, grayscale and scrolling, and its texture when there is no picture.
class FlatRenderer : public Renderer {
 public:
  static void Describe(Fields<FlatRenderer>& field);

  std::shared_ptr<Texture> picture;
  Blend blend = Blend::Alpha;
  int order = 0;         ///< A lower order is drawn first.
  bool isOnTop = false;  ///< Nothing hides it.

 protected:
  /// Adds quads with this renderer's picture and material; it changes the vertices.
  void AddQuads(DrawList& list, std::span<Batch::Vertex> vertices) const;
  /// The directions of a picture's right and top.
  std::pair<Vec3, Vec3> Axes(Facing facing, const View& view) const;
  /// Its own colour times its material's.
  Color Tint() const;
};

/// A picture in the world.
class SpriteRenderer final : public FlatRenderer {
 public:
  static void Describe(Fields<SpriteRenderer>& field);

  Sphere Bounds() const override;
  void Draw(DrawList& list) const override;

  Vec2 size{1};
  Vec2 pivot{0.5f};  ///< The point of the picture that is at the object; (0, 0) is its bottom left.
  Facing facing = Facing::Camera;
};

/// A soft round shadow, level with its object however that is turned.
class BlobShadow final : public Renderer {
 public:
  static void Describe(Fields<BlobShadow>& field);
  BlobShadow() { color = Color::FromRgb(0x26204A, 0.38f); }

  Sphere Bounds() const override;
  void Draw(DrawList& list) const override;

  float radius = 0.6f;
};

}  // namespace Engine
