/*
 * Builds, searches and reads the nodes of a document. A scalar is held as its spelling in _text,
 * and numbers are parsed from it again on each read. Lists and maps share _items, where a map's
 * member carries its own _key. The optional readers do the parsing, and the throwing ones wrap
 * them in Expect, which reports a missing value through Fail with the node's place.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Math.h"

namespace Engine {
namespace {

// Gives operator[] something to refer to on a miss, so look-ups chain: node["a"]["b"] is null when
// "a" is absent.
const Node NOTHING;

// The number must take up the entire text: "12px" and an empty text give none.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  Number value{};
  const auto [stop, error] = std::from_chars(text.begin(), text.end(), value);
  return error == std::errc() && stop == text.end() ? std::optional(value) : std::nullopt;
}

/// JSON has no way to spell infinity or NaN.
std::string Spell(std::floating_point auto value) { return std::isfinite(value) ? fmt::format("{}", value) : "0"; }

}  // namespace

Node::Node(float value) : _kind(Kind::Number), _text(Spell(value)) {}
Node::Node(double value) : _kind(Kind::Number), _text(Spell(value)) {}

Node Node::List(std::vector<Node> elements) {
  Node list;
  list._kind = Kind::List;
  list._items = std::move(elements);
  return list;
}

// Members go through Set, so a repeated key keeps its first place and its last value.
Node Node::Map(std::vector<std::pair<std::string_view, Node>> members) {
  Node map;
  map._kind = Kind::Map;
  for (auto& [key, value] : members) map.Set(key, std::move(value));
  return map;
}

const Node* Node::Find(std::string_view key) const {
  const auto member = std::ranges::find(_items, key, &Node::_key);
  // The kind is tested because a list's elements have a _key too, which could match. The pointer
  // leads into _items, so adding a member may invalidate it.
  return IsMap() && member != _items.end() ? &*member : nullptr;
}

const Node& Node::operator[](std::string_view key) const {
  const Node* member = Find(key);
  return member ? *member : NOTHING;
}

const Node& Node::operator[](size_t index) const { return index < _items.size() ? _items[index] : NOTHING; }

void Node::Set(std::string_view key, Node value) {
  value._key = key;
  const auto member = std::ranges::find(_items, key, &Node::_key);
  (member == _items.end() ? _items.emplace_back() : *member) = std::move(value);
}

std::optional<double> Node::ToNumber() const {
  const auto number = ParseWhole<double>(_text);
  // from_chars also accepts "inf" and "nan", which are refused here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int> Node::ToInt() const {
  const auto number = ToNumber();
  return number ? std::optional(TruncateToInt(*number)) : std::nullopt;
}

std::optional<int64_t> Node::ToInt64() const {
  using Limits = std::numeric_limits<int64_t>;
  // Whole numbers are read directly because a double cannot hold them all: 9007199254740993 would
  // come back as 9007199254740992.
  if (const auto exact = ParseWhole<int64_t>(_text)) return exact;
  const auto number = ToNumber();
  if (!number) return std::nullopt;
  // As a double, the largest int64_t rounds up to 2^63, which no longer fits. The strict
  // comparison keeps the cast in range.
  if (std::abs(*number) < static_cast<double>(Limits::max())) return static_cast<int64_t>(*number);
  return *number > 0 ? Limits::max() : Limits::min();
}

template <class T>
T Node::Expect(std::optional<T> value, std::string_view what) const {
  if (!value) Fail(fmt::format("expected {}, found {}", what, ToJson().substr(0, 40)));
  return *value;
}

// The kind decides, so a text that merely spells "true" fails.
bool Node::Bool() const { return Expect(IsBool() ? std::optional(_text == "true") : std::nullopt, "true or false"); }
int Node::Int() const { return Expect(ToInt(), "a whole number"); }
int64_t Node::Int64() const { return Expect(ToInt64(), "a whole number"); }
double Node::Double() const { return Expect(ToNumber(), "a number"); }

float Node::Float() const {
  constexpr double LARGEST = std::numeric_limits<float>::max();
  // Converting a double beyond float's range is undefined, so it is clamped first.
  return static_cast<float>(std::clamp(Double(), -LARGEST, LARGEST));
}

const std::string& Node::Text() const {
  if (IsList() || IsMap()) Fail("expected a text");
  return _text;
}

const std::vector<Node>& Node::Elements() const {
  if (!IsList() && !IsNull()) Fail("expected a list");
  return _items;
}

const std::vector<Node>& Node::Members() const {
  if (!IsMap() && !IsNull()) Fail("expected a map");
  return _items;
}

// Nodes built in code or read from JSON have no file.
std::string Node::Where() const { return _file ? fmt::format("{}:{}", *_file, _line) : "(no file)"; }

void Node::Fail(std::string_view message) const { throw ContentError(fmt::format("{}: {}", Where(), message)); }

}  // namespace Engine
