#pragma once
#include <charconv>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/templates/BindContext.h"

namespace engine {

using Json = nlohmann::json;

// The shortest text that reads back as `value`, for messages.
template <class V>
std::string NumberText(V value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

template <class T, class Enable = void>
struct FieldCodec;

// The authored fields of a component or record type, declared once:
//   static void Fields(FieldList<MonsterBase>& f) {
//     f.Include<UnitBase>().Field("moveSpeed", &MonsterBase::moveSpeed);
//   }
template <class T>
class FieldList {
 public:
  using Reader = std::function<void(T&, const Json&, BindContext&)>;

  template <class V, class Owner>
    requires std::is_base_of_v<Owner, T>
  FieldList& Field(std::string name, V Owner::*member) {
    fields_.push_back({std::move(name), [member](T& object, const Json& value, BindContext& ctx) {
                         FieldCodec<V>::Read(value, static_cast<Owner&>(object).*member, ctx);
                       }});
    return *this;
  }

  // A number that must lie in [min, max] to make sense in the game: one
  // outside is a fault, and the field keeps its value.
  template <class V, class Owner>
    requires std::is_base_of_v<Owner, T> && std::is_arithmetic_v<V>
  FieldList& Field(std::string name, V Owner::*member, std::type_identity_t<V> min, std::type_identity_t<V> max) {
    fields_.push_back({std::move(name), [member, min, max](T& object, const Json& value, BindContext& ctx) {
                         V read = static_cast<Owner&>(object).*member;
                         const size_t faults = ctx.errors().size();
                         FieldCodec<V>::Read(value, read, ctx);
                         if (ctx.errors().size() != faults) return;
                         if (!(read >= min && read <= max))
                           return ctx.Fail(value.dump() + " is outside " + NumberText(min) + " to " + NumberText(max));
                         static_cast<Owner&>(object).*member = read;
                       }});
    return *this;
  }

  // The field declared last must be authored in every record: its default
  // would only hide a record cut short.
  FieldList& Required() {
    fields_.back().required = true;
    return *this;
  }

  // Every field of a base type, as fields of this one.
  template <class Base>
    requires std::is_base_of_v<Base, T>
  FieldList& Include();

  // Reads every key of `object` into `target`; `reserved` keys are not fields.
  void Bind(T& target, const Json& object, BindContext& ctx, std::initializer_list<std::string_view> reserved) const {
    if (!object.is_object()) {
      ctx.Fail("expected an object");
      return;
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
      const std::string& key = it.key();
      bool skip = false;
      for (std::string_view r : reserved) skip = skip || key == r;
      if (skip) continue;
      FieldScope scope(ctx, key);
      const Entry* entry = Find(key);
      if (!entry) {
        ctx.Fail("unknown field");
        continue;
      }
      entry->read(target, it.value(), ctx);
    }
    for (const Entry& entry : fields_) {
      if (!entry.required || object.contains(entry.name)) continue;
      FieldScope scope(ctx, entry.name);
      ctx.Fail("missing; every record must have it");
    }
  }

  bool Has(std::string_view name) const { return Find(name) != nullptr; }

 private:
  template <class U>
  friend class FieldList;
  struct Entry {
    std::string name;
    Reader read;
    bool required = false;
  };
  const Entry* Find(std::string_view name) const {
    for (const auto& e : fields_)
      if (e.name == name) return &e;
    return nullptr;
  }
  std::vector<Entry> fields_;
};

template <class T>
concept DescribedType = requires(FieldList<T>& list) { T::Fields(list); };

// The field list of T, built once from T::Fields (empty when T has none).
template <class T>
const FieldList<T>& FieldsOf() {
  static const FieldList<T> list = [] {
    FieldList<T> l;
    if constexpr (DescribedType<T>) T::Fields(l);
    return l;
  }();
  return list;
}

template <class T>
template <class Base>
  requires std::is_base_of_v<Base, T>
FieldList<T>& FieldList<T>::Include() {
  for (const auto& entry : FieldsOf<Base>().fields_) {
    auto read = entry.read;
    fields_.push_back({entry.name,
                       [read](T& object, const Json& value, BindContext& ctx) {
                         read(static_cast<Base&>(object), value, ctx);
                       },
                       entry.required});
  }
  return *this;
}

// Reads a plain record: every key but "kind" must be a declared field.
template <class T>
void BindRecord(T& record, const Json& object, BindContext& ctx) {
  FieldsOf<T>().Bind(record, object, ctx, {"kind"});
}

}  // namespace engine

// Declaring fields needs every codec: a header that declares Fields inline
// only has to include this one.
#include "engine/templates/FieldCodec.h"
