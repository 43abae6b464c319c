// The words that the ad manager and its callers share.
#pragma once

namespace tovra {

/// Why an interstitial shows: the player was idle, came back, changed scene, or anything else.
enum class InterAdType { HOUCHI, CHUDAN, SCENE_CHANGE, ANY };

/// How a video ended. Only FINISHED earns a reward.
enum class VideoAdResult { FINISHED, CANCELED, FAILED, TIMEOUT };

/// INTER_AD is the static interstitial: the rectangle in a frame.
enum class AdType { FOOTER, RECTANGLE, INTER_AD, INTERSTITIAL_VIDEO, REWORDED_VIDEO };

}  // namespace tovra
