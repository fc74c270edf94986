#pragma once

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace Korvel::Util::Quadtree {

/// A rectangle of a `PointTree`: a leaf that holds items, or the parent of its four quarters.
template <class T>
class PointNode {
 public:
  static constexpr int CHILD_NODE_SIZE = 4;

  struct Data {
    T Target;
    Engine::Vec2 Pos;
  };

  /// Builds everything below it too.
  PointNode(Engine::Vec2 center, Engine::Vec2 size, int depth, int depthLimit)
      : _center(center),
        _size(size),
        _boundLeftBottom(center - size / 2.0f),
        _boundRightTop(center + size / 2.0f),
        _depthSelf(depth),
        _depthLimit(depthLimit) {
    if (IsLastDepth()) return;
    constexpr Engine::Vec2 QUARTERS[CHILD_NODE_SIZE] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    _childNodes.reserve(CHILD_NODE_SIZE);
    for (const Engine::Vec2 side : QUARTERS) {
      _childNodes.emplace_back(center + side * size / 4.0f, size / 2.0f, depth + 1, depthLimit);
    }
  }

  Engine::Vec2 Center() const { return _center; }
  Engine::Vec3 Size() const { return {_size, 0}; }
  bool IsLastDepth() const { return _depthSelf >= _depthLimit; }
  /// The edges count.
  bool InBound(Engine::Vec2 position) const {
    return glm::clamp(position, _boundLeftBottom, _boundRightTop) == position;
  }

  void Add(const T& item, Engine::Vec2 position) {
    PointNode* leaf = LeafAt(this, position);
    if (!leaf) {
      return Engine::Log::Error("[Korvel.Util.Quadtree.Node.Add] 정보를 추가하지 못했습니다. pos: ({}, {})", position.x,
                                position.y);
    }
    for (Data& data : leaf->_dataSet) {
      if (data.Target != item) continue;
      data.Pos = position;
      return;
    }
    leaf->_dataSet.push_back({item, position});
  }

  void Remove(const T& item) {
    std::erase_if(_dataSet, [&item](const Data& data) { return data.Target == item; });
    for (PointNode& child : _childNodes) child.Remove(item);
  }

  std::optional<T> TryGetNearby(Engine::Vec2 position) const {
    const PointNode* leaf = LeafAt(this, position);
    if (!leaf || leaf->_dataSet.empty()) return std::nullopt;
    const auto sqrDistance = [position](const Data& data) {
      return glm::dot(data.Pos - position, data.Pos - position);
    };
    return std::ranges::min_element(leaf->_dataSet, {}, sqrDistance)->Target;
  }

  void Clear() {
    _childNodes.clear();
    _dataSet.clear();
  }

 private:
  /// A shared edge belongs to the earlier quarter. Null outside all of them.
  template <class Self>
  static Self* LeafAt(Self* node, Engine::Vec2 position) {
    if (node->IsLastDepth()) return node;
    for (Self& child : node->_childNodes) {
      if (child.InBound(position)) return LeafAt(&child, position);
    }
    return nullptr;
  }

  Engine::Vec2 _center, _size;
  Engine::Vec2 _boundLeftBottom, _boundRightTop;
  int _depthSelf, _depthLimit;
  std::vector<Data> _dataSet;
  std::vector<PointNode> _childNodes;
};

/// Files items at points of a fixed rectangle, in 4^(depthLimit - 1) cells that are all made at once. Items are told
/// apart by `==`.
template <class T>
class PointTree {
 public:
  PointTree(Engine::Vec2 center, Engine::Vec2 size, int depthLimit) : _rootNode(center, size, 1, depthLimit) {}

  /// An item has one place in each cell that it was added to: to move it, `Remove` it first.
  void Add(const T& item, Engine::Vec2 position) { _rootNode.Add(item, position); }
  /// From every cell.
  void Remove(const T& item) { _rootNode.Remove(item); }
  /// The nearest item in the position's own cell; one across the cell's edge is not found, however close.
  std::optional<T> TryGetNearby(Engine::Vec2 position) const { return _rootNode.TryGetNearby(position); }
  /// Drops the cells along with the items: to start again, make a new tree.
  void Clear() { _rootNode.Clear(); }

 private:
  PointNode<T> _rootNode;
};

}  // namespace Korvel::Util::Quadtree
