#pragma once
#include <functional>
#include <string>

namespace engine {
class Entity;
class World;
}  // namespace engine

namespace swarmbreak {

// The desktop store's confirmation, where a phone shows the store's own
// sheet: what is bought and its price, with "Buy" and "Cancel". A tap answers
// and closes it; nothing behind it takes a tap while it is open.
class PurchaseDialog {
 public:
  static void Open(engine::World& world, const std::string& title, const std::string& price,
                   std::function<void(bool confirmed)> answer);

 private:
  static void AddButton(engine::World& world, engine::Entity* panel, const char* term, float x, bool confirms,
                        engine::Entity* dialog, const std::function<void(bool)>& answer);
};

}  // namespace swarmbreak
