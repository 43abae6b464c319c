// What the save store's panel says, as HTML.
#pragma once

#include <cstdint>
#include <string>

namespace tovra::SaveErrorTexts {

inline constexpr char kMissingMaster[] = "マスターデータが存在しません";
inline constexpr char kUseBackup[] = "バックアップデータを使う";
inline constexpr char kRecovered[] =
    "バックアップデータからの復旧に成功しました。<br>アプリを再起動してください。";
inline constexpr char kNotRecovered[] = "バックアップデータから復旧できませんでした。";

std::string lowSpace(std::int64_t freeBytes);
std::string writeFailure(std::int64_t freeBytes);
std::string sqlError(int code, const std::string& message, const std::string& description);
std::string masterFailure(int code);
std::string saveFailure(int code);
/// The third step of a save failure, where there is a backup; its time is in milliseconds since 1970.
std::string backupOffer(std::int64_t backupTime);

}  // namespace tovra::SaveErrorTexts
