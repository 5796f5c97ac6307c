#include "engine/core/TagNumbers.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

struct TagNumberBook {
  std::mutex guard;
  std::unordered_map<std::string, uint32_t> numbers{{std::string(TagNumbers::kUntagged), TagNumbers::kUntaggedNumber}};
};

TagNumberBook& TheTagNumberBook() {
  static TagNumberBook book;
  return book;
}

}  // namespace

uint32_t TagNumbers::Of(std::string_view tag) {
  TagNumberBook& book = TheTagNumberBook();
  // Entities are built on the main thread, but a part may ask from a worker.
  const std::lock_guard lock(book.guard);
  const auto [at, added] = book.numbers.try_emplace(std::string(tag), static_cast<uint32_t>(book.numbers.size()));
  return at->second;
}

}  // namespace engine
