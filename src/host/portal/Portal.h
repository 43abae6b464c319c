// The built-in portal: what the default hosts answer, so that the game is whole with no server at all.
#pragma once

#include "runtime/net/HttpTransport.h"

namespace tovra::host {

/// Hints, answers and after-stories need the rewarded video; no other ad is of use to a player.
enum class Ads { Rewarded, All };

/// Everything but the pictures. It keeps no state, so it cannot hold a save for a transfer: those pages, like
/// any unknown one, give 404.
rt::HttpResponse answerAsPortal(const rt::HttpRequest& request, Ads ads);

/// Adds the pages' pictures, which it draws from the game's own art in the background.
class Portal : public rt::LocalTransport {
 public:
  explicit Portal(Ads ads);
  rt::Connection send(const rt::HttpRequest& request, rt::HttpCallback done) override;
};

}  // namespace tovra::host
