// Small helpers for numbers, texts, chance, pictures and links.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/BitmapDataMaster.h"
#include "runtime/display/Geometry.h"

namespace rt {
class DisplayObject;
class TextField;
}  // namespace rt

namespace tovra::MyUtil {

/// A whole number from `nMin` to `nMax`, both included.
int xGetRandom(int nMin, int nMax);
/// Whether the system's language is Japanese.
bool checkJP();

/// Exactly `keta` digits before the point: 7 gives "007", and 1234 with two digits "34".
std::string formatZero(double n, int keta);
/// "1,000,000".
std::string numberFormat(double n);
/// "1億2万34".
std::string numberFormatJP(std::uint64_t n);
/// Makes the digits full-width.
std::string Han2Zen(std::string_view text);
/// Hours, minutes and seconds, of two digits each.
std::array<std::string, 3> secToArray(int seconds);
/// Milliseconds since a wall-clock time; 0 if that is negative or still to come.
std::int64_t getElapsedTime(std::int64_t since);

/// Takes spaces and line breaks off both ends; tabs stay.
std::string trim(std::string_view str);
/// The pieces between the separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);
/// Replaces every occurrence.
std::string xReplace(std::string sourceStr, std::string_view findStr, std::string_view replaceStr);
/// The pieces of a field's trimmed text, or of each of its lines. They are numbered from `start`, and the
/// places before that are empty.
std::vector<std::string> textFieldToArray(const rt::TextField& field, char separator, int start = 0);
std::vector<std::vector<std::string>> textFieldToArrayArray(const rt::TextField& field, char separator,
                                                            int start = 0);

/// Where the origin of `mc` lies on the stage.
rt::Point getGlobalPoint(const rt::DisplayObject& mc);
/// Lightens a clip toward white (up to 1) or darkens it toward black (down to -1).
void meidoChange(rt::DisplayObject& mc, double lightness);
Picture createReSizeBitmapData(const Picture& picture, double scaleX, double scaleY);
/// That region of a clip, on white.
Picture movieClipToBitmapData(const rt::DisplayObject& mc, const rt::Rect& region);

/// Opens the system browser; a failure is ignored.
void webOpen(const std::string& url);
/// Open the portal's pages for a review, for sharing the game, and for a friend request.
void _review();
void _line();
void _fb();
void _line_friend();
/// Start ("kidou") a social network's own app.
void _line_kidou();
void _tw_kidou();
void _fb_kidou();
void _insta_kidou();
/// Fills a field with the game's title, that line and the download link; and copies a field to the clipboard.
void setShare(rt::TextField& field, const std::string& line);
void copyShare(const rt::TextField& field);

}  // namespace tovra::MyUtil
