/*
 * Turns a described shape into triangles appended to a mesh. Round shapes are first drawn as a
 * `Profile`, an outline in the xy plane, which `Revolve` sweeps round the y axis; boxes,
 * extrusions and tubes lay out their rows directly. All of them go through `Grid`, and flat ends
 * through `Cap`, which add vertices and then join them by index. Since `Triangle` drops faces
 * without area and turns the rest to agree with their normals, the shape methods may let points
 * coincide and needn't care about winding. Flat shading is a second pass over the finished
 * triangles.
 */
#include "engine/render/Solid.h"

#include <numeric>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/render/Mesh.h"

namespace Engine {
namespace {

constexpr float QUARTER_TURN = PI / 2;
constexpr float CREASE_COSINE = 0.766f;  // 40 degrees
constexpr float TINY = 1e-6f;

/// A point of an outline. At a crease there are two, one for each side.
struct Corner {
  Vec2 position, normal;
  Vec2 miter{0};  // Moving by this moves both neighbouring edges outward by 1.
};
using Profile = std::vector<Corner>;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 OnCircle(float radians) { return {std::cos(radians), std::sin(radians)}; }

/// A Catmull-Rom curve through the points.
std::vector<Vec3> Curved(const std::vector<Vec3>& points, bool isClosed, int steps) {
  const int count = static_cast<int>(points.size());
  // A closed curve wraps round, while an open one repeats its end points as the missing
  // neighbours.
  const auto at = [&](int i) { return points[isClosed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  std::vector<Vec3> curve;
  for (int i = 0; i < (isClosed ? count : count - 1); ++i) {
    const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      // At t = 0 this is exactly `b`, so the curve passes through each given point. The end `c` is
      // left to the next stretch, which is why an open curve adds its last point below: 3 points
      // at 3 steps give 7.
      curve.push_back(b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
    }
  }
  if (!isClosed) curve.push_back(points.back());
  return curve;
}

/// Gives normals to an outline that has its outside on the right. A closed one ends on its first corner again.
Profile WithNormals(const std::vector<Vec3>& points, bool isClosed, bool isSmooth) {
  const int count = static_cast<int>(points.size());
  const auto edgeNormal = [&](int edge) {
    edge = isClosed ? (edge + count) % count : std::clamp(edge, 0, count - 2);
    const Vec3 along = points[(edge + 1) % count] - points[edge];
    // The right-hand side of the direction of travel: going up, (0, 1), gives (1, 0). At the ends
    // of an open outline the index is clamped, so both neighbours are the same edge.
    return Normalized(Vec2(along.y, -along.x));
  };
  Profile profile;
  for (int i = 0; i < count; ++i) {
    const Vec2 position(points[i]), before = edgeNormal(i - 1), after = edgeNormal(i);
    // At a square corner with normals (1, 0) and (0, 1) the miter is (1, 1). The floor of 0.4
    // keeps it no longer than 2.5 at sharp points.
    const Vec2 mean = Normalized(before + after), miter = mean / std::max(glm::dot(mean, after), 0.4f);
    // Where a smooth outline meets the axis, the normal must point straight up or down; tilted, it
    // would differ for each column and shade the pole as a spike.
    if (!isClosed && isSmooth && std::abs(position.x) < TINY) {
      profile.push_back({position, {0, mean.y < 0 ? -1 : 1}});
    } else if (isSmooth || glm::dot(before, after) > CREASE_COSINE) {
      profile.push_back({position, mean, miter});
    } else {
      // Two corners in one place keep the shading of both edges apart; the strip between them has
      // no area and is dropped later.
      profile.insert(profile.end(), {{position, before, miter}, {position, after, miter}});
    }
  }
  // The first corner still has the normal of the edge that leads into it, which is what the
  // closing edge needs. A square with creases thus has 4 * 2 + 1 = 9 corners.
  if (isClosed) profile.push_back(profile.front());
  return profile;
}

// Positive when anticlockwise; z is ignored, and the edge from the last point to the first is
// included.
float SignedArea(const std::vector<Vec3>& polygon) {
  float area = 0;
  for (size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]) / 2;
  return area;
}

/// Ear clipping, of an anticlockwise polygon.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& polygon) {
  std::vector<uint32_t> left(polygon.size()), triangles;
  std::iota(left.begin(), left.end(), 0);
  for (size_t i = 0, misses = 0; left.size() >= 3; ++i) {
    i %= left.size();
    const uint32_t before = left[(i + left.size() - 1) % left.size()], after = left[(i + 1) % left.size()];
    const Vec2 a = polygon[before], b = polygon[left[i]], c = polygon[after];
    // An ear turns left and holds none of the points still left. Points equal to its own corners
    // are passed over, or an outline that touches itself would block its own ears.
    const bool isEar = Cross(b - a, c - b) > 0 && std::none_of(left.begin(), left.end(), [&](uint32_t other) {
                         const Vec2 p = polygon[other];
                         if (p == a || p == b || p == c) return false;
                         return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
                       });
    // `misses` counts the points refused since the last cut. Cutting after a full round of them
    // guarantees that the loop ends, also when only points on a straight line remain.
    if (!isEar && ++misses <= left.size()) continue;  // An outline that crosses itself has no ear: cut anyway.
    triangles.insert(triangles.end(), {before, left[i], after});
    left.erase(left.begin() + i);
    misses = 0;
  }
  return triangles;
}

// Serves a single `Run`. It holds references to the shape and the mesh, so both must outlive it,
// and it adds behind whatever the mesh already contains.
class Tessellator {
 public:
  // Normals need the inverse transpose to stay upright under uneven scale, so the matrix must be
  // invertible. The largest scale goes into `Segments`, which gives an enlarged shape more of
  // them.
  Tessellator(const Solid& shape, const Mat4& matrix, float detail, Mesh& mesh)
      : _shape(shape),
        _matrix(matrix),
        _normalMatrix(glm::transpose(glm::inverse(glm::mat3(matrix)))),
        _scale(LargestScale(matrix)),
        _detail(detail),
        _mesh(mesh) {}

