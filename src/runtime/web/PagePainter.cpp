/*
 * Measures and draws what litehtml asks for. Its handles are plain addresses: a font's is that of
 * an entry in `fonts_`, a drawing's that of a `Canvas`. Text goes through `typeset`, which keeps
 * each word it has set for later measuring and drawing. Drawing goes through `paintClipped`, which
 * charges the meter first and then applies the clips that `set_clip` and `del_clip` stack up.
 */
#include "runtime/web/PagePainter.h"

#include <algorithm>
#include <cmath>

#include "runtime/render/Canvas.h"
#include "runtime/render/Pixels.h"
#include "runtime/text/Utf8.h"

namespace rt {
namespace {

constexpr int kLargestFont = 200;
constexpr int kStepsPerWord = 100, kStepsPerShape = 10, kPixelsPaintedPerStep = 500;
constexpr std::string_view kBlanks = " \t\r\n\f";
/// Japanese text may break between any two characters, but not before one of these.
constexpr std::string_view kNeverFirst = "、。！？」』）ー…ゃゅょっャュョッ";

std::uint32_t rgbOf(litehtml::web_color color) { return color.red << 16 | color.green << 8 | color.blue; }

/// All four corners take the radius of the first.
double radiusOf(const litehtml::border_radiuses& radii, const Rect& box) {
  // At most half the shorter side, so corners cannot overlap: 50 on a box of 60 by 40 becomes 20.
  return std::max(0.0, std::min({1.0 * radii.top_left_x, box.width / 2, box.height / 2}));
}

// Also fills any path that is already open; `draw_borders` relies on this to cut its hole.
void fill(const Canvas& canvas, const Rect& box, litehtml::web_color color, double radius = 0) {
  canvas.setColor(rgbOf(color), color.alpha / 255.0);
  canvas.addRoundRect(box, radius);
  cairo_fill(canvas.cairo);
}

bool isDrawn(const litehtml::border& side) {
  return side.width > 0 && side.style > litehtml::border_style_hidden;
}

}  // namespace

Rect rectOf(const litehtml::position& box) {
  return {1.0 * box.x, 1.0 * box.y, 1.0 * box.width, 1.0 * box.height};
}

// Family, weight and slant are ignored. The metrics follow from the size alone and agree with the
// typesetter's lines: 24 gives an ascent of 24, a descent of 6 and a height of 30.
PagePainter::Handle PagePainter::create_font(const char*, int size, int, litehtml::font_style,
                                             unsigned decoration, litehtml::font_metrics* metrics) {
  size = std::clamp(size, 1, kLargestFont);
  if (metrics) {
    metrics->ascent = size;
    metrics->descent = (size + 3) / 4;
    metrics->height = metrics->ascent + metrics->descent;
    metrics->x_height = size / 2;
  }
  fonts_.push_back({size, (decoration & litehtml::font_decoration_underline) != 0});
  // The handle is the entry's address, so `fonts_` must not move its entries as it grows.
  return reinterpret_cast<Handle>(&fonts_.back());
}

const Typesetter& PagePainter::typeset(const char* text, Handle font, std::uint32_t rgb) {
  const TextFormat format{.size = reinterpret_cast<const Font*>(font)->size, .color = rgb};
  // Text, size and colour together make the key, because the colour is part of the layout.
  const auto [word, isNew] = words_.try_emplace({text, format.size, rgb});
  if (isNew) {
    // Only a new word is charged: one of 5 bytes costs 105 steps.
    meter.spend(kStepsPerWord + std::string_view(text).size());
    // Without a wrap width, since litehtml breaks the lines itself.
    word->second.set(RichText::fromPlain(text, format), std::nullopt);
  }
  return word->second;
}

int PagePainter::text_width(const char* text, Handle font) {
  // Colour does not change the width, so any will do. litehtml reckons in whole units, hence the
  // rounding.
  return static_cast<int>(std::lround(typeset(text, font, 0).width()));
}

// Gathers characters into a word and hands it over at a blank or beside a wide character. "Go 日本。"
// gives "Go", a space, "日" and "本。", as the full stop clings to what precedes it.
void PagePainter::split_text(const char* text, const std::function<void(const char*)>& onWord,
                             const std::function<void(const char*)>& onSpace) {
  std::string word;
  bool afterWide = false;
  for (const std::string& character : utf8::split(text)) {
    const bool blank = kBlanks.find(character) != std::string_view::npos;
    // Three bytes or more means U+0800 and above, which takes in kana and kanji but leaves out
    // Latin, Greek and Cyrillic.
    const bool wide = character.size() >= 3;
    const bool clings = wide && kNeverFirst.find(character) != std::string_view::npos;
    if (!word.empty() && (blank || ((wide || afterWide) && !clings))) {
      onWord(word.c_str());
      word.clear();
    }
    // Blanks are handed over one by one, never joined.
    blank ? onSpace(character.c_str()) : void(word += character);
    afterWide = wide;
  }
  if (!word.empty()) onWord(word.c_str());
}

// Runs `paint` under every clip now on the stack. The save and restore around it also undo
// whatever clip, matrix or fill rule `paint` sets.
template <class Paint>
void PagePainter::paintClipped(Handle handle, const Rect& box, const Paint& paint) {
  Canvas& canvas = *reinterpret_cast<Canvas*>(handle);
  cairo_surface_t* page = cairo_get_target(canvas.cairo);
  // The box in device pixels, cut to the surface, so that parts off the page cost nothing.
  const Rect pixels = currentMatrix(canvas.cairo)
                          .apply(box)
                          .intersected({0, 0, 1.0 * cairo_image_surface_get_width(page),
                                        1.0 * cairo_image_surface_get_height(page)});
  // A box of 100 by 50 pixels costs 10 + 5000 / 500 = 20 steps, and 40 under one clip, as each
  // clip adds work.
  meter.spend((kStepsPerShape + PixelBox::around(pixels).area() / kPixelsPaintedPerStep) *
              (1 + clips_.size()));
  cairo_save(canvas.cairo);
  for (const Crop& clip : clips_) {
    canvas.addRoundRect(clip.box, clip.radius);
    // Each clip narrows the one before, so only what lies inside all of them is painted.
    cairo_clip(canvas.cairo);
  }
  paint(canvas);
  cairo_restore(canvas.cairo);
}

void PagePainter::draw_text(Handle handle, const char* text, Handle font, litehtml::web_color color,
                            const litehtml::position& box) {
  paintClipped(handle, rectOf(box), [&](Canvas& canvas) {
    cairo_translate(canvas.cairo, box.x, box.y);
    // A room of 0 leaves no space to share out, so the word starts at the box's left edge.
    typeset(text, font, rgbOf(color)).paint(canvas, 0, color.alpha / 255.0, false);
    const Font& style = *reinterpret_cast<const Font*>(font);
    // The baseline lies `size` below the top, so the line runs 2 units under it.
    if (style.underlined) fill(canvas, {0, style.size + 2.0, 1.0 * box.width, 1}, color);
  });
}

void PagePainter::draw_list_marker(Handle handle, const litehtml::list_marker& marker) {
  const Rect box = rectOf(marker.pos);
  // Half the width as radius turns a square marker box into a disc.
  paintClipped(handle, box, [&](Canvas& canvas) { fill(canvas, box, marker.color, box.width / 2); });
}

void PagePainter::draw_background(Handle handle, const litehtml::background_paint& background) {
  const Rect box = rectOf(background.clip_box);
  paintClipped(handle, box, [&](Canvas& canvas) {
    canvas.addRoundRect(box, radiusOf(background.border_radius, box));
    // Rounds the corners of colour and image alike. The colour goes first, to show through clear
    // parts of the image.
    cairo_clip(canvas.cairo);
    if (background.color.alpha > 0) fill(canvas, box, background.color);
    if (!background.image.empty()) paintImage(canvas, background);
  });
}

void PagePainter::draw_borders(Handle handle, const litehtml::borders& borders,
                               const litehtml::position& position, bool) {
  const Rect box = rectOf(position);
  const double radius = radiusOf(borders.radius, box);
  paintClipped(handle, box, [&](Canvas& canvas) {
    if (radius > 0 && isDrawn(borders.top)) {
      // A rounded box has one border all round.
      const double width = borders.top.width;
      cairo_set_fill_rule(canvas.cairo, CAIRO_FILL_RULE_EVEN_ODD);
      // The inner outline stays open until `fill` adds the outer one; by the even-odd rule only
      // the ring between them is painted. A radius of 10 and a width of 2 give an inner radius of
      // 8, which keeps the ring even round the corners.
      canvas.addRoundRect({box.x + width, box.y + width, box.width - 2 * width, box.height - 2 * width},
                          std::max(radius - width, 0.0));
      return fill(canvas, box, borders.top.color, radius);
    }
    const auto side = [&](const litehtml::border& border, const Rect& strip) {
      if (isDrawn(border)) fill(canvas, strip, border.color);
    };
    // The strips overlap at the corners, where the one drawn later covers the earlier.
    side(borders.top, {box.x, box.y, box.width, 1.0 * borders.top.width});
    side(borders.bottom, {box.x, box.bottom() - borders.bottom.width, box.width, 1.0 * borders.bottom.width});
    side(borders.left, {box.x, box.y, 1.0 * borders.left.width, box.height});
    side(borders.right, {box.right() - borders.right.width, box.y, 1.0 * borders.right.width, box.height});
  });
}

void PagePainter::set_clip(const litehtml::position& position, const litehtml::border_radiuses& radii, bool,
                           bool) {
  const Rect box = rectOf(position);
  // Nothing is clipped yet; the next `paintClipped` applies it.
  clips_.push_back({box, radiusOf(radii, box)});
}

void PagePainter::del_clip() {
  // A call without a matching `set_clip` does nothing.
  if (!clips_.empty()) clips_.pop_back();
}

}  // namespace rt
