/*
 * Both overloads pass a painting function to encode(), which runs it on a new surface and returns
 * that surface as the bytes of a PNG file.
 */
#include "runtime/web/Png.h"

#include "runtime/display/BitmapData.h"
#include "runtime/render/Artwork.h"
#include "runtime/render/Canvas.h"
#include "runtime/render/Pixels.h"

namespace rt {
namespace {

template <class Paint>
std::string encode(int width, int height, const Paint& paint) {
  const Surface surface = makeSurface(width, height);
  const Context cairo(cairo_create(surface.get()));
  Canvas canvas{cairo.get()};
  paint(canvas);

  std::string file;
  // Cairo may deliver the file in many pieces, so each is appended. The lambda captures nothing,
  // since it must convert to a plain function pointer; the string comes through the first
  // argument.
  const auto append = [](void* to, const unsigned char* bytes, unsigned count) {
    static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(bytes), count);
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_write_to_png_stream(surface.get(), append, &file);
  return file;
}

}  // namespace

std::string encodePng(const BitmapData& picture) {
  return encode(picture.width(), picture.height(),
                [&](Canvas& canvas) { picture.toPixels()->paint(canvas, 1); });
}

std::string encodePng(const PlacedArtwork& art, int width, int height) {
  return encode(width, height, [&](Canvas& canvas) {
    // Has to precede the painting, as cairo applies a matrix only to what is drawn afterwards.
    transform(canvas.cairo, art.transform);
    art.artwork->paint(canvas);
  });
}

}  // namespace rt
