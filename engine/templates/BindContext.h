#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Entity;
class TemplateLibrary;

// Where a value being read comes from, for messages, and what is left to do
// once the whole tree exists (references to children by path).
class BindContext {
 public:
  BindContext(std::string file, TemplateLibrary* library) : file_(std::move(file)), library_(library) {}

  const std::string& file() const { return file_; }
  TemplateLibrary* library() const { return library_; }

  // Field paths nest as values are read: "components[2].MonsterBase.drops[0].chance".
  void Push(const std::string& part);
  void Pop();
  std::string FieldPath() const;

  // Records "<file>: <field>: <reason>"; binding goes on with the next field.
  void Fail(const std::string& reason);
  const std::vector<std::string>& errors() const { return errors_; }
  bool ok() const { return errors_.empty(); }
  // Takes over the faults found while binding another file.
  void Adopt(const BindContext& other) { errors_.insert(errors_.end(), other.errors_.begin(), other.errors_.end()); }

  // A reference to a child of the tree being built, resolved after it is built.
  using Deferred = std::function<void(Entity& root, BindContext& ctx)>;
  void Defer(Deferred step) { deferred_.push_back({FieldPath(), std::move(step)}); }
  bool hasDeferred() const { return !deferred_.empty(); }
  void RunDeferred(Entity& root);
  // Without a tree (content checks), deferred steps are dropped.
  void DropDeferred() { deferred_.clear(); }

 private:
  std::string file_;
  TemplateLibrary* library_;
  std::vector<std::string> path_;
  std::vector<std::string> errors_;
  struct Step {
    std::string fieldPath;
    Deferred run;
  };
  std::vector<Step> deferred_;
};

// The field-path part of a list element: "[3]".
inline std::string IndexPart(size_t index) {
  std::string part(1, '[');
  part += std::to_string(index);
  part += ']';
  return part;
}

// RAII step into a nested field for messages.
class FieldScope {
 public:
  FieldScope(BindContext& ctx, const std::string& part) : ctx_(ctx) { ctx_.Push(part); }
  ~FieldScope() { ctx_.Pop(); }
  FieldScope(const FieldScope&) = delete;
  FieldScope& operator=(const FieldScope&) = delete;

 private:
  BindContext& ctx_;
};

}  // namespace engine
