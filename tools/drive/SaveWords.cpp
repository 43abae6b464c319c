// The words that look at the save, which read the database file and so see only what has been written, and
// one that receives a save from the portal.
#include "drive/Words.h"
#include "game/save/DataIkouPop.h"
#include "game/save/MySqlLite.h"
#include "game/save/OneSQL.h"
#include "game/save/SaveCodec.h"

namespace tovra::drive {
namespace {

SaveValue storedUnder(const std::string& key) {
  MySqlLite* store = MySqlLite::getInstance();
  if (!store) throw Failure("no save is open");
  try {
    rt::Database file(store->oneSQL().dbFile, rt::Database::Mode::ReadOnly);
    const auto rows = file.execute("SELECT * FROM " + store->oneSQL().saveTable + " WHERE key = ?", {key});
    return rows.empty() ? SaveValue() : SaveCodec::decode({rows[0].text("type"), rows[0].text("value")});
  } catch (const rt::SqlError& error) {
    throw Failure(std::string("the save cannot be read: ") + error.what());
  }
}

std::string describe(const SaveValue& value) {
  if (!value.isList()) return value.isSet() ? value.toText() : "none";
  std::string items;
  for (const SaveValue& item : value.items()) items += "," + describe(item);
  return "[" + items.erase(0, 1) + "]";
}

/// A key, and an index in brackets for each level to go into: "hintStats[3][1]".
std::string lookUp(const std::string& path) {
  SaveValue value = storedUnder(path.substr(0, path.find('[')));
  for (auto open = path.find('['); open != std::string::npos; open = path.find('[', open + 1)) {
    value = SaveValue(value.at(countFrom(path.substr(open + 1, path.find(']', open) - open - 1))));
  }
  return describe(value);
}

void saved(Driver& driver, const Arguments& arguments) { driver.print(lookUp(arguments[0])); }

void expectSaved(Driver&, const Arguments& arguments) {
  const std::string found = lookUp(arguments[0]);
  if (found != arguments[1]) throw Failure(arguments[0] + " is " + found);
}

/// Nothing in the game opens the receive panel, so this does, and then receives there as a player would.
void receive(Driver& driver, const Arguments& arguments) {
  DataIkouPop::show();
  if (!Target("top_in/torikomuBtn").shown())
    throw Failure("a save is being moved, so nothing can be received");
  for (const Arguments& step : std::initializer_list<Arguments>{{"tap", "torikomuBtn"},
                                                                {"tap", "input_mc/savekey_txt"},
                                                                {"type", arguments[0]},
                                                                {"tap", "input_mc/rand_id_txt"},
                                                                {"type", arguments[1]},
                                                                {"tap", "jusinBtn"}}) {
    driver.run(step);
  }
  driver.waitFor("an answer", [] { return !Target("tushinchu").shown(); });
  driver.print(Target("jusin2_in").shown() ? "received" : "refused");
}

const Word kWords[] = {
    {"saved", "KEY", saved},
    {"expect-saved", "KEY VALUE", expectSaved},
    {"receive", "KEY CODE", receive},
};

}  // namespace
}  // namespace tovra::drive
