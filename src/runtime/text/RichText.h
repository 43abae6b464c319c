// Text in runs of one look, and its markup.
#pragma once

#include <string_view>
#include <vector>

#include "runtime/text/TextFormat.h"

namespace rt {

struct RichText {
  struct Run {
    std::string text;
    TextFormat format;
    bool operator==(const Run&) const = default;
  };
  struct Paragraph {
    TextFormat format;  ///< gives the alignment, and the height of an empty line
    std::vector<Run> runs;
    std::string text() const;
    bool operator==(const Paragraph&) const = default;
  };
  std::vector<Paragraph> paragraphs;

  static RichText fromPlain(std::string_view text, const TextFormat& format);
  static RichText fromHtml(std::string_view html, const TextFormat& format);
  std::string plain() const;
  std::string html() const;
  bool operator==(const RichText&) const = default;
};

}  // namespace rt
