#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A sound description that cannot be used: which field and why.
class DescriptionError : public std::runtime_error {
 public:
  DescriptionError(std::string field, const std::string& reason)
      : std::runtime_error(reason), field_(std::move(field)) {}
  const std::string& Field() const { return field_; }

 private:
  std::string field_;
};

}  // namespace engine
