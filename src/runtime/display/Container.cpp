/*
 * Keeps the child list and the children's parent pointers in step. Removed objects wait in one
 * list shared by all containers until `releaseRemoved` empties it. Bounds join all present
 * children, while picking asks them from the top down.
 */
#include "runtime/display/Container.h"

#include <algorithm>
#include <utility>

namespace rt {
namespace {

std::vector<std::shared_ptr<DisplayObject>>& removedObjects() {
  static std::vector<std::shared_ptr<DisplayObject>> objects;
  return objects;
}

}  // namespace

Container::Container() { setInputEnabled(true); }

Container::~Container() {
  // Children with other owners outlive the container and must not point back to it.
  for (const auto& child : children_) child->parent_ = nullptr;
}

int Container::childIndex(const DisplayObject& child) const {
  const auto found = std::ranges::find(children_, &child, &std::shared_ptr<DisplayObject>::get);
  return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

bool Container::contains(const DisplayObject& object) const {
  for (const DisplayObject* step = &object; step; step = step->parent_) {
    if (step == this) return true;
  }
  return false;
}

void Container::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
  if (child->parent_) std::erase(child->parent_->children_, child);
  child->parent_ = this;
  // Clamped after the removal above: bringing the first of three children to the front passes 3,
  // but only two are left, so it lands at 2.
  children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(child));
}

void Container::setChildIndex(DisplayObject& child, int index) {
  if (child.parent_ == this) addChildAt(child.shared_from_this(), index);
}

void Container::removeChild(DisplayObject& child) {
  if (child.parent_ != this) return;
  const auto slot = children_.begin() + childIndex(child);
  child.parent_ = nullptr;
  // Moved, not dropped, so `child` stays valid for the caller.
  removedObjects().push_back(std::move(*slot));
  children_.erase(slot);
}

void Container::removeChildren() {
  while (!children_.empty()) removeChild(*children_.back());
}

void Container::releaseRemoved() {
  // A destructor may remove further objects.
  while (!removedObjects().empty()) std::exchange(removedObjects(), {}).clear();
}

Rect Container::boundsThrough(const Matrix& transform) const {
  Rect box = transform.apply(Rect{});
  for (const auto& child : children_) {
    if (child->present_) box = box.united(child->boundsThrough(transform * child->matrix()));
  }
  return box;
}

DisplayObject::Pick Container::pickContent(Point local) {
  const bool inArea = hitArea_ && hitArea_->boundsIn(*this).contains(local);
  if (hitArea_ && !inArea) return {};
  bool hit = inArea;
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    const Pick found = (*child)->pick(local);
    // A hit without a target lets `pick` name this container instead of the child.
    if (found.hit && !childInputEnabled_) return {.hit = true};
    if (found.target) return found;
    // A child that was hit but takes no input does not end the search; one beneath it may still be
    // the target.
    hit = hit || found.hit;
  }
  return {.hit = hit};
}

}  // namespace rt
