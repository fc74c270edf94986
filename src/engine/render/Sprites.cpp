/*
 * Turns sprites and blob shadows into textured quads in a draw list. A sprite takes its directions
 * from Axes, scales them by its own size and its object's scale, and passes the corners from
 * QuadAround to AddQuads, which applies the material and picks the batch state. Blob shadows use
 * no material and go straight to the flat batch.
 */
#include "engine/render/Sprites.h"

#include "engine/core/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

constexpr int SHADOW_ORDER = -1000;
constexpr float SHADOW_LIFT = 0.03f;  // Clear of the ground it lies on.

// Opaque out to 0.45 of the radius, then fading to nothing at 1. Pixel centres are mapped to -1 to
// 1, so a corner pixel lies about 1.39 from the middle and is clear, which hides the quad's square
// outline.
Bitmap SoftDisc() {
  constexpr int SIZE = 64;
  Bitmap disc(SIZE, SIZE);
  for (int y = 0; y < SIZE; ++y) {
    for (int x = 0; x < SIZE; ++x) {
      const float distance = glm::length((Vec2(x, y) + 0.5f) / (SIZE / 2.f) - 1.f);
      disc.At(x, y) = Color::White().WithAlpha(1 - glm::smoothstep(0.45f, 1.f, distance));
    }
  }
  return disc;
}

}  // namespace

std::array<Batch::Vertex, 4> QuadAround(Vec3 center, Vec3 halfRight, Vec3 halfUp, Pixel color) {
  return {{{center - halfRight + halfUp, {0, 0}, color},
           {center + halfRight + halfUp, {1, 0}, color},
           {center + halfRight - halfUp, {1, 1}, color},
           {center - halfRight - halfUp, {0, 1}, color}}};
}

void FlatRenderer::Describe(Fields<FlatRenderer>& field) {
  field.Base<Renderer>();
  ENGINE_FIELDS(field, picture, blend, order, isOnTop);
}

void FlatRenderer::AddQuads(DrawList& list, std::span<Batch::Vertex> vertices) const {
  const Material& material = *SharedMaterial();
  const Vec2 offset = material.OffsetNow();
  for (Batch::Vertex& vertex : vertices) {
    vertex.uv = vertex.uv * material.tiling + offset;
    vertex.grayscale = material.grayscale;
  }
  // A tiling other than 1 or any offset can carry the uv outside 0 to 1, so either one marks the
  // state as tiled.
  const Batch::State state{.texture = (picture ? picture : material.texture).get(),
                           .blend = blend,
                           .isOnTop = isOnTop,
                           .isTiled = material.tiling != Vec2(1) || offset != Vec2(0)};
  list.Flats().BeginGroup(order);
  list.Flats().AddQuads(state, vertices);
}

Color FlatRenderer::Tint() const { return color * SharedMaterial()->color; }

std::pair<Vec3, Vec3> FlatRenderer::Axes(Facing facing, const View& view) const {
  switch (facing) {
    case Facing::Camera: return {view.right, view.up};
    case Facing::Upright: return {Normalized(Vec3(view.right.x, 0, view.right.z)), UP};
    case Facing::Ground: return {Owner().Rotation() * RIGHT, Owner().Forward()};
    case Facing::Object: break;
  }
  return {Owner().Rotation() * RIGHT, Owner().Rotation() * UP};
}

void SpriteRenderer::Describe(Fields<SpriteRenderer>& field) {
  field.Base<FlatRenderer>();
  ENGINE_FIELDS(field, size, pivot, facing);
}

Sphere SpriteRenderer::Bounds() const {
  // The distance from the pivot to the farthest corner, which holds whichever way the sprite
  // faces. A 2 by 2 sprite gives 1.41 with its pivot in the middle and 2.83 with it in a corner.
  return Sphere{.radius = glm::length(size * (glm::abs(pivot - 0.5f) + 0.5f))}.Transformed(Owner().WorldMatrix());
}

void SpriteRenderer::Draw(DrawList& list) const {
  const Vec3 scale = Owner().Scale();
  auto [right, up] = Axes(facing, list.GetView());
  right *= size.x * scale.x;
  // On the ground the picture's top points along the object's forward axis, so its height follows
  // the z scale.
  up *= size.y * (facing == Facing::Ground ? scale.z : scale.y);
  // With a pivot of (0.5, 0) the centre moves up by half the height, which puts the bottom edge at
  // the object.
  const Vec3 center = Owner().Position() + right * (0.5f - pivot.x) + up * (0.5f - pivot.y);
  auto quad = QuadAround(center, right / 2.f, up / 2.f, Tint());
  AddQuads(list, quad);
}

void BlobShadow::Describe(Fields<BlobShadow>& field) {
  field.Base<Renderer>();
  ENGINE_FIELDS(field, radius);
}

Sphere BlobShadow::Bounds() const { return Sphere{.radius = radius}.Transformed(Owner().WorldMatrix()); }

void BlobShadow::Draw(DrawList& list) const {
  static Picture disc(SoftDisc());
  const auto [center, size] = Bounds();
  list.Flats().BeginGroup(SHADOW_ORDER);
  list.Flats().AddQuads({.texture = &disc}, QuadAround(center + UP * SHADOW_LIFT, RIGHT * size, FORWARD * size, color));
}

}  // namespace Engine
