// A display object that shows a picture, with its top left corner at the origin.
#pragma once

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(std::shared_ptr<const BitmapData> data = nullptr) : data_(std::move(data)) {}

  const std::shared_ptr<const BitmapData>& data() const { return data_; }
  void setData(std::shared_ptr<const BitmapData> data) { data_ = std::move(data); }
  /// Places the picture's middle on the parent's origin.
  void centre() { setPosition(-width() / 2, -height() / 2); }

  const Drawable* drawable() const override { return data_.get(); }

 private:
  std::shared_ptr<const BitmapData> data_;
};

}  // namespace rt
