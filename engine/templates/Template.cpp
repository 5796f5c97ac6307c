/*
 * Turns authored JSON into a tree of Node records, then builds live entities from it on request.
 * Parsing checks keys and component names, but a component's own fields stay as JSON and are bound
 * at build time, so their faults surface then. BuildNode and BuildInclude call each other to walk
 * the tree, and references between entities wait until the tree they point into exists.
 * Instantiate sets the root's authored activity last.
 */
#include "engine/templates/Template.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/templates/FieldCodec.h"
#include "engine/templates/TemplateLibrary.h"

namespace engine {
namespace {

constexpr std::string_view kNodeKeys[] = {"name",     "tag",   "layer",      "active",  "position",
                                          "rotation", "scale", "components", "children"};
constexpr std::string_view kIncludeKeys[] = {"template", "name", "position", "active"};

template <size_t N>
void FailUnknownKeys(const Json& j, const std::string_view (&keys)[N], BindContext& ctx) {
  for (auto it = j.begin(); it != j.end(); ++it)
    if (std::find(std::begin(keys), std::end(keys), it.key()) == std::end(keys)) {
      FieldScope scope(ctx, it.key());
      ctx.Fail("unknown entity field");
    }
}

template <typename T>
void ReadKey(const Json& j, const char* key, T& field, BindContext& ctx) {
  if (auto it = j.find(key); it != j.end()) {
    FieldScope scope(ctx, key);
    FieldCodec<T>::Read(*it, field, ctx);
  }
}

template <typename T>
void ReadKey(const Json& j, const char* key, std::optional<T>& field, BindContext& ctx) {
  // An absent key leaves the optional empty, which BuildInclude takes as "keep what the included
  // template says".
  if (!j.contains(key)) return;
  ReadKey(j, key, field.emplace(), ctx);
}

void ParseInclude(const Json& j, Template::Node& node, BindContext& ctx) {
  FailUnknownKeys(j, kIncludeKeys, ctx);
  Template::Node::Include& include = node.include.emplace();
  ReadKey(j, "template", include.path, ctx);
  ReadKey(j, "name", include.name, ctx);
  ReadKey(j, "position", include.position, ctx);
  ReadKey(j, "active", include.active, ctx);
}

// Fills `node` from one JSON object, recursing into its children. A "template" key decides the
// kind of node: all other keys are then checked against the short include list, so "components"
// beside "template" is a fault. The included file is not loaded here, only its path is kept.
void ParseNode(const Json& j, Template::Node& node, BindContext& ctx, const TemplateLibrary& library) {
  if (!j.is_object()) return ctx.Fail("expected an entity object");
  if (j.contains("template")) return ParseInclude(j, node, ctx);
  FailUnknownKeys(j, kNodeKeys, ctx);
  auto read = [&](const char* key, auto& field) { ReadKey(j, key, field, ctx); };
  read("name", node.name);
  read("tag", node.tag);
  read("active", node.active);
  read("position", node.position);
  read("rotation", node.rotation);
  read("scale", node.scale);
  if (auto it = j.find("layer"); it != j.end()) {
    FieldScope scope(ctx, "layer");
    if (!it->is_string())
      ctx.Fail("expected a layer name");
    else if (!library.LookupLayer(it->get<std::string>(), node.layer))
      ctx.Fail("unknown layer '" + it->get<std::string>() + "'");
  }
  if (auto it = j.find("components"); it != j.end()) {
    FieldScope scope(ctx, "components");
    if (!it->is_array()) return ctx.Fail("expected a list");
    for (size_t i = 0; i < it->size(); ++i) {
      const Json& c = (*it)[i];
      FieldScope item(ctx, IndexPart(i));
      // The key must be tested before c["type"] is read, because nlohmann's operator[] on a const
      // object has no defined result for a missing key.
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
        ctx.Fail("a component needs a \"type\"");
        continue;
      }
      std::string typeName = c["type"].get<std::string>();
      const ComponentRegistry::Type* type = ComponentRegistry::Instance().Find(typeName);
      if (!type) {
        ctx.Fail("unknown component '" + typeName + "'");
        continue;
      }
      // The whole object is copied, "type" included, which the registry's bind reserves. The type
      // pointer outlives later registrations because std::map does not move its elements.
      node.components.push_back({type, c});
    }
  }
  if (auto it = j.find("children"); it != j.end()) {
    FieldScope scope(ctx, "children");
    if (!it->is_array()) return ctx.Fail("expected a list");
    for (size_t i = 0; i < it->size(); ++i) {
      FieldScope item(ctx, IndexPart(i));
      node.children.emplace_back();
      // The recursion appends to the child's own list, not to this one, so the reference from
      // back() stays valid throughout.
      ParseNode((*it)[i], node.children.back(), ctx, library);
    }
  }
}

}  // namespace

