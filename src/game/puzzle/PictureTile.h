// A tile or button that shows the picture of the number that its view gives it.
#pragma once

#include <string>
#include <utility>

#include "game/puzzle/GIMMIC_BASE.h"
#include "game/puzzle/ShowPicture.h"

namespace tovra {

class PictureTile : public GIMMIC_BASE {
 public:
  /// Number n is shown as the picture "<family><n>".
  PictureTile(const rt::Layout& layout, std::string family)
      : GIMMIC_BASE(layout), family_(std::move(family)) {}

  /// Replaces whatever the tile showed.
  void changeNo(int number) { showPicture(*this, family_ + std::to_string(number)); }

 private:
  std::string family_;
};

}  // namespace tovra
