#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/templates/FieldCodec.h"
#include "progression/RecordSource.h"

namespace swarmbreak {

// A record read from its file, with the file kept for later messages.
template <class Base>
struct LoadedRecord {
  std::unique_ptr<Base> record;
  std::string file;
};

// The record kinds one catalogue accepts: its own kind and the kinds derived
// from it, each read into its own C++ type. Other kinds in a shared folder
// belong to other catalogues and are passed over.
template <class Base>
class RecordKinds {
 public:
  template <class T>
    requires std::is_base_of_v<Base, T>
  RecordKinds& Add(std::string kind) {
    kinds_.push_back({std::move(kind), [](const nlohmann::json& json, engine::BindContext& ctx) {
                        auto record = std::make_unique<T>();
                        engine::BindRecord(*record, json, ctx);
                        return std::unique_ptr<Base>(std::move(record));
                      }});
    return *this;
  }

  // Every record of these kinds in the folder, in load order. A record with a
  // faulty field is reported (file, field, reason) and left out.
  std::vector<LoadedRecord<Base>> Load(RecordSource& source, std::string_view folder) const {
    std::vector<LoadedRecord<Base>> loaded;
    for (const RecordFile& file : source.Records(folder)) {
      const Kind* kind = Find(file.kind);
      if (!kind) continue;
      source.Claim(file);
      engine::BindContext ctx(file.file, nullptr);
      auto record = kind->read(file.json, ctx);
      ctx.DropDeferred();
      if (!ctx.ok()) {
        for (const auto& error : ctx.errors()) engine::Log::Error(error);
        continue;
      }
      loaded.push_back({std::move(record), file.file});
    }
    return loaded;
  }

 private:
  struct Kind {
    std::string name;
    std::function<std::unique_ptr<Base>(const nlohmann::json&, engine::BindContext&)> read;
  };
  const Kind* Find(std::string_view name) const {
    for (const auto& kind : kinds_)
      if (kind.name == name) return &kind;
    return nullptr;
  }
  std::vector<Kind> kinds_;
};

}  // namespace swarmbreak
