/*
 * Gathers triangles into runs, one for each draw, while all vertices share a single array.
 * BeginGroup sets the matrix and order for what follows, Add and AddQuads pick a run through
 * IndicesFor, and SortedRuns comes last, because it moves the runs that `_current` points into.
 */
#include "engine/render/Batch.h"

#include <tuple>

namespace Engine {

void Batch::Clear() {
  _vertices.clear();
  _runCount = 0;
  BeginGroup(0);
}

void Batch::BeginGroup(const Mat4& matrix, int order) {
  // Must come before the matrix is set, since it resets it.
  BeginGroup(order);
  _matrix = matrix;
}

void Batch::BeginGroup(int order) {
  _matrix.reset();
  _order = order;
  _step = 0;
}

void Batch::Add(const State& state, std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
  if (indices.empty()) return;
  std::vector<uint32_t>& run = IndicesFor(state);
  const uint32_t first = Append(vertices);
  for (const uint32_t index : indices) run.push_back(first + index);
}

void Batch::AddQuads(const State& state, std::span<const Vertex> vertices) {
  if (vertices.empty()) return;
  std::vector<uint32_t>& run = IndicesFor(state);
  // Starts at the first new vertex and stops when fewer than four are left, so an incomplete quad
  // gets no indices.
  for (uint32_t i = Append(vertices); i + 4 <= _vertices.size(); i += 4) {
    run.insert(run.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
  }
}

std::span<const Batch::Run> Batch::SortedRuns() {
  // An insertion sort: stable without a buffer, and the runs are few and mostly in order.
  const auto isBefore = [](const Run& a, const Run& b) {
    return std::tie(a.order, a.step) < std::tie(b.order, b.step);
  };
  const std::span runs(_runs.data(), _runCount);
  for (auto run = runs.begin(); run != runs.end(); ++run) {
    // Searching for the upper bound places a run after its equals, which keeps them in the order
    // they were made.
    std::rotate(std::upper_bound(runs.begin(), run, *run, isBefore), run, run + 1);
  }
  return runs;
}

std::vector<uint32_t>& Batch::IndicesFor(const State& state) {
  if (_step > 0 && _runs[_current].state == state) return _runs[_current].indices;
  // A change of state moves the group on to its next step. If two labels each add a panel and then
  // text, the second label's panel finds the first one's run at step 1, and its text the run at
  // step 2.
  ++_step;
  for (_current = 0; _current < _runCount; ++_current) {
    Run& run = _runs[_current];
    if (run.step == _step && run.order == _order && run.state == state) return run.indices;
  }
  // The search ended with `_current` at the old count, which is the index of the run taken now. A
  // leftover run is reused if there is one, and clearing its indices keeps their memory.
  if (_runCount++ == _runs.size()) _runs.emplace_back();
  Run& run = _runs[_current];
  run.state = state;
  run.order = _order;
  run.step = _step;
  run.indices.clear();
  return run.indices;
}

uint32_t Batch::Append(std::span<const Vertex> vertices) {
  const uint32_t first = _vertices.size();
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
  if (!_matrix) return first;
  for (Vertex& vertex : std::span(_vertices).subspan(first)) vertex.position = *_matrix * Vec4(vertex.position, 1);
  return first;
}

}  // namespace Engine
