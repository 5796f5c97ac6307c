#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Vector.h"
#include "engine/templates/ComponentRegistry.h"

namespace engine {

class TemplateLibrary;

// An authored entity tree, parsed once from its JSON file:
//   {"name": "Monster", "tag": "Enemy", "layer": "Enemy", "active": true,
//    "position": [0, 0], "rotation": 0, "scale": [1, 1],
//    "components": [{"type": "MonsterBase", "moveSpeed": 1.5}],
//    "children": [{"name": "Body", ...}, {"template": "UI/Battle/PauseUI", "active": false}]}
// A child naming a "template" is that template's tree, built with its own
// references to its own children; it may set its name, position and
// activity, and nothing else.
class Template final : public Prefab {
 public:
  struct ComponentSpec {
    const ComponentRegistry::Type* type;
    Json fields;
  };
  struct Node {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vec3 position{};
    float rotation = 0;
    Vec3 scale = Vec3::One();
    std::vector<ComponentSpec> components;
    std::vector<Node> children;
    // Set when the node is another template's tree.
    struct Include {
      std::string path;
      std::optional<std::string> name;
      std::optional<Vec3> position;
      std::optional<bool> active;
    };
    std::optional<Include> include;
  };
  // Templates inside templates end here, so that one including itself is a
  // fault rather than a hang.
  static constexpr int kMaxIncludeDepth = 16;

  // Parses `json`; faults are added to ctx and the faulty parts left out.
  static std::unique_ptr<Template> Parse(std::string resourcePath, const Json& json, BindContext& ctx,
                                         const TemplateLibrary& library);

  const std::string& name() const override { return path_; }
  const Node& root() const { return root_; }

  // Builds the tree, binds every field, then activates it as authored: the
  // components' Awake and OnEnable see their fields already set.
  Entity* Instantiate(World& world, Entity* parent = nullptr) const override;
  // Builds the tree inactive without running any component hook; faults go to ctx.
  Entity* BuildInactive(World& world, Entity* parent, BindContext& ctx) const;

 private:
  Template(std::string path, Node root) : path_(std::move(path)), root_(std::move(root)) {}
  Entity* BuildNode(const Node& node, World& world, Entity* parent, BindContext& ctx, int depth) const;
  Entity* BuildInclude(const Node::Include& include, World& world, Entity* parent, BindContext& ctx,
                       int depth) const;

  std::string path_;
  Node root_;
  mutable bool reported_ = false;
};

}  // namespace engine
