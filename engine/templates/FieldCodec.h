#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"

namespace engine {

// How one authored value is read into a C++ field. Other modules add their
// own (sprites, rigs, clips) by specialising FieldCodec for their types.

template <>
struct FieldCodec<bool> {
  static void Read(const Json& j, bool& out, BindContext& ctx) {
    if (!j.is_boolean()) return ctx.Fail("expected true or false");
    out = j.get<bool>();
  }
};

// A number that fits the field's type: a whole number past its limits or a
// value beyond a float's range would otherwise be cut to some other number.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(const Json& j, T& out, BindContext& ctx) {
    if (!j.is_number()) return ctx.Fail("expected a number");
    if constexpr (std::is_integral_v<T>) {
      if (!j.is_number_integer()) return ctx.Fail("expected a whole number");
      const bool fits = j.is_number_unsigned()
                            ? j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                            : std::in_range<T>(j.get<int64_t>());
      if (!fits) return ctx.Fail(j.dump() + " does not fit a whole number of this field");
    } else {
      const double value = j.get<double>();
      if (!std::isfinite(value) || std::abs(value) > static_cast<double>(std::numeric_limits<T>::max()))
        return ctx.Fail(j.dump() + " is beyond the range of a number");
    }
    out = j.get<T>();
  }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const Json& j, std::string& out, BindContext& ctx) {
    if (!j.is_string()) return ctx.Fail("expected a text");
    out = j.get<std::string>();
  }
};

// Enumerations are authored by member name; the enum's own namespace offers
// `bool TryParse(std::string_view, E&)`.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(const Json& j, E& out, BindContext& ctx) {
    if (!j.is_string()) return ctx.Fail("expected an enumeration member name");
    const auto& name = j.get_ref<const std::string&>();
    E value{};
    if (!TryParse(std::string_view(name), value)) return ctx.Fail("unknown enumeration member '" + name + "'");
    out = value;
  }
};

namespace detail {
// [x, y(, z(, w))] or {"x": .., "y": ..}; missing trailing parts keep their value.
inline bool ReadFloats(const Json& j, float* out, int count, const char* const* names, BindContext& ctx) {
  if (j.is_array()) {
    if (j.size() < 2 || j.size() > static_cast<size_t>(count)) {
      ctx.Fail("expected 2 to " + std::to_string(count) + " numbers");
      return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) {
        ctx.Fail("expected numbers");
        return false;
      }
      out[i] = j[i].get<float>();
    }
    return true;
  }
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      int index = -1;
      for (int i = 0; i < count; ++i)
        if (it.key() == names[i]) index = i;
      if (index < 0 || !it.value().is_number()) {
        ctx.Fail("unexpected part '" + it.key() + "'");
        return false;
      }
      out[index] = it.value().get<float>();
    }
    return true;
  }
  ctx.Fail("expected a list of numbers");
  return false;
}
bool ReadHexColor(const std::string& text, Color& out);
}  // namespace detail

template <>
struct FieldCodec<Vec2> {
  static void Read(const Json& j, Vec2& out, BindContext& ctx) {
    static const char* const names[] = {"x", "y"};
    float v[2] = {out.x, out.y};
    if (detail::ReadFloats(j, v, 2, names, ctx)) out = {v[0], v[1]};
  }
};

template <>
struct FieldCodec<Vec3> {
  static void Read(const Json& j, Vec3& out, BindContext& ctx) {
    static const char* const names[] = {"x", "y", "z"};
    float v[3] = {out.x, out.y, out.z};
    if (detail::ReadFloats(j, v, 3, names, ctx)) out = {v[0], v[1], v[2]};
  }
};

// "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1.
template <>
struct FieldCodec<Color> {
  static void Read(const Json& j, Color& out, BindContext& ctx) {
    if (j.is_string()) {
      if (!detail::ReadHexColor(j.get<std::string>(), out)) ctx.Fail("expected a colour like #ff8800");
      return;
    }
    static const char* const names[] = {"r", "g", "b", "a"};
    float v[4] = {out.r, out.g, out.b, out.a};
    if (detail::ReadFloats(j, v, 4, names, ctx)) out = {v[0], v[1], v[2], v[3]};
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const Json& j, std::vector<T>& out, BindContext& ctx) {
    if (!j.is_array()) return ctx.Fail("expected a list");
    out.clear();
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      FieldScope scope(ctx, IndexPart(i));
      FieldCodec<T>::Read(j[i], out[i], ctx);
    }
  }
};

// A nested record with its own declared fields.
template <class T>
struct FieldCodec<T, std::enable_if_t<DescribedType<T> && !std::is_base_of_v<Component, T>>> {
  static void Read(const Json& j, T& out, BindContext& ctx) { FieldsOf<T>().Bind(out, j, ctx, {}); }
};

namespace detail {
Entity* FindByPath(Entity& root, std::string_view path);
}

// References into the tree being built, authored as a path of child names
// from the template's root ("" is the root itself): an entity, its transform,
// or a component of a type on it.
template <class T>
  requires std::is_same_v<T, Entity> || std::is_same_v<T, Transform> || std::is_base_of_v<Component, T>
struct FieldCodec<T*> {
  static void Read(const Json& j, T*& out, BindContext& ctx) {
    if (!j.is_string()) return ctx.Fail("expected a child path");
    std::string path = j.get<std::string>();
    T** target = &out;
    ctx.Defer([target, path](Entity& root, BindContext& c) {
      Entity* e = detail::FindByPath(root, path);
      if (!e) return c.Fail("no child at path '" + path + "'");
      if constexpr (std::is_same_v<T, Entity>) {
        *target = e;
      } else if constexpr (std::is_same_v<T, Transform>) {
        *target = &e->transform();
      } else {
        T* component = e->GetComponent<T>();
        if (!component) return c.Fail("the child at '" + path + "' has no such component");
        *target = component;
      }
    });
  }
};

}  // namespace engine
