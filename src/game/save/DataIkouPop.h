// The player's side of moving a save to another device. It has no menu entry: the scene controller shows it
// while a sent save waits to be picked up, or a received one waits for the restart.
#pragma once

#include <string>

#include "game/save/MySqlLite.h"
#include "runtime/display/Clip.h"

namespace tovra {

/// There is one, made at the first `show` from the layout `DataIkouMC`.
class DataIkouPop : public rt::Clip {
 public:
  /// Puts the pop-up on top of the game, on the panel that the save's state calls for.
  static void show();
  /// Does nothing unless it is shown.
  static void close();

  explicit DataIkouPop(const rt::Layout& layout);

 private:
  void open();
  void addHandlers();
  /// Shows that panel alone, without its notices.
  void turnTo(rt::Clip& panel);
  void showTicket(const std::string& savekey, const std::string& rand_id);
  void showReceive();

  void send();
  void send_res(bool ok, const std::string& savekey, const std::string& rand_id);
  void withdraw();
  void send_can_res(MySqlLite::Withdrawal outcome);
  /// Where no portal answers, the sent save cannot be withdrawn, and need not hold up play for this run.
  void playOn();
  void receive();
  void send_get_res(bool ok);
  void showFailure(rt::Clip& notice);

  rt::Clip& top_in = clip("top_in");          ///< send or receive?
  rt::Clip& sousin_in = clip("sousin_in");    ///< send
  rt::Clip& sousin2_in = clip("sousin2_in");  ///< sent: the key and the code
  rt::Clip& jusin_in = clip("jusin_in");      ///< receive
  rt::Clip& jusin2_in = clip("jusin2_in");    ///< received: please restart
  rt::Clip& tushinchu = clip("tushinchu");    ///< covers the buttons while a request runs
  rt::Clip& send_ok_mc = sousin2_in.clip("send_ok_mc");
  rt::Clip& unanswered_mc = sousin2_in.clip("ng_mc2");
  rt::Clip& input_mc = jusin_in.clip("input_mc");
  bool playsOn_ = false;
};

}  // namespace tovra
