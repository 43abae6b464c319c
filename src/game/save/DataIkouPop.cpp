/*
 * Leads the player through sending, withdrawing and receiving a save, one panel at a time. `open`
 * picks the first panel from `torikomiSaikidou` and the stored `dataikou`, which is set to 1 here
 * by a successful send and back to 0 by a withdrawal or a new send. Each request raises
 * `tushinchu`, goes to the store, and comes back in a `_res` method that turns to another panel or
 * calls `showFailure`. `close` only detaches the one instance, so `playsOn_` outlasts it.
 */
#include "game/save/DataIkouPop.h"

#include "game/save/MySqlLite.h"
#include "game/shell/Main.h"
#include "game/shell/MyClickManager.h"
#include "game/shell/SysUtil.h"
#include "game/toolkit/MyUtil.h"
#include "runtime/App.h"
#include "runtime/device/Device.h"
#include "runtime/text/TextField.h"
#include "runtime/text/Utf8.h"

namespace tovra {
namespace {

constexpr int kKeyLength = 8;
constexpr int kCodeLength = 4;
constexpr rt::Point kPanelPosition = {20, 50};

/// The running app owns it.
rt::Watch<DataIkouPop> instance;

MySqlLite& store() { return *game().so; }

std::string stored(std::string_view key) { return store().data.get(key).toText(); }

void copyStored(std::string_view key, rt::Clip& notice) {
  rt::app().device().setClipboard(stored(key));
  notice.show();
  notice.gotoAndPlay(2);
}

void paste(rt::TextField& field) { field.setText(rt::app().device().clipboard()); }

}  // namespace

DataIkouPop::DataIkouPop(const rt::Layout& layout) : Clip(layout) { field("umeume").hide(); }

// A received save outranks `playsOn_`: with `torikomiSaikidou` set, the pop-up opens even after
// the player chose to play on.
void DataIkouPop::show() {
  // The player chose to play on where no portal answered.
  if (instance && instance->playsOn_ && !store().torikomiSaikidou &&
      store().data.get("dataikou").toInt() == 1) {
    return;
  }
  if (!instance) {
    const auto made = rt::make<DataIkouPop>("DataIkouMC");
    rt::app().keep(made);
    instance = made.get();
  }
  instance->open();
}

void DataIkouPop::close() {
  if (!instance || !instance->parent()) return;
  game().myClickManager->removeEventListenerAll(*instance);
  instance->removeFromParent();
}

void DataIkouPop::open() {
  // `show` may come again while the pop-up is up. Handlers are added only without a parent, and
  // `close` takes them off as it detaches, so no button is registered twice.
  if (!parent()) addHandlers();
  game().addChild(shared_from_this());
  if (store().torikomiSaikidou) {
    turnTo(jusin2_in);
  } else if (store().data.get("dataikou").toInt() == 1) {
    showTicket(stored("savekey"), stored("rand_id"));
  } else {
    turnTo(top_in);
  }
}

void DataIkouPop::addHandlers() {
  const auto onTap = [](rt::Clip& holder, std::string_view button, auto action) {
    game().myClickManager->addEventListener(holder.clip(button), action);
  };
  onTap(top_in, "okuruBtn", [this] { turnTo(sousin_in); });
  onTap(top_in, "torikomuBtn", [this] { showReceive(); });
  onTap(sousin_in, "sendBtn", [this] { send(); });
  onTap(sousin2_in, "canBtn", [this] { withdraw(); });
  onTap(sousin2_in, "contactButton", [] { SysUtil::openContact(); });
  onTap(unanswered_mc, "asobuBtn", [this] { playOn(); });
  onTap(send_ok_mc, "copyBtn", [this] { copyStored("savekey", send_ok_mc.clip("copyMC")); });
  onTap(send_ok_mc, "copyBtn2", [this] { copyStored("rand_id", send_ok_mc.clip("copyMC2")); });
  onTap(input_mc, "haritukeBtn", [this] { paste(input_mc.field("savekey_txt")); });
  onTap(input_mc, "haritukeBtn2", [this] { paste(input_mc.field("rand_id_txt")); });
  onTap(jusin_in, "jusinBtn", [this] { receive(); });
  // `sousin2_in` and `jusin2_in` get no `closeBtn`: the first is left by withdrawing or through
  // `asobuBtn`, the second has no handler at all.
  for (rt::Clip* panel : {&top_in, &sousin_in, &jusin_in}) onTap(*panel, "closeBtn", [] { close(); });
}

void DataIkouPop::turnTo(rt::Clip& panel) {
  // `tushinchu` goes down with the panels, so a successful reply needs no step of its own to
  // uncover the buttons.
  for (rt::Clip* part : {&top_in, &sousin_in, &sousin2_in, &jusin_in, &jusin2_in, &tushinchu}) part->hide();
  // `findClip` lets a panel lack any of these. On `sousin2_in`, `ng_mc2` is `unanswered_mc`, so
  // `asobuBtn` disappears with it.
  for (const char* name : {"ng_mc", "ng_mc2", "ng_mc3"}) {
    if (rt::Clip* notice = panel.findClip(name)) notice->hide();
  }
  if (&panel != &top_in) panel.setPosition(kPanelPosition);
  panel.show();
}

void DataIkouPop::showTicket(const std::string& savekey, const std::string& rand_id) {
  turnTo(sousin2_in);
  send_ok_mc.field("savekey_txt").setText(savekey);
  send_ok_mc.field("rand_id_txt").setText(rand_id);
}

void DataIkouPop::showReceive() {
  turnTo(jusin_in);
  input_mc.field("savekey_txt").setText("");
  input_mc.field("rand_id_txt").setText("");
}

void DataIkouPop::showFailure(rt::Clip& notice) {
  tushinchu.hide();
  notice.show();
}

void DataIkouPop::send() {
  // The cover goes up before the store is called, because a refused request calls back at once and
  // `showFailure` must be the one to act last.
  tushinchu.show();
  sousin_in.clip("ng_mc").hide();
  // The store empties the key and the code itself, once it has accepted the send.
  store().data["dataikou"] = 0;
  // Written before the send, so a failed one leaves 0 behind and the next `show` starts at
  // `top_in`.
  store().flush();
  store().sendSaveData(std::bind_front(&DataIkouPop::send_res, this));
}

void DataIkouPop::send_res(bool ok, const std::string& savekey, const std::string& rand_id) {
  if (!ok) return showFailure(sousin_in.clip("ng_mc"));
  showTicket(savekey, rand_id);
  store().data["dataikou"] = 1;
  store().flush();
}

void DataIkouPop::withdraw() {
  tushinchu.show();
  for (const char* notice : {"ng_mc", "ng_mc2"}) sousin2_in.clip(notice).hide();
  store().sendSaveCan(stored("savekey"), stored("rand_id"),
                      std::bind_front(&DataIkouPop::send_can_res, this));
}

// Only `Done` clears the stored state. After the other two outcomes `dataikou` is still 1, so the
// key and code stay on view and the player can try again.
void DataIkouPop::send_can_res(MySqlLite::Withdrawal outcome) {
  using enum MySqlLite::Withdrawal;
  if (outcome == Unanswered) return showFailure(unanswered_mc);
  if (outcome == Refused) return showFailure(sousin2_in.clip("ng_mc"));
  store().data["dataikou"] = 0;
  store().data["savekey"] = "";
  store().flush();
  turnTo(sousin_in);
}

void DataIkouPop::playOn() {
  // Held in memory only, so the next run shows the sent save again.
  playsOn_ = true;
  close();
}

void DataIkouPop::receive() {
  const std::string typedKey = input_mc.field("savekey_txt").text();
  const std::string typedCode = input_mc.field("rand_id_txt").text();
  const std::string key = MyUtil::trim(typedKey), code = MyUtil::trim(typedCode);
  // Lengths are judged only once both fields hold something.
  const bool filled = !typedKey.empty() && !typedCode.empty();
  // With an empty key and the code "12", `filled` is false: only the key is marked, though the
  // code is too short. With the key "ABCDEFG" and the code "1234", both are measured, and 7
  // against 8 marks the key.
  const bool badKey = filled ? rt::utf8::length(key) != kKeyLength : typedKey.empty();
  const bool badCode = filled ? rt::utf8::length(code) != kCodeLength : typedCode.empty();
  jusin_in.clip("ng_mc2").setVisible(badKey);
  jusin_in.clip("ng_mc3").setVisible(badCode);
  if (badKey || badCode) return;

  jusin_in.clip("ng_mc").hide();
  tushinchu.show();
  store().getSaveData(key, code, [this](bool ok) { send_get_res(ok); });
}

void DataIkouPop::send_get_res(bool ok) {
  if (!ok) return showFailure(jusin_in.clip("ng_mc"));
  turnTo(jusin2_in);
}

}  // namespace tovra
