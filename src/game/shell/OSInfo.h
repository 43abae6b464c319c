// Which operating system the app runs on, and which version of it.
#pragma once

#include <string>
#include <string_view>

namespace tovra::OSInfo {

inline constexpr std::string_view OS_IOS = "ios";
inline constexpr std::string_view OS_ANDROID = "android";
inline constexpr std::string_view OS_WINDOWS = "windows";
inline constexpr std::string_view OS_OTHER = "other";

std::string osName();
/// "-1" where it is not known, as on Android.
std::string osVer();

bool isIos();
bool isIpad();
bool isAndroid();
/// The desktop build, whatever machine it runs on.
bool isWindows();

/// 1 when `ver1` is newer, -1 when it is older, else 0. Up to three dotted parts count, each as a number.
int compOSVer(std::string_view ver1, std::string_view ver2);
/// Throws std::logic_error on Android.
int compCurrentOSVer(std::string_view targetVer);

}  // namespace tovra::OSInfo
