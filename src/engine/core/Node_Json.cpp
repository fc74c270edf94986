/*
 * Reads JSON into nodes and writes nodes as JSON. ParseJson lets the library's event parser drive
 * a JsonReader, which puts each value into the innermost open container, or into `document` at the
 * top. A handler that returns false stops the parse, and ParseJson then gives none. ToJson walks
 * the finished tree recursively.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Node.h"

namespace Engine {

using Json = nlohmann::ordered_json;

/// Builds nodes from the parser's events, so that deep nesting is refused before anything recurses into it.
class JsonReader final : public Json::json_sax_t {
 public:
  Node document;

  bool null() override { return Put({}); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(int64_t value) override { return Put(value); }
  bool number_unsigned(uint64_t value) override { return Put(value); }
  bool number_float(double value, const std::string&) override { return Put(value); }
  bool string(std::string& value) override { return Put(std::move(value)); }
  bool binary(Json::binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Node::Map()); }
  bool start_array(size_t) override { return Open(Node::List()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool parse_error(size_t, const std::string&, const Json::exception&) override { return false; }
  bool key(std::string& key) override {
    _key = std::move(key);
    return true;
  }

 private:
  Node& Place(Node value) {
    // The key is taken and cleared, so that it names one value: in {"a":[1]} the list gets "a" and
    // the 1 gets an empty key.
    value._key = std::exchange(_key, {});
    return _open.empty() ? document = std::move(value) : _open.back()->_items.emplace_back(std::move(value));
  }
  bool Put(Node value) {
    Place(std::move(value));
    return true;
  }
  bool Open(Node container) {
    _open.push_back(&Place(std::move(container)));
    // The 65th open container ends the parse.
    return _open.size() <= Node::MAX_DEPTH;
  }
  bool Close() {
    _open.pop_back();
    return true;
  }

  // The containers still open, outermost first. The pointers lead into their parents' _items and
  // stay valid because just the innermost one grows, while no child of it is open.
  std::vector<Node*> _open;
  std::string _key;
};

namespace {

// Invalid UTF-8 is replaced; the library's default would be to throw.
std::string Quoted(const std::string& text) { return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

std::optional<Node> Node::ParseJson(std::string_view text) {
  JsonReader reader;
  if (!Json::sax_parse(text, &reader)) return std::nullopt;
  return std::move(reader.document);
}

std::string Node::ToJson() const {
  if (IsNull()) return "null";
  if (IsText()) return Quoted(_text);
  if (!IsList() && !IsMap()) return _text;

  std::string json(1, IsMap() ? '{' : '[');
  for (const Node& item : _items) {
    // Anything beyond the opening bracket means that an item came before.
    if (json.size() > 1) json += ',';
    if (IsMap()) json += Quoted(item._key) + ':';
    json += item.ToJson();
  }
  return json += IsMap() ? '}' : ']';
}

}  // namespace Engine
