// The helpers of MyUtil.h that lead out of the app.
#include "game/shell/Main.h"
#include "game/shell/SysUtil.h"
#include "game/toolkit/MyUtil.h"
#include "runtime/App.h"
#include "runtime/device/Device.h"
#include "runtime/text/TextField.h"

namespace tovra::MyUtil {

namespace {

rt::Device& device() { return rt::app().device(); }

/// The portal's page whose address has the app's number between those two pieces.
void openAppPage(const std::string& before, const std::string& after = "") {
  webOpen(game().portalUrl(before + std::to_string(Main::appID) + after));
}

}  // namespace

void webOpen(const std::string& url) { device().openUrl(url); }

void _review() { openAppPage("/api_v1/review.php?app_id="); }
void _line() { openAppPage("/api_v1/line.php?app_id="); }
void _fb() { openAppPage("/api_v1/fb.php?app_id="); }
void _line_friend() { openAppPage("/qv-friend?", "-banner"); }

void _line_kidou() { device().openApp("line"); }
void _tw_kidou() { device().openApp("twitter"); }
void _fb_kidou() { device().openApp("fb"); }
void _insta_kidou() { device().openApp("instagram"); }

void setShare(rt::TextField& field, const std::string& line) {
  field.setText(Main::appName + "\n" + line + "\n" + SysUtil::storeRedirectUrl());
}

void copyShare(const rt::TextField& field) { device().setClipboard(field.text()); }

}  // namespace tovra::MyUtil
