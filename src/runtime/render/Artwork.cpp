/*
 * Parses the SVG text afresh on each call and draws it through librsvg, fitted into its box.
 */
#include "runtime/render/Artwork.h"

#include <librsvg/rsvg.h>

#include "runtime/render/Canvas.h"

namespace rt {

void Artwork::paint(const Canvas& canvas) const {
  // The stream borrows the bytes of `svg`, so it must be used up before they change.
  GInputStream* stream = g_memory_input_stream_new_from_data(svg.data(), svg.size(), nullptr);
  RsvgHandle* handle =
      rsvg_handle_new_from_stream_sync(stream, nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, nullptr);
  g_object_unref(stream);
  if (!handle) return;
  const RsvgRectangle viewport{box.x, box.y, box.width, box.height};
  rsvg_handle_render_document(handle, canvas.cairo, &viewport, nullptr);
  g_object_unref(handle);
}

}  // namespace rt
