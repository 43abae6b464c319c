// A node of the display tree: where it stands, how it looks, and whether it takes the finger.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "runtime/core/Signal.h"
#include "runtime/core/Watch.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/Pointer.h"

namespace rt {

class Container;
class Drawable;
class Stage;

/// Always owned through a shared pointer, as a rule by its parent.
class DisplayObject : public Watchable, public std::enable_shared_from_this<DisplayObject> {
 public:
  virtual ~DisplayObject();

  /// The instance name; an object that was given none has a unique one.
  const std::string& name() const;
  bool hasName() const { return named_; }
  void setName(std::string name);

  Container* parent() const { return parent_; }
  /// Null while the object is off the tree.
  Stage* stage() const;
  void removeFromParent();

  double x() const { return pose_.x; }
  double y() const { return pose_.y; }
  Point position() const { return {pose_.x, pose_.y}; }
  double scaleX() const { return pose_.scaleX; }
  double scaleY() const { return pose_.scaleY; }
  /// Degrees clockwise; reads back in (-180, 180].
  double rotation() const { return pose_.rotation; }
  double skew() const { return pose_.skew; }
  /// Stored as set, and clamped only when drawn.
  double alpha() const { return pose_.alpha; }
  void setX(double x);
  void setY(double y);
  void setPosition(double x, double y);
  void setPosition(Point point) { setPosition(point.x, point.y); }
  void setScaleX(double scale);
  void setScaleY(double scale);
  void setScale(double scale);
  void setRotation(double degrees);
  void setSkew(double degrees);
  void setAlpha(double alpha);

  /// The size of the bounds in the parent's coordinates. Setting it scales.
  double width() const;
  double height() const;
  void setWidth(double width);
  void setHeight(double height);

  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  /// False in the frames in which its parent's timeline leaves it out.
  bool present() const { return present_; }
  /// On the stage, and visible and present with all its ancestors.
  bool onShow() const;

  const ColorTransform& colorTransform() const { return colorTransform_; }
  void setColorTransform(const ColorTransform& transform) { colorTransform_ = transform; }

  /// Shows and takes taps only within the bounds of `mask`, which is itself no longer drawn.
  void setMask(DisplayObject* mask);
  bool isMask() const { return static_cast<bool>(masked_); }
  void setCrop(std::optional<Crop> crop) { crop_ = crop; }
  /// The mask, or else the crop, in this object's coordinates.
  std::optional<Crop> visibleArea() const;

  /// From this object's coordinates to its parent's, and to the stage's.
  Matrix matrix() const;
  Matrix globalMatrix() const;
  Point localToGlobal(Point point) const { return globalMatrix().apply(point); }
  Point globalToLocal(Point point) const { return globalMatrix().inverted().apply(point); }
  /// The finger, in this object's coordinates.
  Point pointerPosition() const;

  /// Bounds include hidden children and ignore masks. With no content they are the point of the origin.
  Rect localBounds() const { return boundsThrough({}); }
  Rect globalBounds() const { return boundsThrough(globalMatrix()); }
  Rect boundsIn(const DisplayObject& space) const;
  virtual Rect boundsThrough(const Matrix& transform) const;
  /// Both test bounds on the stage, whatever the visibility.
  bool hitTestPoint(Point stagePoint) const { return globalBounds().contains(stagePoint); }
  bool hitTestObject(const DisplayObject& other) const {
    return globalBounds().touches(other.globalBounds());
  }

  /// Whether it can itself be the target of the pointer. Shapes and bitmaps take taps for their holder.
  bool inputEnabled() const { return inputEnabled_; }
  void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }
  Connection listen(PointerPhase phase, std::function<void(const PointerEvent&)> listener);

  /// What a leaf shows.
  virtual const Drawable* drawable() const { return nullptr; }
  virtual Container* asContainer() { return nullptr; }
  const Container* asContainer() const { return const_cast<DisplayObject*>(this)->asContainer(); }

 protected:
  DisplayObject();

  /// The answer of a search for the pointer's target: something was hit, and who takes it, if anyone yet.
  struct Pick {
    bool hit = false;
    DisplayObject* target = nullptr;
  };
  Pick pick(Point inParent);
  virtual Pick pickContent(Point local);

 private:
  friend class Clip;
  friend class Container;
  friend class Stage;

  struct Pose {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, skew = 0, alpha = 1;
  };
  static double wrapDegrees(double degrees);
  void place(const Matrix& placement);
  void set(double Pose::*property, double value);
  void dispatch(PointerPhase phase, PointerEvent event);

  mutable std::string name_;
  Container* parent_ = nullptr;
  Pose pose_;
  /// The properties that code has set, which a timeline then leaves alone.
  std::vector<double Pose::*> setByCode_;
  ColorTransform colorTransform_;
  std::optional<Crop> crop_;
  Watch<DisplayObject> mask_;
  Watch<DisplayObject> masked_;
  std::unique_ptr<std::array<Signal<const PointerEvent&>, 6>> listeners_;
  bool named_ = false;
  bool visible_ = true;
  bool present_ = true;
  bool inputEnabled_ = false;
};

}  // namespace rt
