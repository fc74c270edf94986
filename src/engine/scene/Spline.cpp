/*
 * Turns a few points into a curve that can be walked at even speed. `Samples` flattens the curve
 * into short chords with their running distance, and keeps them; `Length` and `LocalPointAt` both
 * read that table, so a fraction is a share of the distance, not of the points.
 */
#include "engine/scene/Spline.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

constexpr int SAMPLES_PER_SPAN = 24;

Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
  const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
  const Vec3 cube = 3.0f * (from - to) + after - before;
  return from + 0.5f * t * (to - before + t * (square + t * cube));
}

}  // namespace

void Spline::Describe(Fields<Spline>& field) { ENGINE_FIELDS(field, points); }

std::string Spline::Check() const { return points.size() < 2 ? "a spline needs two points" : ""; }

const std::vector<Spline::Sample>& Spline::Samples() const {
  if (!_samples.empty()) return _samples;
  // There is a first sample even without points, so callers may use `back()`.
  _samples.push_back({points.empty() ? Vec3(0) : points.front(), 0});
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec3 from = points[i], to = points[i + 1];
    // An end lacks a neighbour, so one is mirrored: a span from 0 to 10 gets -10 before it. Two
    // points alone thus make a straight line.
    const Vec3 before = i > 0 ? points[i - 1] : 2.0f * from - to;
    const Vec3 after = i + 2 < points.size() ? points[i + 2] : 2.0f * to - from;
    for (int step = 1; step <= SAMPLES_PER_SPAN; ++step) {
      const Vec3 point = CatmullRom(before, from, to, after, static_cast<float>(step) / SAMPLES_PER_SPAN);
      _samples.push_back({point, _samples.back().distance + glm::distance(_samples.back().point, point)});
    }
  }
  return _samples;
}

float Spline::Length() const { return Samples().back().distance * std::abs(Owner().Scale().z); }

Vec3 Spline::PointAt(float fraction) const { return Owner().ToWorld(LocalPointAt(fraction)); }

Vec3 Spline::LocalPointAt(float fraction) const {
  const auto& samples = Samples();
  const float distance = Clamp01(fraction) * samples.back().distance;
  // The first sample is at 0, so `to` is never the first and `from` exists. `to` lies strictly
  // beyond `distance`, so the two never coincide; at fraction 1 it is the end.
  const auto to = std::ranges::upper_bound(samples, distance, {}, &Sample::distance);
  const auto from = to - 1;
  if (to == samples.end()) return from->point;
  return Lerp(from->point, to->point, InverseLerp(from->distance, to->distance, distance));
}

}  // namespace Engine
