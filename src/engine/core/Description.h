#pragma once

#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

/// What a `Describe` list becomes at run time. Loading, copying, checking, animating and inspecting all walk this.
namespace Engine {

class Asset;

/// What reading a value needs from its surroundings. This base is the lenient reader for saved and remote data: it
/// passes over what does not fit and knows no references.
class Reader {
 public:
  using Accepts = bool (*)(const Entity&);

  virtual ~Reader() = default;
  virtual void Report(const ContentError&) {}
  virtual Entity* FindEntity(const Node& name, const std::type_info& type, Accepts accepts);
  virtual std::shared_ptr<Asset> FindAsset(const Node& source, const std::type_info& type);

  /// Runs one step of reading; a fault ends that step only.
  void Attempt(auto&& step) {
    try {
      step();
    } catch (const ContentError& error) {
      Report(error);
    }
  }
};

/// The operations on the values of one C++ type.
class ValueType {
 public:
  using RefVisitor = std::function<void(AnyRef&)>;

  virtual ~ValueType() = default;
  /// A record or a map keeps what the node does not mention. Throws `ContentError`.
  virtual void Read(void* value, const Node& node, Reader& reader) const = 0;
  virtual Node Write(const void* value) const = 0;
  virtual void Copy(void* to, const void* from) const = 0;
  virtual void ForEachRef(void*, const RefVisitor&) const {}
  /// None unless the value is an enumeration.
  virtual std::optional<int> EnumNumber(const void*) const { return std::nullopt; }

  /// How many numbers an animation sees in the value: 1 to 4 for numbers, flags, vectors and colours, else 0.
  virtual int ChannelCount() const { return 0; }
  virtual Vec4 GetChannels(const void*) const { return Vec4(0); }
  virtual void SetChannels(void*, Vec4) const {}
};

/// A `Ref<T>`.
class RefType final : public ValueType {
 public:
  RefType(const std::type_info& target, Reader::Accepts accepts) : target(target), accepts(accepts) {}

  void Read(void* value, const Node& node, Reader& reader) const override;
  Node Write(const void* value) const override;
  void Copy(void* to, const void* from) const override;
  void ForEachRef(void* value, const RefVisitor& visit) const override;

  const std::type_info& target;
  const Reader::Accepts accepts;
};

/// A `std::vector`.
class ListType : public ValueType {
 public:
  virtual const ValueType& Element() const = 0;
  virtual size_t Size(const void* list) const = 0;
  /// Replaces the contents by `size` default values.
  virtual void Reset(void* list, size_t size) const = 0;
  virtual void* At(void* list, size_t index) const = 0;

  void Read(void* value, const Node& node, Reader& reader) const final;
  Node Write(const void* value) const final;
  void Copy(void* to, const void* from) const final;
  void ForEachRef(void* value, const RefVisitor& visit) const final;
};

/// A class with a `Describe` list.
class RecordType final : public ValueType {
 public:
  struct Field {
    std::string_view name;
    const ValueType* type;
    std::function<void*(void*)> locate;  // From the record to the field.
  };
  /// An operation that content may call by name.
  struct Action {
    std::string_view name;
    std::function<void(void*, const Node& argument)> call;
  };

  const Field* FindField(std::string_view name) const;
  const Action* FindAction(std::string_view name) const;
  /// Takes over everything that a base class describes.
  void Inherit(const RecordType& base, void* (*toBase)(void*));
  /// Reads one member of a map into the field of its name. Throws `ContentError`.
  void ReadMember(void* value, const Node& member, Reader& reader) const;

  void Read(void* value, const Node& node, Reader& reader) const override;
  Node Write(const void* value) const override;
  void Copy(void* to, const void* from) const override;
  void ForEachRef(void* value, const RefVisitor& visit) const override;

  std::vector<Field> fields;
  std::vector<Action> actions;
};

}  // namespace Engine
