/*
 * Turns the canvases into a flat draw list and steers one pointer press through it. Layout sorts
 * the canvases, places each root and walks down the hierarchy, passing tint and clip from parent
 * to child; the list it fills serves both drawing and hit testing. Before each update the layout
 * runs first, so that a press is tested against current rectangles. The press then stays in
 * pressed_ until it is released, cancelled, handed to a scrolling ancestor or found dead.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The systems it uses are made here, not on first use inside a frame hook,
// where adding a system would disturb the world's walk over them.
UiSystem::UiSystem(World& world) : world_(world), input_(world.System<Input>()) {
  world.System<TweenManager>();
  drawList_.reserve(256);
}

void UiSystem::AddCanvas(Canvas& canvas) {
  // Adding a canvas twice leaves one entry, with a new serial that puts it above others of equal
  // sortingOrder.
  RemoveCanvas(canvas);
  canvases_.push_back({&canvas, nextSerial_++});
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
  std::erase_if(canvases_, [&](const CanvasEntry& e) { return e.canvas == &canvas; });
}

void UiSystem::BeforeUpdate() {
  Layout();
  RoutePointer();
}

void UiSystem::Layout() {
  drawList_.clear();
  // std::sort does not keep equal elements in order, so the serial settles ties: the canvas added
  // later is drawn on top.
  std::sort(canvases_.begin(), canvases_.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
    if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
    return a.serial < b.serial;
  });
  const Vec2 screen = input_.screenSize();
  for (const CanvasEntry& entry : canvases_) {
    Canvas& canvas = *entry.canvas;
    RectTransform* root = canvas.rectTransform();
    if (!root) continue;
    canvas.Fit(screen, safeInsets_);
    root->PlaceAsRoot({0, 0, canvas.size().x, canvas.size().y});
    Visit(canvas.entity(), canvas, Color::White(), nullptr);
  }
}

// The entity must have a RectTransform that is already placed, since children are placed from its
// rectangle and mapping. The tint is taken by value, so a change here reaches this subtree but not
// the siblings.
void UiSystem::Visit(Entity& entity, const Canvas& canvas, Color tint, const UiRect* clip) {
  const RectTransform& rect = *entity.GetComponent<RectTransform>();
  bool clipsChildren = false;
  for (const auto& c : entity.components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* behaviour = dynamic_cast<UiBehaviour*>(c.get())) {
      behaviour->ArrangeChildren();
      tint = Tinted(tint, behaviour->SubtreeTint());
      clipsChildren = clipsChildren || behaviour->ClipsChildren();
    }
  }
  // A second pass, so a graphic gets the tint of every active behaviour on its entity, even those
  // listed after it. Its clip is the inherited one; an entity that clips its children does not
  // clip itself.
  for (const auto& c : entity.components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(c.get()))
      drawList_.push_back({graphic, &rect, &canvas, tint, clip ? *clip : UiRect{}, clip != nullptr});
  }

  UiRect childClip;
  // Nested clips only shrink: the child clip is the overlap with the inherited one. It lives on
  // this stack frame, which is enough because draw items copy it.
  if (clipsChildren) childClip = clip ? UiRect::Intersect(*clip, rect.canvasRect()) : rect.canvasRect();
  const UiRect* passedClip = clipsChildren ? &childClip : clip;

  const auto& children = entity.transform().children();
  for (size_t i = 0; i < children.size(); ++i) {
    Entity& child = *children[i];
    // A canvas below another is its own root, laid out in its own turn.
    if (!child.activeInHierarchy() || child.GetComponent<Canvas>()) continue;
    RectTransform* childRect = child.GetComponent<RectTransform>();
    if (!childRect) continue;
    for (const auto& c : child.components())
      if (auto* behaviour = dynamic_cast<UiBehaviour*>(c.get()); behaviour && c->isActiveAndEnabled())
        behaviour->FitToCanvas(canvas);
    childRect->Place(rect.rect(), rect.mapping());
    Visit(child, canvas, tint, passedClip);
  }
}

Graphic* UiSystem::HitTest(Vec2 screenPoint) const {
  // The list is bottom first, so walking it backwards finds the top-most target. Clips and
  // rectangles are in canvas units, hence the conversion for each item's canvas.
  for (auto it = drawList_.rbegin(); it != drawList_.rend(); ++it) {
    if (!it->graphic->raycastTarget) continue;
    const Vec2 p = it->canvas->ScreenToCanvas(screenPoint);
    if (it->clipped && !it->clip.Contains(p)) continue;
    if (it->rect->canvasRect().Contains(p)) return it->graphic;
  }
  return nullptr;
}

// Climbs from the entity to the nearest enabled handler, so a press on a button's label finds the
// button. The positions in the result are left at their defaults for the caller to fill in.
UiSystem::Press UiSystem::HandlerAt(Entity* entity) {
  for (Entity* e = entity; e; e = e->transform().parent() ? &e->transform().parent()->entity() : nullptr) {
    for (const auto& c : e->components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* handler = dynamic_cast<PointerHandler*>(c.get())) return {e->ref(), c.get(), handler, {}, {}};
    }
  }
  return {};
}

bool UiSystem::PressAlive() const {
  if (!pressed_.handler) return false;
  // The entity is resolved before the component pointer is touched, as that pointer dangles once
  // the entity is destroyed.
  Entity* e = world_.Resolve(pressed_.entity);
  return e && e->activeInHierarchy() && pressed_.component->isActiveAndEnabled();
}

PointerEvent UiSystem::EventAt(const Canvas& canvas, Vec2 screen) const {
  return {screen, canvas.ScreenToCanvas(screen), pressed_.pressCanvas, &canvas};
}

void UiSystem::RoutePointer() {
  // A new press replaces one still held, whose handler is told of the cancel if it is alive.
  if (input_.pointerDown()) {
    if (PressAlive()) pressed_.handler->OnPointerCancel();
    pressed_ = {};
    BeginPress(input_.pressPosition());
  }
  if (!pressed_.handler) return;
  if (!PressAlive()) {
    pressed_ = {};
    return;
  }
  const Canvas* canvas = pressed_.component->entity().GetComponentInParent<Canvas>();
  if (!canvas) {
    pressed_ = {};
    return;
  }
  const Vec2 screen = input_.pointerPosition();
  if (screen != pressed_.lastScreen) {
    pressed_.lastScreen = screen;
    // This may replace pressed_.handler, so the drag below goes to the list that has just taken
    // over.
    HandOverToScrollingAncestor(*canvas, screen);
    pressed_.handler->OnDrag(EventAt(*canvas, screen));
  }
  if (input_.pointerUp()) {
    Graphic* over = HitTest(screen);
    // Components are compared, not graphics: lifting over another graphic of the same widget still
    // counts as over it.
    const bool overPressed = over && HandlerAt(&over->entity()).component == pressed_.component;
    PointerHandler* handler = pressed_.handler;
    const PointerEvent event = EventAt(*canvas, screen);
    // The handler and event are copied out first, and the press is cleared before the callback so
    // that the handler runs with no press held.
    pressed_ = {};
    handler->OnPointerUp(event, overPressed);
  }
}

void UiSystem::BeginPress(Vec2 screen) {
  Graphic* hit = HitTest(screen);
  if (!hit) return;
  // The pointer is claimed even when no handler is found, so a plain raycast target still keeps
  // the press from the joystick.
  input_.ClaimPointer();
  Press press = HandlerAt(&hit->entity());
  if (!press.handler) return;
  const Canvas* canvas = press.component->entity().GetComponentInParent<Canvas>();
  if (!canvas) return;
  press.pressCanvas = canvas->ScreenToCanvas(screen);
  press.lastScreen = screen;
  pressed_ = press;
  pressed_.handler->OnPointerDown(EventAt(*canvas, screen));
}

void UiSystem::HandOverToScrollingAncestor(const Canvas& canvas, Vec2 screen) {
  if (pressed_.handler->DragsContent()) return;
  // With a threshold of 24, a move of (10, 20) is about 22.4 long and stays with the widget; (0,
  // 24) is handed over.
  if (Vec2::Distance(canvas.ScreenToCanvas(screen), pressed_.pressCanvas) < dragThreshold) return;
  Transform* parent = pressed_.component->entity().transform().parent();
  for (Entity* e = parent ? &parent->entity() : nullptr; e;
       e = e->transform().parent() ? &e->transform().parent()->entity() : nullptr) {
    Press list = HandlerAt(e);
    if (!list.handler) return;
    if (!list.handler->DragsContent()) {
      // Jumps to the handler's own entity so the next step starts at its parent; otherwise the
      // same handler could be found again.
      e = &list.component->entity();
      continue;
    }
    pressed_.handler->OnPointerCancel();
    list.pressCanvas = pressed_.pressCanvas;
    list.lastScreen = screen;
    pressed_ = list;
    // The list is pressed at the original point, not the current one, so the drag that follows
    // covers the whole distance moved.
    pressed_.handler->OnPointerDown(
        {canvas.CanvasToScreen(pressed_.pressCanvas), pressed_.pressCanvas, pressed_.pressCanvas, &canvas});
    return;
  }
}

}  // namespace engine
