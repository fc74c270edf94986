#pragma once

#include <memory>
#include <string>

namespace Engine {

class Node;
class Object;

/// Builds the tree of objects that a scene or template file describes. Faults are logged, and the rest is built.
std::unique_ptr<Object> BuildTemplate(const Node& document, const std::string& name);

}  // namespace Engine
