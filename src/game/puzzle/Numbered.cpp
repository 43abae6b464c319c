/*
 * Builds child names from a pattern and a number, and looks a numbered family up once, so that
 * later calls can skip the missing ones.
 */
#include "game/puzzle/Numbered.h"

namespace tovra {

std::string numbered(std::string_view pattern, int number) {
  std::string name(pattern);
  // The pattern must hold a "#": without one, `find` gives npos and `replace` throws
  // std::out_of_range.
  return name.replace(name.find('#'), 1, std::to_string(number));
}

OptionalClips::OptionalClips(const rt::Clip* holder, std::string_view pattern, int count) : clips_(count) {
  // A null holder leaves every entry null.
  for (int number = 1; holder && number <= count; ++number) {
    clips_[number - 1] = holder->findClip(numbered(pattern, number));
  }
}

void OptionalClips::setVisible(int number, bool visible) const {
  tovra::setVisible((*this)[number], visible);
}

void OptionalClips::setAllVisible(bool visible) const {
  each([visible](int, rt::Clip& clip) { clip.setVisible(visible); });
}

void OptionalClips::setInput(int number, bool enabled) const {
  if (rt::Clip* clip = (*this)[number]) clip->setInputEnabled(enabled);
}

void OptionalClips::setActive(int number, bool active) const {
  setVisible(number, active);
  setInput(number, active);
}

void setVisible(rt::DisplayObject* part, bool visible) {
  if (part) part->setVisible(visible);
}

}  // namespace tovra
