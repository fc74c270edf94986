/*
 * Reads YAML into nodes. ParseYaml has yaml-cpp load the text, and Convert copies that tree
 * recursively, marking each node with its file and line. Faults from the library and from Convert
 * both leave as ContentError.
 */
#include <mutex>
#include <set>

#include <yaml-cpp/yaml.h>

#include "engine/core/Node.h"

namespace Engine {

/// Turns the library's tree into nodes that remember where they were written.
class YamlReader {
 public:
  explicit YamlReader(std::string_view file) {
    // Files are parsed on more than one thread, which may still be at work while statics are destroyed.
    static auto& mutex = *new std::mutex;
    static auto& fileNames = *new std::set<std::string, std::less<>>;
    std::lock_guard lock(mutex);
    // A set does not move its strings, so nodes can keep this pointer after the reader is gone.
    // Each distinct name is stored once.
    _file = &*fileNames.emplace(file).first;
  }

  Node Convert(const YAML::Node& source, const YAML::Mark& mark, size_t depth) const {
    Node node;
    node._file = _file;
    // The library counts lines from 0.
    node._line = mark.line + 1;
    if (depth > Node::MAX_DEPTH) node.Fail("nested too deeply");

    if (source.IsScalar()) {
      node._text = source.Scalar();
      // yaml-cpp tags a quoted scalar "!", so "12" in quotes stays a text while a bare 12 becomes
      // a number.
      node._kind = source.Tag() == "!" ? Node::Kind::Text : KindOfUnquoted(node);
    } else if (source.IsSequence()) {
      node._kind = Node::Kind::List;
      for (const YAML::Node& element : source) node.Add(Convert(element, element.Mark(), depth + 1));
    } else if (source.IsMap()) {
      node._kind = Node::Kind::Map;
      for (const auto& member : source) {
        const std::string& key = member.first.Scalar();
        // The key's mark is passed, so a fault names the key's line even when the value starts
        // further down.
        Node value = Convert(member.second, member.first.Mark(), depth + 1);
        // Checked before Set, which would silently replace the first value.
        if (node.Find(key)) value.Fail(fmt::format("'{}' is given twice", key));
        node.Set(key, std::move(value));
      }
    }
    return node;
  }

 private:
  static Node::Kind KindOfUnquoted(const Node& scalar) {
    if (scalar._text == "true" || scalar._text == "false") return Node::Kind::Bool;
    return scalar.ToNumber() ? Node::Kind::Number : Node::Kind::Text;
  }

  const std::string* _file;
};

Node Node::ParseYaml(const std::string& text, std::string_view file) {
  try {
    const YAML::Node document = YAML::Load(text);
    return YamlReader(file).Convert(document, document.Mark(), 0);
  } catch (const YAML::Exception& error) {
    throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
  }
}

}  // namespace Engine
