#pragma once

#include <map>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Description.h"
#include "engine/core/Enum.h"
#include "engine/core/TypeName.h"

/// Lists members under their own names: `ENGINE_FIELDS(field, _speed, _target)`. At most 64 at a time.
#define ENGINE_FIELDS(field, ...) ENGINE_RESCAN(ENGINE_FIELDS_FIRST(field, __VA_ARGS__))
#define ENGINE_FIELDS_FIRST(field, name, ...)                          \
  field(#name, &std::remove_reference_t<decltype(field)>::Owner::name) \
      __VA_OPT__(; ENGINE_FIELDS_REST ENGINE_PARENTHESES(field, __VA_ARGS__))
#define ENGINE_FIELDS_REST() ENGINE_FIELDS_FIRST
#define ENGINE_PARENTHESES ()
#define ENGINE_RESCAN(...) ENGINE_RESCAN_16(ENGINE_RESCAN_16(ENGINE_RESCAN_16(ENGINE_RESCAN_16(__VA_ARGS__))))
#define ENGINE_RESCAN_16(...) ENGINE_RESCAN_4(ENGINE_RESCAN_4(ENGINE_RESCAN_4(ENGINE_RESCAN_4(__VA_ARGS__))))
#define ENGINE_RESCAN_4(...) ENGINE_RESCAN_1(ENGINE_RESCAN_1(ENGINE_RESCAN_1(ENGINE_RESCAN_1(__VA_ARGS__))))
#define ENGINE_RESCAN_1(...) __VA_ARGS__

namespace Engine {

template <class T>
const RecordType& RecordTypeOf();
template <class V>
const ValueType& ValueTypeOf();

/// What a class's `static void Describe(Fields<T>& field)` writes its authored fields on. A class without a `Describe`
/// of its own has the fields of its base.
///
/// A field may be a number, flag, text, vector, `enum class` (by name), `Ref`, `shared_ptr` to an asset, described
/// record, a type with `Read(const Node&)` and `Write()` (such as `Color` and `Curve`), or a `vector`, `optional` or
/// `map` by text of those.
template <class T>
class Fields {
 public:
  using Owner = T;

  explicit Fields(RecordType& type) : _type(type) {}

  template <class V, class Class>
  void operator()(std::string_view name, V Class::*member) {
    _type.fields.push_back(
        {name, &ValueTypeOf<V>(), [member](void* record) -> void* { return &(static_cast<T*>(record)->*member); }});
  }

  /// Includes what a base class describes.
  template <class Class>
  void Base() {
    _type.Inherit(RecordTypeOf<Class>(),
                  [](void* record) -> void* { return static_cast<Class*>(static_cast<T*>(record)); });
  }

  /// Lets content call an operation of at most one argument by name, as animation events do.
  template <class Result, class Class, class... Argument>
  void Action(std::string_view name, Result (Class::*operation)(Argument...)) {
    _type.actions.push_back({name, [operation](void* record, [[maybe_unused]] const Node& argument) {
                               (static_cast<T*>(record)->*operation)(Convert<std::decay_t<Argument>>(argument)...);
                             }});
  }

 private:
  template <class V>
  static V Convert(const Node& node) {
    V value{};
    Reader reader;
    reader.Attempt([&] { ValueTypeOf<V>().Read(&value, node, reader); });
    return value;
  }

  RecordType& _type;
};

namespace Detail {

template <class Class>
Class* DescribedClass(void (*)(Fields<Class>&));

template <class V>
concept Described = requires {
  &V::Describe;
};
template <class V>
concept Vector = std::same_as<V, Vec2> || std::same_as<V, Vec3> || std::same_as<V, Vec4>;

/// Reads a list of exactly `count` numbers, or one number for all of them.
Vec4 ReadVector(const Node& node, int count);
Node WriteVector(Vec4 vector, int count);

/// The part shared by the types that are copied by assignment.
template <class V>
class AssignedType : public ValueType {
 public:
  void Copy(void* to, const void* from) const override { Of(to) = Of(from); }

 protected:
  static V& Of(void* value) { return *static_cast<V*>(value); }
  static const V& Of(const void* value) { return *static_cast<const V*>(value); }
};

/// A value that holds no references.
template <class V>
class TypeFor final : public AssignedType<V> {
  using AssignedType<V>::Of;

 public:
  void Read(void* value, const Node& node, Reader&) const override {
    if constexpr (std::same_as<V, bool>) {
      Of(value) = node.Bool();
    } else if constexpr (std::integral<V>) {
      Of(value) = static_cast<V>(sizeof(V) > sizeof(int) ? node.Int64() : node.Int());
    } else if constexpr (std::floating_point<V>) {
      Of(value) = static_cast<V>(std::same_as<V, float> ? node.Float() : node.Double());
    } else if constexpr (std::same_as<V, std::string>) {
      Of(value) = node.Text();
    } else if constexpr (std::same_as<V, Node>) {
      Of(value) = node;
    } else if constexpr (Vector<V>) {
      Of(value) = V(ReadVector(node, V::length()));
    } else if constexpr (std::is_enum_v<V>) {
      const auto named = node.IsNumber() ? static_cast<V>(node.Int()) : EnumFromName<V>(node.Text());
      if (!named) node.Fail(fmt::format("'{}' is no {}", node.Text(), TypeName(typeid(V))));
      Of(value) = *named;
    } else {
      Of(value).Read(node);
    }
  }

  Node Write(const void* value) const override {
    if constexpr (Vector<V>) {
      return WriteVector(GetChannels(value), V::length());
    } else if constexpr (std::is_enum_v<V>) {
      const std::string_view name = EnumName(Of(value));
      return name.empty() ? Node(static_cast<int>(Of(value))) : Node(name);
    } else if constexpr (requires { Of(value).Write(); }) {
      return Of(value).Write();
    } else {
      return Node(Of(value));
    }
  }

  std::optional<int> EnumNumber([[maybe_unused]] const void* value) const override {
    if constexpr (std::is_enum_v<V>) return static_cast<int>(Of(value));
    return std::nullopt;
  }

  int ChannelCount() const override {
    if constexpr (Vector<V> || std::same_as<V, Color>) return sizeof(V) / sizeof(float);
    return std::is_arithmetic_v<V> ? 1 : 0;
  }

  Vec4 GetChannels([[maybe_unused]] const void* value) const override {
    Vec4 channels(0);
    if constexpr (std::is_arithmetic_v<V>) channels.x = static_cast<float>(Of(value));
    if constexpr (std::same_as<V, Color>) channels = {Of(value).r, Of(value).g, Of(value).b, Of(value).a};
    if constexpr (Vector<V>) {
      for (int i = 0; i < V::length(); ++i) channels[i] = Of(value)[i];
    }
    return channels;
  }

  void SetChannels([[maybe_unused]] void* value, [[maybe_unused]] Vec4 channels) const override {
    if constexpr (std::same_as<V, bool>) {
      Of(value) = channels.x >= 0.5f;
    } else if constexpr (std::integral<V>) {
      Of(value) = static_cast<V>(RoundToInt(channels.x));
    } else if constexpr (std::floating_point<V>) {
      Of(value) = channels.x;
    } else if constexpr (std::same_as<V, Color>) {
      Of(value) = {channels.x, channels.y, channels.z, channels.w};
    } else if constexpr (Vector<V>) {
      Of(value) = V(channels);
    }
  }
};

template <std::derived_from<Asset> A>
class TypeFor<std::shared_ptr<A>> final : public AssignedType<std::shared_ptr<A>> {
 public:
  void Read(void* value, const Node& node, Reader& reader) const override {
    auto asset = node.IsNull() ? nullptr : std::dynamic_pointer_cast<A>(reader.FindAsset(node, typeid(A)));
    if (!asset && !node.IsNull()) node.Fail(fmt::format("'{}' is no {}", node.ToText(), TypeName(typeid(A))));
    this->Of(value) = std::move(asset);
  }
  Node Write(const void* value) const override { return this->Of(value) ? Node(this->Of(value)->Path()) : Node(); }
};

template <class V>
class TypeFor<std::vector<V>> final : public ListType {
  using List = std::vector<V>;

 public:
  const ValueType& Element() const override { return ValueTypeOf<V>(); }
  size_t Size(const void* list) const override { return static_cast<const List*>(list)->size(); }
  void Reset(void* list, size_t size) const override { *static_cast<List*>(list) = List(size); }
  void* At(void* list, size_t index) const override { return &(*static_cast<List*>(list))[index]; }
};

template <class V>
class TypeFor<std::optional<V>> final : public AssignedType<std::optional<V>> {
 public:
  void Read(void* value, const Node& node, Reader& reader) const override {
    auto& optional = this->Of(value);
    if (node.IsNull()) return optional.reset();
    if (!optional) optional = V{};
    ValueTypeOf<V>().Read(&*optional, node, reader);
  }
  Node Write(const void* value) const override {
    return this->Of(value) ? ValueTypeOf<V>().Write(&*this->Of(value)) : Node();
  }
  void ForEachRef(void* value, const ValueType::RefVisitor& visit) const override {
    if (this->Of(value)) ValueTypeOf<V>().ForEachRef(&*this->Of(value), visit);
  }
};

template <class V, class Less>
class TypeFor<std::map<std::string, V, Less>> final : public AssignedType<std::map<std::string, V, Less>> {
 public:
  void Read(void* value, const Node& node, Reader& reader) const override {
    for (const Node& member : node.Members()) {
      reader.Attempt([&] { ValueTypeOf<V>().Read(&this->Of(value)[member.Key()], member, reader); });
    }
  }
  Node Write(const void* value) const override {
    Node map = Node::Map();
    for (const auto& [key, entry] : this->Of(value)) map.Set(key, ValueTypeOf<V>().Write(&entry));
    return map;
  }
  void ForEachRef(void* value, const ValueType::RefVisitor& visit) const override {
    for (auto& [key, entry] : this->Of(value)) ValueTypeOf<V>().ForEachRef(&entry, visit);
  }
};

template <class Target>
RefType RefTypeFor(const Ref<Target>*) {
  return {typeid(Target), [](const Entity& entity) { return dynamic_cast<const Target*>(&entity) != nullptr; }};
}

}  // namespace Detail

template <class T>
const RecordType& RecordTypeOf() {
  static const RecordType type = [] {
    RecordType described;
    if constexpr (Detail::Described<T>) {
      using Class = std::remove_pointer_t<decltype(Detail::DescribedClass(&T::Describe))>;
      Fields<T> field(described);
      if constexpr (std::same_as<Class, T>) {
        T::Describe(field);
      } else {
        field.template Base<Class>();
      }
    }
    return described;
  }();
  return type;
}

template <class V>
const ValueType& ValueTypeOf() {
  if constexpr (Detail::Described<V>) {
    return RecordTypeOf<V>();
  } else if constexpr (std::derived_from<V, AnyRef>) {
    static const RefType type = Detail::RefTypeFor(static_cast<V*>(nullptr));
    return type;
  } else {
    static const Detail::TypeFor<V> type;
    return type;
  }
}

/// A described record as a map with its fields in listed order, ready for `ToJson`.
template <class T>
Node ToNode(const T& value) {
  return ValueTypeOf<T>().Write(&value);
}

/// Fills a described record from saved or remote data. Unknown keys and values that do not fit are passed over.
template <class T>
void FromNode(const Node& node, T& value) {
  Reader reader;
  reader.Attempt([&] { ValueTypeOf<T>().Read(&value, node, reader); });
}

}  // namespace Engine
