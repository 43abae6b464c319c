// Moves a save to another device through the portal (docs/save-data.md). The player's own save is not
// touched until a received one has passed every check, so after any failure play and saving go on.
#pragma once

#include <string>

#include "game/save/MyHTTP.h"
#include "game/save/MySqlLite.h"

namespace tovra {

class SaveTransfer {
 public:
  /// The key and the code under which the portal keeps a save.
  struct Ticket {
    std::string savekey;
    std::string rand_id;
  };

  explicit SaveTransfer(MySqlLite& store);

  void send(MySqlLite::SendCallback done);
  void cancel(const Ticket& ticket, MySqlLite::WithdrawCallback done);
  void receive(const Ticket& ticket, MySqlLite::ResultCallback done);

 private:
  bool refuses() const { return myHTTP_.is_setuzokuchu() || store_.torikomiSaikidou; }
  void storeTicket(const Ticket& ticket);
  void upload(const Ticket& ticket, const MySqlLite::SendCallback& done);
  void check(const Ticket& ticket, const std::string& base64, const MySqlLite::ResultCallback& done);
  bool install();

  MySqlLite& store_;
  OneSQL& files_;
  MyHTTP myHTTP_;
};

}  // namespace tovra
