/*
 * Decodes a PNG or JPEG into a Cairo surface. `decodeImage` picks the loader by the leading bytes
 * and feeds it everything at once; `refuseIfHuge` is called as soon as the loader knows the size,
 * and `toSurface` copies the finished pixels. Failures give null.
 */
#include "runtime/web/Images.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>

namespace rt {
namespace {

// Holds whatever the caller allows. At 4 bytes a pixel it comes to 8 MB.
constexpr std::int64_t kMostPixels = 2048 * 1024;

Surface toSurface(GdkPixbuf* pixbuf) {
  const int width = gdk_pixbuf_get_width(pixbuf), height = gdk_pixbuf_get_height(pixbuf);
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  Surface surface = makeSurface(width, height);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  for (int y = 0; y < height; ++y) {
    // Rows may be padded, so they are found by the stride and not by width times channels.
    const guchar* from = gdk_pixbuf_read_pixels(pixbuf) + y * gdk_pixbuf_get_rowstride(pixbuf);
    std::uint32_t* to = rowOf(surface.get(), y);
    for (int x = 0; x < width; ++x, from += channels) {
      const std::uint32_t alpha = channels == 4 ? from[3] : 255;
      // Cairo wants colours already multiplied by alpha: 200 at alpha 128 is stored as 100.
      to[x] = alpha << 24 | from[0] * alpha / 255 << 16 | from[1] * alpha / 255 << 8 | from[2] * alpha / 255;
    }
  }
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

/// A size of nothing makes the loader give up before it allocates.
void refuseIfHuge(GdkPixbufLoader* loader, int width, int height, void* mostPixels) {
  const std::int64_t most = std::min(kMostPixels, *static_cast<const std::int64_t*>(mostPixels));
  // Multiplied in 64 bits, since 65535 by 65535 would overflow an int.
  if (std::int64_t{width} * height > most) gdk_pixbuf_loader_set_size(loader, 0, 0);
}

}  // namespace

Surface decodeImage(std::string_view bytes, std::int64_t mostPixels) {
  const char* type = bytes.starts_with("\x89PNG") ? "png" : bytes.starts_with("\xFF\xD8") ? "jpeg" : nullptr;
  if (!type) return nullptr;
  const std::unique_ptr<GdkPixbufLoader, decltype(&g_object_unref)> loader(
      gdk_pixbuf_loader_new_with_type(type, nullptr), g_object_unref);
  if (!loader) return nullptr;
  // The pointer to the parameter stays good, because the signal fires only during the write and
  // close below.
  g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(refuseIfHuge), &mostPixels);
  const bool written = gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(bytes.data()),
                                               bytes.size(), nullptr);
  // Close comes first in the test, because a loader must be closed even after a failed write.
  if (!gdk_pixbuf_loader_close(loader.get(), nullptr) || !written) return nullptr;
  // Borrowed from the loader, so it is copied before the loader goes.
  GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get());
  return pixbuf ? toSurface(pixbuf) : nullptr;
}

}  // namespace rt
