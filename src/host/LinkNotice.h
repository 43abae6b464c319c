// The default hosts exist nowhere, so a link to one of them opens no browser. This tells the player so.
#pragma once

#include <functional>
#include <string>

namespace tovra::host {

using UrlOpener = std::function<void(const std::string& url)>;

/// Shows one line over the game for a few seconds, or hands any other address to `browser`, if there is one.
UrlOpener noticeOr(UrlOpener browser);

}  // namespace tovra::host
