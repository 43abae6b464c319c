// The words that the ad manager and its callers share.
#pragma once

namespace tovra {

/// Why an interstitial shows: the player was idle, came back, changed scene, or anything else.
enum class InterAdType { HOUCHI, CHUDAN, SCENE_CHANGE, ANY };

/// How a video ended. Only FINISHED earns a reward.
enum class VideoAdResult { FINISHED, CANCELED, FAILED, TIMEOUT };

}  // namespace tovra
