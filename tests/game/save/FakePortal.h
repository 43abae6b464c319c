// The portal's side of the save transfer, which keeps one save.
#pragma once

#include <mutex>

#include "runtime/net/Http.h"
#include "runtime/net/Url.h"

namespace tovra::test {

class FakePortal {
 public:
  static constexpr char kKey[] = "AB12cd34";
  static constexpr char kCode[] = "5678";

  static std::string pageOf(const rt::HttpRequest& request) {
    // Without a query find gives npos and the whole string stays, so save_get.php and
    // save_get.php?xram=1 name the same page.
    const std::string path = request.url.substr(0, request.url.find('?'));
    return path.substr(path.rfind('/') + 1);
  }

  rt::HttpResponse answer(const rt::HttpRequest& request) {
    const std::lock_guard lock(mutex_);
    const auto form = rt::UrlVariables::parse(request.body).value_or(rt::UrlVariables{});
    const std::string page = pageOf(request);
    // The failing page is ruled out before accepts runs, so a request refused this way leaves the
    // kept save as it was.
    const bool ok = form.get("app_id") == "206" && page != failingPage && accepts(page, form);
    rt::UrlVariables reply = {{"res_stat", ok ? "ok" : "ng"}, {"savekey", kKey}, {"rand_id", kCode}};
    if (page == "save_get.php") reply.set("jsonStr", kept);
    return {200, reply.encode() + "\r\n"};
  }

  std::string kept;  ///< in Base64
  std::string failingPage;

 private:
  bool accepts(const std::string& page, const rt::UrlVariables& form) {
    // The first request has no key yet, so it needs just a user id of 16 characters; the other
    // pages must name both key and code.
    if (page == "get_savekey.php") return form.get("qv_user_id").size() == 16;
    if (form.get("savekey") != kKey || form.get("rand_id") != kCode) return false;
    if (page == "save_json.php") kept = form.get("jsonStr");
    if (page == "save_can.php" || page == "save_comp.php") kept.clear();
    // The check passes if the receiver sends back exactly what is kept.
    return page != "save_check.php" || form.get("jsonStr") == kept;
  }

  std::mutex mutex_;
};

}  // namespace tovra::test
