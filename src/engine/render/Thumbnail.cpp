/*
 * Takes a picture of a template or model by rendering it once into an offscreen target. Taken
 * builds a private copy of the subject, bakes its enabled parts into one mesh to measure it,
 * frames that mesh with an orthographic camera, paints it and shrinks the result. The finished
 * pixels live in an inner Picture, to which Read and Prepare pass their work on.
 */
#include "engine/render/Thumbnail.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Painter.h"
#include "engine/resources/Resources.h"

namespace Engine {
namespace {

constexpr int OVERSAMPLING = 2;  // Each pixel the mean of two by two, which smooths the edges.
constexpr float MARGIN = 1.06f;
constexpr float CAMERA_DISTANCE = 10;  // In sizes of the subject.

/// Looks along `rotation` so that the mesh just fits a picture of `size`, before zooming.
View Framing(const Mesh& mesh, Quat rotation, Vec2 size, float zoom, Vec2 focus) {
  Vec3 least(INFINITY), most(-INFINITY);
  for (const Mesh::Vertex& vertex : mesh.vertices) {
    if (vertex.normal == Vec3(0)) continue;  // On a bone that is off.
    // Turned into the camera's space, so that the box is measured along the picture's own axes.
    const Vec3 seen = glm::conjugate(rotation) * vertex.position;
    least = glm::min(least, seen);
    most = glm::max(most, seen);
  }
  // No vertex was counted and the infinities are still there, so the box becomes a point at the
  // origin.
  if (least.x > most.x) least = most = Vec3(0);
  // The lower limit keeps the half height above 0, which a Lens would take to mean perspective.
  const Vec3 half = glm::max((most - least) / 2.f, 0.001f);
  const float distance = glm::length(half) * CAMERA_DISTANCE;
  const Vec3 eye = (least + most) / 2.f + Vec3(Vec2(half) * focus, -distance);
  // The tighter side decides. For a subject 4 wide and 2 high in a square picture, the larger of 1
  // and 2 gives 2.12 with the margin, or 1.06 at a zoom of 2.
  const float halfHeight = std::max(half.y, half.x * size.y / size.x) * MARGIN / zoom;
  return {rotation * eye, rotation, {.orthographicSize = halfHeight, .nearClip = 0.01f, .farClip = 2 * distance}, size};
}

}  // namespace

void Thumbnail::Describe(Fields<Thumbnail>& field) {
  field("width", &Thumbnail::_width);
  field("height", &Thumbnail::_height);
  ENGINE_FIELDS(field, subject, view, zoom, focus, silhouette, material, pose, active);
}

void Thumbnail::OnLoaded() {
  if (!Resources::Exists(subject)) throw std::runtime_error(fmt::format("there is no subject '{}'", subject));
}

std::unique_ptr<Object> Thumbnail::BuildSubject() const {
  const Object* original = Resources::Template(subject);
  // A copy, because the pose, the switches and the material set later must not reach the shared
  // template.
  auto root = original ? original->CopyAsTemplate() : Object::CreateTemplate(subject);
  if (!original) root->Add<ModelRenderer>().SetModel(Resources::Load<Model>(subject));

  const auto change = [&](const std::string& name, auto&& apply) {
    if (Object* object = root->FindDescendant(name)) return apply(*object);
    Log::Error("[Thumbnail] '{}' has no object '{}'", subject, name);
  };
  for (const auto& entry : pose) change(entry.first, [&](Object& object) { object.SetLocalEuler(entry.second); });
  for (const auto& entry : active) change(entry.first, [&](Object& object) { object.SetActive(entry.second); });
  return root;
}

Picture& Thumbnail::Taken() {
  if (_picture) return *_picture;
  _picture = std::make_unique<Picture>(Bitmap(1, 1));  // What a subject that shows this very picture gets.

  const std::unique_ptr<Object> root = BuildSubject();
  std::vector<ModelRenderer*> parts = root->GetAllInChildren<ModelRenderer>();
  // Comes after BuildSubject has applied `active`, so parts that are off neither widen the frame
  // nor get drawn.
  std::erase_if(parts, [](const ModelRenderer* part) { return !part->IsEnabled(); });
  Mesh whole;
  for (ModelRenderer* part : parts) {
    part->BakeInto(whole);
    if (material) part->SetMaterial(material);
  }

  RenderTarget target(SaturatingMultiply(_width, OVERSAMPLING), SaturatingMultiply(_height, OVERSAMPLING));
  const View framing = Framing(whole, Euler(view), target.Size(), zoom, focus);
  DrawList list;
  list.Begin(framing);
  for (const ModelRenderer* part : parts) part->Draw(list);
  Painter::Current()->PaintWorld(list, {.target = &target, .background = Color::Clear()});

  Bitmap bitmap = target.ReadPremultiplied();
  // The mean is taken while the colours are premultiplied; otherwise clear pixels would tint the
  // edges.
  for (int share = OVERSAMPLING; share > 1; share /= 2) bitmap = Halved(bitmap);
  Unpremultiply(bitmap);
  if (silhouette) {
    // Only the coverage survives: a silhouette with alpha 0.5 on a half covered pixel gives 0.25.
    for (Pixel& pixel : bitmap.pixels) pixel = silhouette->WithAlpha(silhouette->a * pixel.ToColor().a);
  }
  _picture->SetPixels(std::move(bitmap));
  return *_picture;
}

Bitmap Thumbnail::Read() { return Graphics::EnsureStarted() ? Taken().Read() : Bitmap(_width, _height); }
unsigned Thumbnail::Prepare() { return Taken().Prepare(); }

}  // namespace Engine
