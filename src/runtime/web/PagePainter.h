// Measures and paints for litehtml, with the runtime's own type and canvas. Private to the web view.
#pragma once

#include <litehtml/litehtml.h>

#include <deque>
#include <map>
#include <string>
#include <tuple>

#include "runtime/text/Typesetter.h"
#include "runtime/web/Limits.h"

namespace rt {

Rect rectOf(const litehtml::position& box);

/// Wherever litehtml passes a device context, it is a `Canvas*`. Every font is the game's own, at some size.
class PagePainter : public litehtml::document_container {
 public:
  using Handle = litehtml::uint_ptr;

  Handle create_font(const char* face, int size, int weight, litehtml::font_style style, unsigned decoration,
                     litehtml::font_metrics* metrics) override;
  // Nothing is freed here: what create_font has added stays until the painter itself goes.
  void delete_font(Handle) override {}
  int text_width(const char* text, Handle font) override;
  void split_text(const char* text, const std::function<void(const char*)>& onWord,
                  const std::function<void(const char*)>& onSpace) override;
  void transform_text(std::string&, litehtml::text_transform) override {}
  // A point is 1/72 of an inch and a CSS pixel 1/96, so 12 points make 16 pixels. The fraction is
  // cut off: 10 points make 13.
  int pt_to_px(int points) const override { return static_cast<int>(points * 96.0 / 72); }
  int get_default_font_size() const override { return 16; }
  const char* get_default_font_name() const override { return "sans-serif"; }
  void get_language(std::string& language, std::string&) const override { language = "ja"; }

  void draw_text(Handle canvas, const char* text, Handle font, litehtml::web_color color,
                 const litehtml::position& box) override;
  void draw_list_marker(Handle canvas, const litehtml::list_marker& marker) override;
  void draw_background(Handle canvas, const litehtml::background_paint& background) override;
  void draw_borders(Handle canvas, const litehtml::borders& borders, const litehtml::position& box,
                    bool root) override;
  void set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool, bool) override;
  void del_clip() override;

 protected:
  explicit PagePainter(const std::stop_token& stop) : meter(stop) {}
  // Protected like the constructor, so outside code can neither make a bare painter nor delete one
  // through this type.
  ~PagePainter() = default;

  // The override in Document moves, clips and scales the canvas and does not put it back, so a
  // call belongs between a save and a restore.
  virtual void paintImage(Canvas& canvas, const litehtml::background_paint& background) = 0;

  Meter meter;

 private:
  struct Font {
    int size;
    bool underlined;
  };

  const Typesetter& typeset(const char* text, Handle font, std::uint32_t rgb);
  template <class Paint>
  void paintClipped(Handle canvas, const Rect& box, const Paint& paint);

  // A deque leaves its elements where they are when one is added at the end, so the address of a
  // Font stays good as more are created.
  std::deque<Font> fonts_;
  // The colour is part of the key, so one word in two colours takes two entries. A map does not
  // move its entries as it grows, so a reference to one survives later insertions.
  std::map<std::tuple<std::string, int, std::uint32_t>, Typesetter> words_;
  std::vector<Crop> clips_;
};

}  // namespace rt
