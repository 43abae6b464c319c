// A masked container that scrolls by drag, with a bar that shows only while there is something to scroll.
#pragma once

#include <memory>
#include <string>

namespace rt {
class Clip;
}

namespace tovra {

class MyScroll;

class ScrollPane {
 public:
  ScrollPane(rt::Clip& container, rt::Clip& mask, rt::Clip& bar, rt::Clip& knob);
  ~ScrollPane();

  /// Fills the container's field "txt_log" and scrolls to its last lines.
  void setLog(const std::string& html);
  /// After the content has changed.
  void measure();
  bool overflows() const;

  void show();
  void hide();
  void play_loop();
  void remove();

  rt::Clip& container;

 private:
  rt::Clip& mask;
  rt::Clip& bar;
  rt::Clip& knob;
  std::unique_ptr<MyScroll> scroll;
};

}  // namespace tovra
