#pragma once

#include "engine/core/Description.h"

namespace Engine {

class Object;

/// Reads authored content: it logs every fault, and follows references to objects, templates and assets.
class ContentReader final : public Reader {
 public:
  /// `holder` is the object whose component is being read; names are looked up from there outward.
  explicit ContentReader(Object* holder = nullptr) : _holder(holder) {}

  void Report(const ContentError& error) override;
  Entity* FindEntity(const Node& name, const std::type_info& type, Accepts accepts) override;
  std::shared_ptr<Asset> FindAsset(const Node& source, const std::type_info& type) override;

  /// Makes the asset that a map describes, of the kind that it names in `asset`, or else of `expected`.
  std::shared_ptr<Asset> ReadAsset(const Node& source, const std::type_info* expected, std::string path);

 private:
  Object* FindObject(const std::string& name) const;

  Object* _holder;
};

/// The object itself, or else its first component, that a reference can take.
Entity* AcceptedPart(Object& object, Reader::Accepts accepts);

}  // namespace Engine