  void Run() {
    switch (_shape.kind) {
      case Solid::Kind::Sphere: return Ball(-QUARTER_TURN);
      case Solid::Kind::Dome: return Ball(0);
      case Solid::Kind::Box: return Box();
      case Solid::Kind::Capsule: return Capsule();
      case Solid::Kind::Cylinder: return Cylinder();
      case Solid::Kind::Torus: return Torus();
      case Solid::Kind::Lathe: return Lathe();
      case Solid::Kind::Extrude: return Extrude();
      case Solid::Kind::Tube: return Tube();
      case Solid::Kind::Quad: return Plate(_shape.size / 2.f, UP);
    }
  }

 private:
  /// The segments of a whole circle: an even number, so that the shape is the same on its left and its right.
  int Segments(float radius) const {
    // The limit of 32 applies before the detail, and the result stays within 4 to 96. A radius of
    // 0.5 at scale 1 and detail 1 wants 14.6 and gets 14.
    const float wanted = _detail * std::min(4 + 15 * std::sqrt(std::abs(radius) * _scale), 32.f);
    return 2 * std::clamp(RoundToInt(wanted / 2), 2, 48);
  }
  // A number of sides set on the shape wins over both size and detail.
  int Sides(float radius) const { return _shape.sides > 0 ? _shape.sides : Segments(radius); }

  std::vector<Vec3> Points(bool isClosed) const {
    const int steps = std::clamp(RoundToInt(3 * _detail), 1, 8);
    return _shape.isSmooth ? Curved(_shape.points, isClosed, steps) : _shape.points;
  }

  /// Adds to a profile the part of a circle between two angles, where a whole one would have `sides`.
  static void AddArc(Profile& profile, Vec2 center, float radius, float from, float to, int sides) {
    // A quarter turn at 16 sides makes 4 steps and so 5 corners, both ends included. There is at
    // least one step, so a radius of 0 still gives two corners in one place with different
    // normals: a sharp edge.
    const int steps = std::max(1, RoundToInt(sides * (to - from) / (2 * PI)));
    for (int i = 0; i <= steps; ++i) {
      const Vec2 normal = OnCircle(LerpUnclamped(from, to, static_cast<float>(i) / steps));
      profile.push_back({center + normal * radius, normal});
    }
  }

  void Ball(float lowestLatitude) {
    Profile profile;
    const float radius = _shape.radius.x;
    // A dome starts with its flat base. The arc then begins at the same rim with an outward
    // normal, which keeps that edge hard.
    if (lowestLatitude == 0) profile = {{{0, 0}, {0, -1}}, {{radius, 0}, {0, -1}}};
    AddArc(profile, {0, 0}, radius, lowestLatitude, QUARTER_TURN, Sides(radius));
    Revolve(profile);
  }

