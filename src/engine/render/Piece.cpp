/*
 * Reads a content node that lists shapes into a flat list of `Piece`s. For each entry `ReadList`
 * merges the options into the style of its group, lets `ReadContents` make a shape, include a
 * model or read a nested list, and then places, recolors, repeats, rings and mirrors the result in
 * this order. Each level multiplies its matrix from the left, so a group carries its contents
 * along. Bad input ends in `Fail` on the node concerned, and the code after it counts on `Fail`
 * not returning.
 */
#include "engine/render/Piece.h"

#include "engine/core/Fields.h"
#include "engine/render/Model.h"
#include "engine/render/Solid.h"
#include "engine/resources/Resources.h"

namespace Engine {
namespace {

using Kind = Solid::Kind;
using Pieces = std::vector<Piece>;

constexpr int MAX_COPIES = 512;
// Checked at each copying, because nested repeats multiply: two of 512 would already make 262144.
constexpr size_t MAX_PIECES = 20000;
constexpr int MAX_SIDES = 128;
constexpr Color TINT_DARK{0.82f, 0.76f, 0.8f};

// A cone is read as a cylinder; `ReadRod` tells them apart by the key.
constexpr std::pair<std::string_view, Kind> KINDS[] = {
    {"sphere", Kind::Sphere},     {"dome", Kind::Dome},     {"box", Kind::Box},     {"capsule", Kind::Capsule},
    {"cylinder", Kind::Cylinder}, {"cone", Kind::Cylinder}, {"torus", Kind::Torus}, {"lathe", Kind::Lathe},
    {"extrude", Kind::Extrude},   {"tube", Kind::Tube},     {"quad", Kind::Quad}};
// The keys an entry may have beside the one that names its shape. An option missing here is
// refused as unknown, even if other code reads it.
constexpr std::string_view OPTIONS[] = {"at",    "turn",   "scale", "from",   "to",    "color",  "glow",
                                        "gloss", "bone",   "sides", "flat",   "arc",   "smooth", "repeat",
                                        "ring",  "mirror", "round", "radius", "depth", "detail", "recolor"};

/// What a group hands down to its shapes.
struct Style {
  Piece piece;
  bool isFlat = false;
};

std::optional<Kind> KindNamed(std::string_view wanted) {
  for (const auto& [name, kind] : KINDS) {
    if (name == wanted) return kind;
  }
  return std::nullopt;
}

template <class V>
V ValueOf(const Node& node) {
  V value{};
  Reader reader;
  ValueTypeOf<V>().Read(&value, node, reader);
  return value;
}

template <class V>
V Option(const Node& entry, std::string_view key, V otherwise) {
  const Node* node = entry.Find(key);
  return node ? ValueOf<V>(*node) : otherwise;
}

const Node& Required(const Node& entry, std::string_view key) {
  if (!entry.Find(key)) entry.Fail(fmt::format("'{}' is missing", key));
  return entry[key];
}

// Reports a misspelt key, which would otherwise go unnoticed and leave its default in force.
void AllowOnly(const Node& map, std::initializer_list<std::string_view> keys) {
  for (const Node& member : map.Members()) {
    if (std::find(keys.begin(), keys.end(), member.Key()) != keys.end()) continue;
    member.Fail(fmt::format("unknown key '{}'", member.Key()));
  }
}

int CountOf(const Node& node, int least, int most) {
  const int count = node.Int();
  if (count < least || count > most) node.Fail(fmt::format("expected a count from {} to {}", least, most));
  return count;
}

std::vector<Vec3> ReadPoints(const Node& list, int dimensions, size_t least) {
  std::vector<Vec3> points;
  for (const Node& point : list.Elements()) {
    points.push_back(dimensions == 2 ? Vec3(ValueOf<Vec2>(point), 0) : ValueOf<Vec3>(point));
  }
  if (points.size() < least) list.Fail(fmt::format("expected at least {} points", least));
  return points;
}

/// Reads a capsule, cylinder or cone, and gives its place between its two points if it has them.
Mat4 ReadRod(const Node& entry, const Node& value, Solid& shape) {
  Pose place;
  if (entry.Find("from") || entry.Find("to")) {
    const Vec3 from = Option(entry, "from", Vec3(0)), along = Option(entry, "to", Vec3(0)) - from;
    // With end points the value holds only radii, as the length follows from the points.
    shape.radius = ValueOf<Vec2>(value);
    // A capsule's ends reach past its points by their radii, and its middle moves toward the
    // larger one. Points 2 apart with radii 0.5 and 0.3 give a length of 2.8 and a middle shifted
    // by (0.3 - 0.5) / 2 = -0.1.
    const Vec2 overhang = shape.kind == Kind::Capsule ? shape.radius : Vec2(0);
    shape.size.y = glm::length(along) + overhang.x + overhang.y;
    place.position = from + along / 2.f + Normalized(along) * (overhang.y - overhang.x) / 2.f;
    // A rod's length runs along y, while `LookRotation` aims z, so the quarter turn about x comes
    // first and lays y onto z.
    place.rotation = LookRotation(along) * Euler(90, 0, 0);
  } else {
    // Three numbers are two radii and the length. With two, the radius serves both ends: [0.5, 2]
    // is read as (0.5, 0.5, 2).
    const Vec3 numbers = value.Size() == 3 ? ValueOf<Vec3>(value) : Vec3(value[0].Float(), ValueOf<Vec2>(value));
    shape.radius = numbers;
    shape.size.y = numbers.z;
  }
  // After both branches, so that it overrides the second radius however that was given.
  if (value.Key() == "cone") shape.radius.y = 0;
  return place.Matrix();
}

Piece ReadShape(const Node& entry, const Node& value, Kind kind, const Style& style) {
  Piece piece = style.piece;
  Solid shape{.kind = kind,
              .round = std::max(0.f, Option(entry, "round", 0.f)),
              .arc = Option(entry, "arc", 360.f),
              .sides = entry.Find("sides") ? CountOf(entry["sides"], 2, MAX_SIDES) : 0,
              .isSmooth = Option(entry, "smooth", false),
              .isFlat = style.isFlat};
  switch (kind) {
    case Kind::Sphere:
    case Kind::Dome: shape.radius = Vec2(value.Float()); break;
    case Kind::Box: shape.size = ValueOf<Vec3>(value); break;
    // A quad lies flat: its second number goes to z, and y stays 0.
    case Kind::Quad: shape.size = {ValueOf<Vec2>(value).x, 0, ValueOf<Vec2>(value).y}; break;
    case Kind::Torus: shape.radius = ValueOf<Vec2>(value); break;
    case Kind::Capsule:
    // A rod between two points gets its own matrix here; the entry's placement is multiplied onto
    // it later.
    case Kind::Cylinder: piece.matrix = ReadRod(entry, value, shape); break;
    case Kind::Lathe: shape.points = ReadPoints(value, 2, 2); break;
    case Kind::Extrude:
      shape.points = ReadPoints(value, 2, 3);
      shape.size.z = Required(entry, "depth").Float();
      break;
    case Kind::Tube:
      shape.points = ReadPoints(value, 3, 2);
      shape.radius = ValueOf<Vec2>(Required(entry, "radius"));
      break;
  }
  piece.shape = std::make_shared<Solid>(std::move(shape));
  return piece;
}

Pieces Include(const Node& path, const Style& style) {
  const auto model = Resources::Load<Model>(path.Text());
  if (!model) path.Fail(fmt::format("'{}' is no Model", path.Text()));
  // A copy, so the changes below do not reach the loaded model.
  Pieces pieces = model->Pieces();
  for (Piece& piece : pieces) {
    // The model's own bones win over the group's, detail multiplies, and of glow and gloss the
    // greater counts. The group's color is not applied; `recolor` is the way to change the paints.
    if (piece.bone.empty()) piece.bone = style.piece.bone;
    piece.detail *= style.piece.detail;
    piece.glow = std::max(piece.glow, style.piece.glow);
    piece.gloss = std::max(piece.gloss, style.piece.gloss);
  }
  return pieces;
}

Mat4 Placement(const Node& map, std::string_view positionKey) {
  const Vec3 scale = Option(map, "scale", Vec3(1));
  // One zero is enough to make the product 0 and the matrix impossible to invert. A missing scale
  // counts as 1, so the key exists whenever this fails.
  if (scale.x * scale.y * scale.z == 0) map["scale"].Fail("a scale cannot be 0");
  return Pose{Option(map, positionKey, Vec3(0)), Euler(Option(map, "turn", Vec3(0))), scale}.Matrix();
}

std::vector<Mat4> Repeats(const Node& repeat) {
  std::vector<Mat4> places;
  if (repeat.IsList()) {
    // A list gives every place outright, so the shape's original place is kept only if an offset
    // of 0 is among them.
    for (const Node& offset : repeat) places.push_back(Pose{ValueOf<Vec3>(offset)}.Matrix());
    return places;
  }
  AllowOnly(repeat, {"count", "step", "turn", "scale"});
  places.assign(CountOf(Required(repeat, "count"), 1, MAX_COPIES), Mat4(1));
  // Each place builds on the one before, so turns and scales add up: a step of 1 with scale 0.5
  // puts the copies at 0, 1, 1.5 and 1.75.
  for (size_t i = 1; i < places.size(); ++i) places[i] = places[i - 1] * Placement(repeat, "step");
  return places;
}

std::vector<Mat4> Ring(const Node& ring) {
  if (ring.IsMap()) AllowOnly(ring, {"count", "axis", "arc"});
  // A ring may be just a number, which is then the count.
  const int count = CountOf(ring.IsMap() ? Required(ring, "count") : ring, 1, MAX_COPIES);
  const std::string axis = Option<std::string>(ring, "axis", "y");
  if (axis != "x" && axis != "y" && axis != "z") ring["axis"].Fail("expected x, y or z");
  const float arc = Option(ring, "arc", 360.f);
  // A single copy is no fan, which also keeps the division by `count - 1` from being one by 0.
  const bool isFan = arc < 360 && count > 1;  // Centred on the first place, with a copy at each end.

  std::vector<Mat4> places;
  for (int i = 0; i < count; ++i) {
    Vec3 degrees(0);
    // The letter picks the component, 'z' - 'x' being 2. Four copies all round stand at 0, 90, 180
    // and 270 degrees, with none at 360 to cover the first; three over an arc of 90 stand at -45,
    // 0 and 45.
    degrees[axis[0] - 'x'] = isFan ? arc * i / (count - 1) - arc / 2 : arc * i / count;
    places.push_back(Pose{.rotation = Euler(degrees)}.Matrix());
  }
  return places;
}

Pieces Copies(const Node& entry, const Pieces& pieces, const std::vector<Mat4>& places) {
  // Checked before anything is copied, so a huge product costs no memory.
  if (pieces.size() * places.size() > MAX_PIECES) entry.Fail("too many shapes");
  Pieces copies;
  for (const Mat4& place : places) {
    // The place goes on the left, so it acts after the piece's own matrix. Copies share one solid
    // through its pointer.
    for (const Piece& piece : pieces) copies.emplace_back(piece).matrix = place * piece.matrix;
  }
  return copies;
}

// "LeftHand" becomes "RightHand" and "Arm.L" becomes "Arm.R". Each case returns at once, so that a
// swap is not undone by the next. Any name that ends in a capital L or R counts as sided; the rest
// stay the same.
std::string OtherSide(std::string bone) {
  if (const size_t at = bone.find("Left"); at != bone.npos) return bone.replace(at, 4, "Right");
  if (const size_t at = bone.find("Right"); at != bone.npos) return bone.replace(at, 5, "Left");
  if (bone.ends_with('L') || bone.ends_with('R')) bone.back() = bone.back() == 'L' ? 'R' : 'L';
  return bone;
}

void AddMirrored(const Node& entry, Pieces& pieces) {
  // `Copies` gives a list of its own, so `pieces` can grow inside the loop.
  for (Piece& piece : Copies(entry, pieces, {Pose{.scale = {-1, 1, 1}}.Matrix()})) {
    piece.bone = OtherSide(piece.bone);
    pieces.push_back(std::move(piece));
  }
}

// Works on its own copy of the style, so entries do not affect their siblings. Detail multiplies
// from group to group, 0.5 within 0.5 giving 0.25, while the other options replace what was
// inherited.
Style Restyled(Style style, const Node& entry) {
  Piece& piece = style.piece;
  if (const Node* color = entry.Find("color")) piece.paint.Read(*color);
  piece.bone = Option(entry, "bone", piece.bone);
  piece.detail *= Option(entry, "detail", 1.f);
  piece.glow = Option(entry, "glow", piece.glow);
  piece.gloss = Option(entry, "gloss", piece.gloss);
  style.isFlat = Option(entry, "flat", style.isFlat);
  return style;
}

// Declared early, because it and `ReadContents` call each other for nested groups.
Pieces ReadList(const Node& list, const Style& style);

/// What an entry holds, before it is placed and copied.
Pieces ReadContents(const Node& entry, const Style& style) {
  const Node* subject = nullptr;
  for (const Node& member : entry.Members()) {
    if (std::find(std::begin(OPTIONS), std::end(OPTIONS), member.Key()) != std::end(OPTIONS)) continue;
    const bool isGroup = member.Key() == "shapes" || member.Key() == "model";
    if (!isGroup && !KindNamed(member.Key())) member.Fail(fmt::format("unknown key '{}'", member.Key()));
    if (subject) member.Fail(fmt::format("'{}' and '{}' cannot both be the shape", subject->Key(), member.Key()));
    subject = &member;
  }
  if (!subject) entry.Fail("no shape is named");
  if (subject->Key() == "shapes") return ReadList(*subject, style);
  if (subject->Key() == "model") return Include(*subject, style);
  return {ReadShape(entry, *subject, *KindNamed(subject->Key()), style)};
}

Pieces ReadList(const Node& list, const Style& style) {
  Pieces all;
  for (const Node& entry : list.Elements()) {
    // Placed before any copying, so with a ring `at` sets the distance from the axis.
    Pieces pieces = Copies(entry, ReadContents(entry, Restyled(style, entry)), {Placement(entry, "at")});
    Recolor(pieces, entry["recolor"]);
    if (const Node* repeat = entry.Find("repeat")) pieces = Copies(entry, pieces, Repeats(*repeat));
    // The ring turns whatever the repeat made: a repeat of 3 and a ring of 4 give 12 copies of a
    // shape, and mirroring makes them 24.
    if (const Node* ring = entry.Find("ring")) pieces = Copies(entry, pieces, Ring(*ring));
    if (Option(entry, "mirror", false)) AddMirrored(entry, pieces);
    all.insert(all.end(), pieces.begin(), pieces.end());
  }
  return all;
}

}  // namespace

void Paint::Read(const Node& node) {
  // Keeps the text as written even for a plain color, since `Recolor` looks paints up by it.
  name = node.ToText();
  isTinted = name == "tint" || name == "tintDark";
  color = name == "tintDark" ? TINT_DARK : Color::White();
  if (!isTinted) color.Read(node);
}

std::vector<Piece> ReadPieces(const Node& shapes) {
  // A shape with no color of its own or from a group is painted with the plain tint.
  return ReadList(shapes, {.piece = {.paint = {"tint", Color::White(), true}}});
}

void Recolor(std::vector<Piece>& pieces, const Node& swaps) {
  if (swaps.Members().empty()) return;
  for (Piece& piece : pieces) {
    // Each piece is looked up just once, so swaps do not chain: with a to b and b to a, the two
    // colors trade places.
    if (const Node* swap = swaps.Find(piece.paint.name)) piece.paint.Read(*swap);
  }
}

}  // namespace Engine
