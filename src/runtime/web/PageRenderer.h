// Turns the files of a web page into a picture with links, on any thread. Private to the web view.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <stop_token>
#include <string>
#include <vector>

#include "runtime/render/Pixels.h"

namespace rt {

struct PageSource {
  std::string url;
  /// By address: the page itself, and those of its pictures and style sheets that have arrived.
  std::map<std::string, std::shared_ptr<const std::string>> files;
  Rect view;
  double scale = 1;  ///< the screen's pixels to one of the view's units
};

/// Measured in the units of the view that it was made for.
struct RenderedPage {
  struct Link {
    Rect box;
    std::string url;
  };

  std::string title;
  double width = 0, height = 0;
  Surface pixels;    ///< of the whole page
  double scale = 1;  ///< less than was asked for if the page is very long
  std::vector<Link> links;
  std::set<std::string> wantedFiles;
};

/// Null for a page beyond the limits, and after a stop.
std::shared_ptr<const RenderedPage> renderPage(const PageSource& source, const std::stop_token& stop);

}  // namespace rt
