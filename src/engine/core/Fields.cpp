#include "engine/core/Fields.h"

namespace Engine::Detail {

Vec4 ReadVector(const Node& node, int count) {
  if (node.IsNumber()) return Vec4(node.Float());
  if (!node.IsList() || node.Size() != static_cast<size_t>(count)) node.Fail(fmt::format("expected {} numbers", count));
  Vec4 vector(0);
  for (int i = 0; i < count; ++i) vector[i] = node[i].Float();
  return vector;
}

Node WriteVector(Vec4 vector, int count) {
  Node list = Node::List();
  for (int i = 0; i < count; ++i) list.Add(vector[i]);
  return list;
}

}  // namespace Engine::Detail