  void Capsule() {
    const Vec2 radius = _shape.radius;
    // The height includes both round ends, so each centre lies one radius inside it. If the height
    // is too small for that, the centres meet and the capsule comes out taller than asked.
    const float bottom = radius.x - _shape.size.y / 2, top = std::max(bottom, _shape.size.y / 2 - radius.y);
    // The latitude at which a straight wall touches both balls. Radii 1 and 0.5 with a height of 4
    // put the centres at -1 and 1.5, giving asin(0.5 / 2.5), about 11.5 degrees. The clamp covers
    // one ball lying inside the other.
    const float slope = std::asin(std::clamp((radius.x - radius.y) / std::max(top - bottom, TINY), -1.f, 1.f));
    const int sides = Sides(std::max(radius.x, radius.y));
    Profile profile;
    AddArc(profile, {0, bottom}, radius.x, -QUARTER_TURN, slope, sides);
    AddArc(profile, {0, top}, radius.y, slope, QUARTER_TURN, sides);
    Revolve(profile);
  }

  void Cylinder() {
    // The slope is the latitude of the wall's normal: 0 for equal radii, 45 degrees for a cone of
    // radius 1 and height 1.
    const float half = _shape.size.y / 2, slope = std::atan2(_shape.radius.x - _shape.radius.y, 2 * half);
    const Vec2 round = glm::min(_shape.radius, std::min(_shape.round, half));
    // No segments at a sharp rim: `AddArc` then makes just its two corners there, one facing the
    // end and one facing the wall.
    const auto rim = [&](float r) { return r > 0 ? Segments(r) : 0; };
    Profile profile{{{0, -half}, {0, -1}}};
    AddArc(profile, {_shape.radius.x - round.x, round.x - half}, round.x, -QUARTER_TURN, slope, rim(round.x));
    AddArc(profile, {_shape.radius.y - round.y, half - round.y}, round.y, slope, QUARTER_TURN, rim(round.y));
    profile.push_back({{0, half}, {0, 1}});
    Revolve(profile);
  }

  void Torus() {
    Profile profile;
    // The first radius runs from the axis to the middle of the ring, the second is the ring's
    // thickness. Halving the latter makes the small circle coarser than `Segments` would normally
    // have it.
    AddArc(profile, {_shape.radius.x, 0}, _shape.radius.y, 0, 2 * PI, Segments(_shape.radius.y / 2));
    Revolve(profile);
  }

