// What the ad extension reports, and the places where it can put a banner.
#pragma once

#include <string>
#include <string_view>

namespace tovra {

// A plain value that holds one report. The code is kept unchanged in type, to be compared with the
// constants, and a field whose key is not in the detail stays empty.
struct MaxEvent {
  static constexpr std::string_view DID_INITIALIZE_SDK = "didInitializeSdk";
  static constexpr std::string_view DID_LOAD = "didLoad";
  static constexpr std::string_view DID_FAIL_TO_LOAD = "didFailToLoad";
  static constexpr std::string_view DID_DISPLAY = "didDisplay";
  static constexpr std::string_view DID_CLICK = "didClick";
  static constexpr std::string_view DID_HIDE = "didHide";
  static constexpr std::string_view DID_FAIL_TO_DISPLAY = "didFailToDisplay";
  static constexpr std::string_view DID_REWARD_USER = "didRewardUser";
  static constexpr std::string_view DID_AD_EXPANDED = "didAdExpanded";
  static constexpr std::string_view DID_AD_COLLAPSED = "didAdCollapsed";

  /// From a status code and its detail, such as "AdUnitID:abc,ErrorCode:204".
  static MaxEvent fromStatus(std::string code, std::string_view detail);

  // Must stay the first member, since fromStatus sets it by position in a braced list.
  std::string type;
  std::string adUnitID, adNetworkName, placement, creativeId, dspName, errorCode, errorMessage;

  bool operator==(const MaxEvent&) const = default;
};

// The private constructor limits the values to the constants below and copies of them, and two are
// equal when their names are.
class MaxAdViewPosition {
 public:
  static const MaxAdViewPosition TOP_LEFT, TOP_CENTER, TOP_RIGHT;
  static const MaxAdViewPosition CENTER_LEFT, CENTERED, CENTER_RIGHT;
  static const MaxAdViewPosition BOTTOM_LEFT, BOTTOM_CENTER, BOTTOM_RIGHT;

  std::string getPosition() const { return std::string(position_); }
  bool operator==(const MaxAdViewPosition&) const = default;

 private:
  constexpr explicit MaxAdViewPosition(std::string_view position) : position_(position) {}

  // A view without a copy, so the constructor must be given text that outlives the object, as the
  // string literals do.
  std::string_view position_;
};

}  // namespace tovra
