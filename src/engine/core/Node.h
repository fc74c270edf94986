#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace Engine {

/// A fault in a document. Its text begins with the file and the line.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One value of a YAML or JSON document: nothing, a scalar, a list, or a map that keeps the order of its keys.
///
/// Look-ups and the `To…` readers never fail, which suits saved and remote data. The readers named after a type throw a
/// `ContentError` that points at the node, which suits loaders.
class Node {
 public:
  Node() = default;
  Node(bool value) : _kind(Kind::Bool), _text(value ? "true" : "false") {}
  Node(std::integral auto value) : _kind(Kind::Number), _text(std::to_string(value)) {}
  Node(float value);
  Node(double value);
  Node(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
  Node(std::string_view text) : Node(std::string(text)) {}
  Node(const char* text) : Node(std::string(text)) {}
  static Node List(std::vector<Node> elements = {});
  static Node Map(std::vector<std::pair<std::string_view, Node>> members = {});

  /// None for a text that is not JSON or is nested absurdly deep.
  static std::optional<Node> ParseJson(std::string_view text);
  /// Throws `ContentError`. `file` is what the nodes' faults will name.
  static Node ParseYaml(const std::string& text, std::string_view file);
  /// On one line, without spaces.
  std::string ToJson() const;

  bool IsNull() const { return _kind == Kind::Null; }
  bool IsBool() const { return _kind == Kind::Bool; }
  bool IsNumber() const { return _kind == Kind::Number; }
  bool IsText() const { return _kind == Kind::Text; }
  bool IsList() const { return _kind == Kind::List; }
  bool IsMap() const { return _kind == Kind::Map; }

  /// The elements of a list or the members of a map; nothing for the other kinds.
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }
  size_t Size() const { return _items.size(); }
  /// The key of a map's member.
  const std::string& Key() const { return _key; }
  const Node* Find(std::string_view key) const;
  /// A null node when there is no such item.
  const Node& operator[](std::string_view key) const;
  const Node& operator[](size_t index) const;

  /// Appends to a list.
  void Add(Node element) { _items.push_back(std::move(element)); }
  /// Adds a member to a map, or replaces it in place.
  void Set(std::string_view key, Node value);

  /// A finite number, or a text that spells one.
  std::optional<double> ToNumber() const;
  /// The same cut toward zero, stopping at the ends of the type's range.
  std::optional<int> ToInt() const;
  std::optional<int64_t> ToInt64() const;
  /// A scalar as it is spelled; empty for the other kinds.
  const std::string& ToText() const { return _text; }

  bool Bool() const;
  int Int() const;
  int64_t Int64() const;
  float Float() const;
  double Double() const;
  /// Any scalar, as it is spelled.
  const std::string& Text() const;
  /// The items of a list, or of a map; a null node counts as an empty one.
  const std::vector<Node>& Elements() const;
  const std::vector<Node>& Members() const;

  /// "file:line".
  std::string Where() const;
  [[noreturn]] void Fail(std::string_view message) const;

 private:
  friend class JsonReader;
  friend class YamlReader;
  enum class Kind : uint8_t { Null, Bool, Number, Text, List, Map };
  static constexpr size_t MAX_DEPTH = 64;

  template <class T>
  T Expect(std::optional<T> value, std::string_view what) const;

  Kind _kind = Kind::Null;
  int _line = 0;
  const std::string* _file = nullptr;
  std::string _key;
  std::string _text;
  std::vector<Node> _items;
};

}  // namespace Engine
