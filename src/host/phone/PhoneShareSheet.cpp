/*
 * Puts up a sheet with the text and picture, lets a tap copy the text and note that it did, and
 * turns that note into an outcome when the sheet goes.
 */
#include "host/phone/PhoneShareSheet.h"

#include <algorithm>

#include "runtime/App.h"
#include "runtime/device/Device.h"
#include "runtime/display/Bitmap.h"
#include "runtime/text/TextField.h"

namespace tovra::host {
namespace {

/// Fits the picture into the holder, in place of the art that it has.
void showPicture(rt::Clip& holder, std::shared_ptr<const rt::BitmapData> image) {
  // The room is measured while the old art is still there, because an emptied holder has no size
  // to fit into.
  const rt::Rect room = holder.localBounds();
  holder.removeChildren();
  rt::Bitmap& picture = holder.addChild(std::make_shared<rt::Bitmap>(std::move(image)));
  // The smaller ratio keeps the whole picture inside: 400 by 400 in a room of 200 by 100 is scaled
  // by 0.25.
  picture.setScale(std::min(room.width / picture.width(), room.height / picture.height()));
  picture.centre();
}

}  // namespace

void PhoneShareSheet::share(const std::string& text, std::shared_ptr<const rt::BitmapData> image,
                            const std::string& url) {
  const std::string whole = url.empty() ? text : text + "\n" + url;
  copied_ = false;
  rt::Clip& sheet = sheet_.emplace("PhoneShareSheet", [this] { close(); }).clip();
  sheet.field("txt_text").setText(whole);
  if (image) showPicture(sheet.clip("mc_picture"), std::move(image));
  sheet_->onTap("button_close", [this] { close(); });
  sheet_->onTap("button_copy", [this, whole, &sheet] {
    rt::app().device().setClipboard(whole);
    sheet.clip("mc_copied").show();
    copied_ = true;
  });
}

void PhoneShareSheet::close() {
  // The view goes before the reports, so listeners find the sheet already gone.
  sheet_.reset();
  reported.emit(copied_ ? Outcome::Completed : Outcome::Cancelled);
  reported.emit(Outcome::Closed);
}

}  // namespace tovra::host
