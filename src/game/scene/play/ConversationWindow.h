// The talk window: one row of a conversation at a time, typed out under its speaker's name, with the buttons
// for fast-forward ("hayaokuri") and auto.
#pragma once

#include <string>
#include <string_view>

#include "game/toolkit/TextWrite.h"
#include "runtime/display/Clip.h"

namespace tovra {

class ConversationWindow : public rt::Clip {
 public:
  explicit ConversationWindow(const rt::Layout& layout);

  void play_loop();
  void closeWindow();

  // A row is prepared in this order. The start may come later, when the stage has stopped moving.
  void resetWriteConfig();
  /// Applies one of the row's tags, if it is a display tag.
  void tagSet(std::string_view tag);
  void writeSet(const std::string& name, std::string text);
  void writeStart();

  void textAllWrite() { textWriter_.textAllWrite(); }
  /// The row is being typed, or has only just been.
  bool isWriteStart() const { return textWriter_.isStart(); }
  /// A "delay_" tag still holds the row back.
  bool isDelay() const { return textStartDelay_ > 0; }
  /// Takes no taps until its next step.
  void tapReceipt() { setChildInputEnabled(false); }
  /// Reads the player's text speed again; it holds from the next row on.
  void changeWriteSpeed();

  bool isHayaokuri() const { return hayaokuriFlg_; }
  bool isAuto() const { return autoFlg_; }
  void changeHayaokuriFlg();
  void changeAutoFlg();
  /// Switches off whichever of the two runs.
  void stopModes();
  void changeHayaokuriBtnVisible(bool show);
  void changeAutoBtnVisible(bool show);

  /// A tap, the player's or auto's, waits for the game scene.
  int tapFlg = 0;

 private:
  void stepAuto();
  void showParts(bool shown);

  rt::Clip& frame_ = clip("mc_frame");
  rt::TextField& body_ = field("txt_body");
  rt::Clip& namePlate_ = clip("mc_name");
  rt::Clip& marker_ = clip("mc_endSentence");
  rt::Clip& hayaokuriButton_ = clip("button_hayaokuri");
  rt::Clip& autoButton_ = clip("button_auto");
  TextWrite textWriter_{body_};
  const std::string stageTag_;
  const int nameFontSize_;

  int writeSpeed_ = 1;      ///< frames per character; 0 shows a row at once
  int textStartDelay_ = 0;  ///< steps until the row begins
  std::string seDelayStr_;  ///< the sound that the row begins with
  bool isNameDisp_ = false;
  bool isHayaokuriDispFlg_ = true;
  bool isAutoDispFlg_ = true;
  bool hayaokuriFlg_ = false;
  bool autoFlg_ = false;
  bool autoDelayFlg_ = false;  ///< auto is counting toward its next tap
  int autoDelayCnt_ = 0;
};

}  // namespace tovra
