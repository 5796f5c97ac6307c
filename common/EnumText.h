#pragma once
#include <cstdint>
#include <string_view>

namespace swarmbreak {

// One member of a game enumeration with its text form.
template <class E>
struct EnumMember {
  E value;
  std::string_view name;
};

// The member table of a game enumeration; SWARMBREAK_ENUM specialises it from
// the same list that declares the enumeration, so numbers and names cannot drift.
template <class E>
struct EnumMembers;

template <class E>
concept GameEnum = requires { EnumMembers<E>::list; };

// The member's name exactly as authored; empty for a number that names no member.
// Where two members share a number, the first listed one answers.
template <GameEnum E>
constexpr std::string_view ToString(E value) {
  for (const auto& member : EnumMembers<E>::list)
    if (member.value == value) return member.name;
  return {};
}

// Reads a member from its exact (case-sensitive) name; leaves `out` alone and
// returns false for any other text.
template <GameEnum E>
constexpr bool TryParse(std::string_view text, E& out) {
  for (const auto& member : EnumMembers<E>::list)
    if (member.name == text) {
      out = member.value;
      return true;
    }
  return false;
}

}  // namespace swarmbreak

#define SWARMBREAK_ENUM_DECLARE_MEMBER(name, value) name = value,
#define SWARMBREAK_ENUM_LIST_MEMBER(name, value) {Enum::name, #name},

// Declares `enum class Type : int32_t` from MEMBERS(X), a list of X(NAME, value),
// together with its member table. Use inside namespace swarmbreak.
#define SWARMBREAK_ENUM(Type, MEMBERS)                                        \
  enum class Type : std::int32_t { MEMBERS(SWARMBREAK_ENUM_DECLARE_MEMBER) }; \
  template <>                                                                 \
  struct EnumMembers<Type> {                                                  \
    using Enum = Type;                                                        \
    static constexpr EnumMember<Type> list[] = {MEMBERS(SWARMBREAK_ENUM_LIST_MEMBER)}; \
  };
