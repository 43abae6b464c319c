// A share sheet with one target: it shows what is to be shared, and can copy the text to the clipboard.
#pragma once

#include <optional>

#include "host/phone/SystemView.h"
#include "runtime/device/DeviceServices.h"

namespace tovra::host {

class PhoneShareSheet : public rt::ShareSheet {
 public:
  bool supported() const override { return true; }
  void share(const std::string& text, std::shared_ptr<const rt::BitmapData> image,
             const std::string& url) override;

 private:
  void close();

  std::optional<SystemView> sheet_;
  bool copied_ = false;
};

}  // namespace tovra::host
