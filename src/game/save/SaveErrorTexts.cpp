/*
 * Puts together the HTML messages for the save store's error panel from fixed Japanese text and
 * the values passed in. The load failures share one text with two numbered steps, which
 * backupOffer continues with the third.
 */
#include "game/save/SaveErrorTexts.h"

#include "game/toolkit/MyUtil.h"
#include "runtime/App.h"

namespace tovra::SaveErrorTexts {
namespace {

using std::to_string;

std::string spaceLeft(std::int64_t freeBytes) {
  return "残容量：" + MyUtil::numberFormat(static_cast<double>(freeBytes)) + " byte";
}

// The name in `what` stands directly before the rest of the sentence, so it must be a noun that
// reads on into it.
std::string loadFailure(int code, const std::string& what) {
  return "<br> エラーコード：" + to_string(code) + "　" + what +
         "の読み込みに失敗しました。<br>下記の手順を実施して下さい。<br>"
         "<br> 【手順その１】<br>アプリを再起動してください。<br>"
         "<br> 【手順その２】<br>アプリを再起動してもこのエラーが発生する場合は、<br>"
         "端末の電源を再起動し、アプリを起動してください。<br>";
}

std::string fileDateToString(std::int64_t time) {
  const rt::LocalTime at = rt::app().localTime(time);
  // The numbers are not padded: five past nine and three seconds reads 9時5分3秒.
  return to_string(at.year) + "年" + to_string(at.month) + "月" + to_string(at.day) + "日 " +
         to_string(at.hour) + "時" + to_string(at.minute) + "分" + to_string(at.second) + "秒";
}

/// The engine's messages can quote a damaged file.
std::string escaped(const std::string& text) {
  // The ampersand must go first. In the other order "<" would become "&lt;" and then "&amp;lt;",
  // and the player would see the entity instead of the sign.
  return MyUtil::xReplace(MyUtil::xReplace(text, "&", "&amp;"), "<", "&lt;");
}

}  // namespace

std::string lowSpace(std::int64_t freeBytes) {
  // The limit is part of the text and not passed in, so a change of the limit must be made here as
  // well.
  return "空き容量が不足しています。<br>50MB 以上の空き容量が必要です<br>" + spaceLeft(freeBytes);
}

std::string writeFailure(std::int64_t freeBytes) {
  return "データの書き込みに失敗しました。<br>ストレージの空き容量が不足している可能性があります。<br>" +
         spaceLeft(freeBytes);
}

std::string sqlError(int code, const std::string& message, const std::string& description) {
  // Only the two texts from the engine are escaped; the line breaks around them have to remain
  // markup.
  return "SQLエラー<br>-------------------<br><br>" + to_string(code) + "<br>" + escaped(message) + "<br>" +
         escaped(description);
}

std::string masterFailure(int code) { return loadFailure(code, "マスターデータ"); }

std::string saveFailure(int code) { return loadFailure(code, "\tセーブデータ"); }

std::string backupOffer(std::int64_t backupTime) {
  return "<br> 【手順その3】<br>端末を再起動してもこのエラーが発生する場合は、<br>"
         "バックアップデータを使用します。<br>バックアップデータを使用するボタンを押してください。<br>"
         "バックアップは  【" +
         fileDateToString(backupTime) +
         "】 までのデータになります。以降のデータは消失します。<br>"
         "<br>※ボタンを押した後は、<br>画面が切り替わるまでしばらくお待ちください。";
}

}  // namespace tovra::SaveErrorTexts