  void Lathe() {
    std::vector<Vec3> outline = Points(false);
    // Only an outline that starts and ends on the axis encloses a body whose outside can be worked
    // out. For others the order of the points decides which side faces out.
    const bool isSolid = outline.front().x == 0 && outline.back().x == 0;
    if (isSolid && SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    Revolve(WithNormals(outline, false, _shape.isSmooth));
  }

  void Revolve(const Profile& profile) {
    float widest = 0;
    for (const Corner& corner : profile) widest = std::max(widest, corner.position.x);
    const bool isWhole = _shape.arc >= 360;
    const float arc = std::min(_shape.arc, 360.f) * DEG_TO_RAD;
    // Given sides are spread over the arc, whatever its length, while computed ones shrink with
    // it: 16 for a whole circle become 4 for a quarter.
    const int steps = _shape.sides > 0 ? _shape.sides : std::max(2, RoundToInt(Segments(widest) * arc / (2 * PI)));
    const auto turned = [](Vec2 v, float angle) { return Vec3(v.x * std::sin(angle), v.y, v.x * std::cos(angle)); };

    Grid(profile.size(), isWhole ? steps : steps + 1, isWhole, [&](int row, int column) {
      // A partial arc is centred on +z, so 180 degrees run from -90 to 90. It needs one more
      // column than steps, where a whole circle wraps round to its first.
      const float angle = arc * column / steps - (isWhole ? 0 : arc / 2);
      Vertex(turned(profile[row].position, angle), turned(profile[row].normal, angle));
    });
    if (isWhole) return;
    for (const float end : {-1.f, 1.f}) {
      // The face at each end looks away from the body: for a half turn, the end at 90 degrees lies
      // towards +x and faces -z.
      const Vec3 normal = turned({1, 0}, end * (arc / 2 + QUARTER_TURN));
      Cap(profile, normal, [&](const Corner& corner) { return turned(corner.position, end * arc / 2); });
    }
  }

  /// A sphere pulled apart into its eight corners; without rounding they shrink to points.
  void Box() {
    const Vec3 half = _shape.size / 2.f;
    const float round = std::min({_shape.round, half.x, half.y, half.z});
    // Each corner gets a quarter of a circle both ways. Without rounding one step is left, and the
    // 32 vertices sit four to a corner with normals along the axes.
    const int steps = round > 0 ? std::max(1, Segments(round) / 4) : 1, perCorner = steps + 1;
    const Vec3 inner = half - round;
    Grid(2 * perCorner, 4 * perCorner, true, [&](int row, int column) {
      const int level = row / perCorner, quadrant = column / perCorner;
      const Vec2 latitude = OnCircle(QUARTER_TURN * (level - 1 + static_cast<float>(row % perCorner) / steps));
      const Vec2 around = OnCircle(QUARTER_TURN * (quadrant + static_cast<float>(column % perCorner) / steps));
      const Vec3 normal(around.x * latitude.x, latitude.y, around.y * latitude.x);
      // Quadrants run round the y axis as (+x, +z), (-x, +z), (-x, -z), (+x, -z). The grid's
      // strips between neighbouring corners become the flat walls, but it leaves the top and
      // bottom open, so two plates close them.
      const Vec3 corner(quadrant % 3 == 0 ? 1 : -1, level == 0 ? -1 : 1, quadrant < 2 ? 1 : -1);
      Vertex(corner * inner + normal * round, normal);
    });
    Plate({inner.x, half.y, inner.z}, UP);
    Plate({inner.x, -half.y, inner.z}, -UP);
  }

  // Mirrors the corner in x and z and keeps its y, so the plate is always level.
  void Plate(Vec3 corner, Vec3 normal) {
    Grid(2, 2, false, [&](int row, int column) { Vertex(corner * Vec3(2 * column - 1, 1, 2 * row - 1), normal); });
  }

  void Extrude() {
    std::vector<Vec3> outline = Points(true);
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    const Profile profile = WithNormals(outline, true, _shape.isSmooth);
    const float half = _shape.size.z / 2, round = std::min(_shape.round, half);
    const auto onFace = [&](const Corner& corner, float side) {
      return Vec3(corner.position - corner.miter * round, side * half);
    };
    // The rows are the back face's rim, the two ends of the wall, and the front face's rim. A
    // rounded edge is thus a single bevel whose normals blend from face to wall; without rounding
    // it has no area and vanishes. The profile already repeats its first corner, so the grid
    // doesn't wrap.
    Grid(4, profile.size(), false, [&](int row, int column) {
      const Corner& corner = profile[column];
      const float side = row < 2 ? -1 : 1;
      if (row % 3 == 0) return Vertex(onFace(corner, side), side * FORWARD);
      Vertex(Vec3(corner.position, side * (half - round)), Vec3(corner.normal, 0));
    });
    for (const float side : {-1.f, 1.f}) {
      Cap(profile, side * FORWARD, [&](const Corner& corner) { return onFace(corner, side); });
    }
  }

  void Tube() {
    struct Hoop {
      Vec3 center, along, side;
      float radius, latitude;
    };
    const std::vector<Vec3> path = Points(false);
    const int last = static_cast<int>(path.size()) - 1;
    const int sides = Sides(std::max(_shape.radius.x, _shape.radius.y)), capSteps = std::max(1, sides / 4);
    std::vector<Hoop> hoops;
    // The path needs at least two points, and the first two must differ to give a direction.
    Vec3 side = LookRotation(path[1] - path[0]) * RIGHT;
    for (int i = 0; i <= last; ++i) {
      const Vec3 along = Normalized(path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]);
      // Carrying the last side vector along and removing only its part along the path keeps the
      // hoops from twisting against each other.
      side = Normalized(side - along * glm::dot(side, along));
      const float radius = Lerp(_shape.radius.x, _shape.radius.y, static_cast<float>(i) / last);
      // The first and last points get extra hoops that shrink to a pole, so the tube reaches one
      // radius beyond each end. With 12 sides, a path of 5 points makes 5 + 2 * 3 = 11 hoops.
      for (int step = i == 0 ? -capSteps : 0; step <= (i == last ? capSteps : 0); ++step) {
        hoops.push_back({path[i], along, side, radius, QUARTER_TURN * step / capSteps});
      }
    }
    Grid(hoops.size(), sides, true, [&](int row, int column) {
      const Hoop& hoop = hoops[row];
      const Vec2 around = OnCircle(2 * PI * column / sides), latitude = OnCircle(hoop.latitude);
      const Vec3 outward = hoop.side * around.x + glm::cross(hoop.along, hoop.side) * around.y;
      const Vec3 normal = outward * latitude.x + hoop.along * latitude.y;
      Vertex(hoop.center + normal * hoop.radius, normal);
    });
  }

