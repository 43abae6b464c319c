// The full-screen ads that show behind the closed cover: a video if one is ready, else the static one.
#pragma once

#include <string>

namespace tovra {

class AdManager;
enum class VideoAdResult;

class Interstitials {
 public:
  explicit Interstitials(AdManager& adManager) : adManager_(adManager) {}
  virtual ~Interstitials() = default;

  virtual bool mayShow() const;
  virtual bool onScreen() const;
  /// False if none is ready after all.
  virtual bool start(const std::string& eventTag);

 private:
  void interstitialFinishedCallback(VideoAdResult result);

  AdManager& adManager_;
};

}  // namespace tovra
