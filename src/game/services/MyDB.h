// Tells the portal that the app was installed and then, at the first launch of each day, that it is in use.
#pragma once

#include "runtime/core/Scheduler.h"
#include "runtime/net/Http.h"

namespace tovra {

class MySqlLite;

class MyDB {
 public:
  /// Sends the ping that is due, if any. One that fails is not repeated before the next launch.
  void _install(MySqlLite& so);

 private:
  rt::HttpLoader myLoader_;
  rt::Timer timer_;
};

}  // namespace tovra
