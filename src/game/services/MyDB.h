// The install and daily-activity ping. Nothing is sent yet.
#pragma once

namespace tovra {

class MySqlLite;

class MyDB {
 public:
  void _install(MySqlLite& /*so*/) {}
};

}  // namespace tovra
