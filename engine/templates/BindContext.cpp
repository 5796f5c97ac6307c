/*
 * Collects binding faults under a file name and nested field path, and holds steps that must wait
 * for a finished entity tree.
 */
#include "engine/templates/BindContext.h"

namespace engine {

void BindContext::Push(const std::string& part) { path_.push_back(part); }
void BindContext::Pop() { path_.pop_back(); }

std::string BindContext::FieldPath() const {
  std::string out;
  for (const auto& part : path_) {
    if (!out.empty() && part.front() != '[') out += '.';
    out += part;
  }
  return out;
}

void BindContext::Fail(const std::string& reason) {
  std::string field = FieldPath();
  errors_.push_back(file_ + ": " + (field.empty() ? std::string("(top)") : field) + ": " + reason);
}

void BindContext::RunDeferred(Entity& root) {
  auto steps = std::move(deferred_);
  deferred_.clear();
  for (auto& step : steps) {
    // The recorded path is already joined, so it stands in as one part while the step runs, and
    // its faults name the original field.
    std::vector<std::string> saved = std::move(path_);
    path_ = {step.fieldPath};
    step.run(root, *this);
    path_ = std::move(saved);
  }
}

}  // namespace engine
