/*
 * Turns a stored path into a template on first use through the shared library.
 */
#include "engine/templates/TemplateRef.h"

#include "engine/templates/TemplateLibrary.h"

namespace engine {

const Template* TemplateRef::get() const {
  // A failed load leaves the pointer null, so the next call asks the library again.
  if (!cached_ && !path_.empty()) cached_ = TemplateLibrary::Instance().Load(path_);
  return cached_;
}

void FieldCodec<TemplateRef>::Read(const Json& j, TemplateRef& out, BindContext& ctx) {
  if (!j.is_string()) return ctx.Fail("expected a template path");
  std::string path = j.get<std::string>();
  const TemplateLibrary* library = ctx.library();
  // With no library in the context, the path is accepted unchecked.
  if (library && !path.empty() && !library->Exists(path)) return ctx.Fail("no template '" + path + "'");
  out = TemplateRef(std::move(path));
}

}  // namespace engine
