// tovra-master FILE: makes the master database. The save store insists on opening it and reads nothing
// from it, so it holds a header and no table.
#include <iostream>

#include "runtime/storage/Database.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tovra-master FILE\n";
    return 2;
  }
  try {
    rt::Database(argv[1], rt::Database::Mode::Create).execute("PRAGMA user_version = 1");
  } catch (const rt::SqlError& error) {
    std::cerr << argv[1] << ": " << error.what() << "\n";
    return 1;
  }
}
