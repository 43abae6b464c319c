#include "runtime/web/Png.h"

#include "runtime/display/BitmapData.h"
#include "runtime/render/Canvas.h"
#include "runtime/render/Pixels.h"

namespace rt {

std::string encodePng(const BitmapData& picture) {
  const Surface surface = makeSurface(picture.width(), picture.height());
  const Context cairo(cairo_create(surface.get()));
  Canvas canvas{cairo.get()};
  picture.toPixels()->paint(canvas, 1);

  std::string file;
  const auto append = [](void* to, const unsigned char* bytes, unsigned count) {
    static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(bytes), count);
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_write_to_png_stream(surface.get(), append, &file);
  return file;
}

}  // namespace rt
