#include "engine/core/Color.h"

#include <charconv>
#include <map>

#include "engine/core/Node.h"

namespace Engine {
namespace {

std::map<std::string, Color, std::less<>> palette{
    {"white", Color::White()}, {"black", Color::Black()}, {"clear", Color::Clear()}};

std::optional<Color> ParseHex(std::string_view digits) {
  unsigned bits = 0;
  if (std::from_chars(digits.begin(), digits.end(), bits, 16).ptr != digits.end()) return std::nullopt;
  if (digits.size() == 6) return Color::FromRgb(bits);
  if (digits.size() == 8) return Color::FromRgb(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
  return std::nullopt;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (const size_t slash = text.rfind('/'); slash != text.npos) {
    const auto color = Parse(text.substr(0, slash));
    const auto alpha = Node(text.substr(slash + 1)).ToNumber();
    if (!color || !alpha) return std::nullopt;
    return color->WithAlpha(static_cast<float>(*alpha));
  }
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  const auto named = palette.find(text);
  return named == palette.end() ? std::nullopt : std::optional(named->second);
}

void Color::DefinePalette(const Node& colors) {
  for (const Node& entry : colors.Members()) palette[entry.Key()].Read(entry);
}

void Color::Read(const Node& node) {
  if (node.IsList() && (node.Size() == 3 || node.Size() == 4)) {
    *this = {node[0].Float(), node[1].Float(), node[2].Float(), node.Size() == 4 ? node[3].Float() : 1};
    return;
  }
  const auto parsed = Parse(node.Text());
  if (!parsed) node.Fail(fmt::format("unknown colour '{}'", node.Text()));
  *this = *parsed;
}

Node Color::Write() const { return Node::List({r, g, b, a}); }

}  // namespace Engine
