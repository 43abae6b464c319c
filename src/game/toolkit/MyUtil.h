// Small helpers for numbers, texts, chance and links.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Geometry.h"

namespace rt {
class DisplayObject;
}  // namespace rt

namespace tovra::MyUtil {

/// A whole number from `nMin` to `nMax`, both included.
int xGetRandom(int nMin, int nMax);
/// Opens the system browser; a failure is ignored.
void webOpen(const std::string& url);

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

/// Where the origin of `mc` lies on the stage.
rt::Point getGlobalPoint(const rt::DisplayObject& mc);
/// Lightens a clip toward white (up to 1) or darkens it toward black (down to -1).
void meidoChange(rt::DisplayObject& mc, double lightness);

}  // namespace tovra::MyUtil