  /// Fills an outline with a flat face.
  void Cap(const Profile& profile, Vec3 normal, auto&& place) {
    const uint32_t first = _mesh.vertices.size();
    std::vector<Vec2> polygon;
    for (const Corner& corner : profile) {
      const auto isAt = [&](Vec2 other) { return glm::distance(corner.position, other) < TINY; };
      // Doubled corners, from creases or a closed outline's end, are merged. A vertex is added
      // only along with a polygon point, so the indices from `Triangulate` hold for both once
      // `first` is added.
      if (!polygon.empty() && (isAt(polygon.back()) || isAt(polygon.front()))) continue;
      polygon.push_back(corner.position);
      Vertex(place(corner), normal);
    }
    const std::vector<uint32_t> corners = Triangulate(polygon);
    for (size_t i = 0; i < corners.size(); i += 3) {
      Triangle(first + corners[i], first + corners[i + 1], first + corners[i + 2]);
    }
  }

  /// Joins the vertices that `addVertex(row, column)` makes; the last column may wrap round to the first.
  void Grid(int rows, int columns, bool wraps, auto&& addVertex) {
    const uint32_t first = _mesh.vertices.size();
    // The indices below rely on `addVertex` appending exactly one vertex per call, row by row.
    for (int i = 0; i < rows * columns; ++i) addVertex(i / columns, i % columns);
    for (int row = 0; row + 1 < rows; ++row) {
      for (int column = 0; column < (wraps ? columns : columns - 1); ++column) {
        // When wrapping with 4 columns, column 3 is joined to column 0 of the same row.
        const uint32_t a = first + row * columns + column, b = first + row * columns + (column + 1) % columns;
        Triangle(a, b, b + columns);
        Triangle(a, b + columns, a + columns);
      }
    }
  }

  void Vertex(Vec3 position, Vec3 normal) {
    _mesh.vertices.push_back({Vec3(_matrix * Vec4(position, 1)), Normalized(_normalMatrix * normal)});
  }

  /// Faces it the way of its corners' normals, whatever their order. One without area is dropped.
  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const auto& at = _mesh.vertices;
    const Vec3 ab = at[b].position - at[a].position, ac = at[c].position - at[a].position, face = glm::cross(ab, ac);
    // The cross product is twice the area. Measuring it against the edge lengths also catches
    // slivers, whose direction would be mostly rounding error.
    if (glm::length(face) <= 10 * TINY * (glm::length(ab) + glm::length(ac))) return;
    // This also corrects a mirroring matrix, which would otherwise turn the whole shape inside
    // out.
    if (glm::dot(face, at[a].normal + at[b].normal + at[c].normal) < 0) std::swap(b, c);
    _mesh.indices.insert(_mesh.indices.end(), {a, b, c});
  }

  const Solid& _shape;
  const Mat4 _matrix;
  const glm::mat3 _normalMatrix;
  const float _scale, _detail;
  Mesh& _mesh;
};

/// Gives each triangle corners of its own, with the normal of its face.
void AddFacets(const Mesh& smooth, Mesh& mesh) {
  for (size_t i = 0; i < smooth.indices.size(); i += 3) {
    const auto corner = [&](int k) { return smooth.vertices[smooth.indices[i + k]].position; };
    // The triangles are already wound to face outward and have an area, so the cross product
    // points the right way and can be normalized.
    const Vec3 normal = glm::normalize(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
    for (int k = 0; k < 3; ++k) {
      mesh.indices.push_back(mesh.vertices.size());
      mesh.vertices.push_back({corner(k), normal});
    }
  }
}

}  // namespace

void Solid::Tessellate(const Mat4& matrix, float detail, Mesh& mesh) const {
  if (!isFlat) return Tessellator(*this, matrix, detail, mesh).Run();
  // A mesh of its own, as the target may already hold other shapes whose smooth normals must stay
  // as they are.
  Mesh smooth;
  Tessellator(*this, matrix, detail, smooth).Run();
  AddFacets(smooth, mesh);
}

}  // namespace Engine
