#pragma once
#include <string>

#include "engine/templates/FieldList.h"

namespace engine {

class Template;

// A reference to another template by resource path ("Props/FloatingDamage"),
// loaded on first use.
class TemplateRef {
 public:
  TemplateRef() = default;
  explicit TemplateRef(std::string path) : path_(std::move(path)) {}
  const std::string& path() const { return path_; }
  bool empty() const { return path_.empty(); }
  // The template, or null (logged by the library) when it cannot be loaded.
  const Template* get() const;
  explicit operator bool() const { return get() != nullptr; }

 private:
  std::string path_;
  mutable const Template* cached_ = nullptr;
};

template <>
struct FieldCodec<TemplateRef> {
  static void Read(const Json& j, TemplateRef& out, BindContext& ctx);
};

}  // namespace engine