std::unique_ptr<Template> Template::Parse(std::string resourcePath, const Json& json, BindContext& ctx,
                                          const TemplateLibrary& library) {
  Node root;
  ParseNode(json, root, ctx, library);
  // BuildInclude runs deferred steps on whatever the other template's root builds into, so a root
  // must be a real entity and not an include, which can yield null. Replacing it with an empty
  // node keeps that true after the fault.
  if (root.include) {
    ctx.Fail("a template's root cannot be another template");
    root = Node{};
  }
  // An unnamed root takes the last path segment: "UI/Battle/PauseUI" gives "PauseUI", and a path
  // without a slash is used whole.
  if (root.name.empty()) {
    auto slash = resourcePath.find_last_of('/');
    root.name = slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
  }
  return std::unique_ptr<Template>(new Template(std::move(resourcePath), std::move(root)));
}

Entity* Template::BuildNode(const Node& node, World& world, Entity* parent, BindContext& ctx, int depth) const {
  if (node.include) return BuildInclude(*node.include, world, parent, ctx, depth);
  Entity* e = world.CreateEntity(node.name, parent);
  e->SetTag(node.tag);
  e->SetLayer(node.layer);
  e->transform().SetLocalPosition(node.position);
  e->transform().SetLocalRotation(node.rotation);
  e->transform().SetLocalScale(node.scale);
  // A detached root stays inactive here whatever its authored flag says; Instantiate applies that
  // flag at the end.
  if (!parent) e->SetActive(false);
  else e->SetActive(node.active);
  for (const ComponentSpec& spec : node.components) {
    FieldScope scope(ctx, spec.type->name);
    Component* c = spec.type->add(*e);
    spec.type->bind(*c, spec.fields, ctx);
    // At this point the component's plain fields are bound, but references are still pending, and
    // neither child entities nor components listed later exist yet. Pending steps hold the
    // addresses of reference fields, so OnBuilt must not resize a list of them.
    c->OnBuilt();
  }
  for (const Node& child : node.children) BuildNode(child, world, e, ctx, depth);
  return e;
}

Entity* Template::BuildInclude(const Node::Include& include, World& world, Entity* parent, BindContext& ctx,
                               int depth) const {
  FieldScope scope(ctx, "template");
  const Template* other = ctx.library() ? ctx.library()->Load(include.path) : nullptr;
  if (!other) {
    ctx.Fail("no template '" + include.path + "'");
    return nullptr;
  }
  // The outermost tree has depth 0 and each include adds one, so a tree at depth 15 may still
  // include another, while an include met at depth 16 is refused.
  if (depth >= kMaxIncludeDepth) {
    ctx.Fail("templates nest deeper than " + std::to_string(kMaxIncludeDepth) + " (one includes itself?)");
    return nullptr;
  }
  // Its references point into its own tree, so they are resolved on it.
  BindContext own(other->path_, ctx.library());
  Entity* e = other->BuildNode(other->root_, world, parent, own, depth + 1);
  own.RunDeferred(*e);
  // The included tree's faults were recorded under its own path and keep it, so a message names
  // the template to correct rather than the one including it.
  ctx.Adopt(own);
  // Overrides come after the build because BuildNode has already set the included root's own name,
  // position and activity.
  if (include.name) e->SetName(*include.name);
  if (include.position) e->transform().SetLocalPosition(*include.position);
  if (include.active && parent) e->SetActive(*include.active);
  return e;
}

Entity* Template::BuildInactive(World& world, Entity* parent, BindContext& ctx) const {
  // The root is built detached and inactive so no hook runs before every
  // field is bound; it is attached to `parent` afterwards.
  Entity* root = BuildNode(root_, world, nullptr, ctx, 0);
  // Deferred steps write through raw pointers into the components just built, so they must run
  // while this tree is alive and before it is activated.
  ctx.RunDeferred(*root);
  if (parent) root->transform().SetParent(&parent->transform(), false);
  return root;
}

Entity* Template::Instantiate(World& world, Entity* parent) const {
  BindContext ctx(path_, &TemplateLibrary::Instance());
  Entity* root = BuildInactive(world, parent, ctx);
  // A template may be instantiated many times with the same faults, so they are logged for the
  // first faulty build alone. The entity is still returned with the faulty fields unset.
  if (!ctx.ok() && !reported_) {
    reported_ = true;
    for (const auto& error : ctx.errors()) Log::Error(error);
  }
  root->SetActive(root_.active);
  return root;
}

}  // namespace engine
