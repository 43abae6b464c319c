/*
 * Sends this device's save to the portal, withdraws it, or fetches another and installs it. Each
 * step starts the next from its reply, and a failure on the way ends in the caller's callback.
 * Sending gets a ticket, stores it in the save and uploads the backup copy. Receiving reads the
 * save in a temporary file, rewrites it there, lets the portal check it, and replaces the player's
 * own database only then.
 */
#include "game/save/SaveTransfer.h"

#include <algorithm>

#include "game/save/OneSQL.h"
#include "game/save/ReceivedSave.h"
#include "game/shell/Main.h"
#include "game/toolkit/MyUtil.h"
#include "runtime/App.h"
#include "runtime/core/Numbers.h"
#include "runtime/device/HostSettings.h"
#include "runtime/storage/Base64.h"
#include "runtime/storage/Files.h"

namespace tovra {
namespace {

using Reply = const rt::UrlVariables&;
using Ticket = SaveTransfer::Ticket;

// Sending calls the issue page and then the upload page. Receiving calls fetch, check and
// complete, in that order.
constexpr char kIssuePage[] = "ikou_ver2/get_savekey.php?";
constexpr char kUploadPage[] = "ikou_ver2/save_json.php?";
constexpr char kCancelPage[] = "ikou_ver2/save_can.php?";
constexpr char kFetchPage[] = "ikou_ver2/save_get.php";
constexpr char kCheckPage[] = "ikou_ver2/save_check.php?";
constexpr char kCompletePage[] = "ikou_ver2/save_comp.php?";

/// The fetch's reply holds a save in Base64, which a form may spell with three characters to a letter.
constexpr std::size_t kLongestReply = 3 * ((received::kLargestSave + 2) / 3 * 4) + (4 << 10);

/// Not a page that is missing, nor a host that is no portal.
bool answeredAsPortal(Reply reply) {
  return rt::toInt(reply.get("as_stat")) == static_cast<int>(MyHTTP::Status::Complete) &&
         reply.has("res_stat");
}

// The portal can answer and still refuse, which cancel reports apart from no proper answer.
bool succeeded(Reply reply) { return answeredAsPortal(reply) && reply.get("res_stat") == "ok"; }

Ticket ticketOf(Reply reply) { return {reply.get("savekey"), reply.get("rand_id")}; }

/// A sender's upload holds the key under which it was sent.
bool isSentUnder(const rt::SqlRows& rows, const std::string& savekey) {
  // An empty key is refused outright, because send stores an empty ticket before it asks for a new
  // one, and such a row would match it.
  return !savekey.empty() && std::ranges::any_of(rows, [&](const rt::SqlRow& row) {
    return row.text("key") == "savekey" && row.text("value") == savekey;
  });
}

rt::UrlVariables form(const Ticket& ticket) {
  return {{"savekey", ticket.savekey}, {"rand_id", ticket.rand_id}, {"app_id", std::to_string(Main::appID)}};
}

rt::UrlVariables form(const Ticket& ticket, const std::string& database) {
  rt::UrlVariables pairs = form(ticket);
  pairs.set("jsonStr", rt::base64::encode(database));
  return pairs;
}

std::string newUserId() {
  // There are 52 letters, so the index is drawn from 0 to 51.
  constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  constexpr std::size_t length = 16;
  std::string id;
  while (id.size() < length) id += letters[MyUtil::xGetRandom(0, letters.size() - 1)];
  return id;
}

}  // namespace

SaveTransfer::SaveTransfer(MySqlLite& store)
    : store_(store), files_(store.oneSQL()), myHTTP_(rt::app().hosts().portal, kLongestReply) {}

// Flushes at once, since upload goes on to copy and read the database file, which must already
// hold this key.
void SaveTransfer::storeTicket(const Ticket& ticket) {
  store_.data["savekey"] = ticket.savekey;
  store_.data["rand_id"] = ticket.rand_id;
  store_.flush();
}

// The user id is made once and then kept in the save. The old ticket is blanked before the
// request, so that a failed send does not leave the key of an earlier one in place.
void SaveTransfer::send(MySqlLite::SendCallback done) {
  if (refuses()) return done(false, "", "");
  SaveValue& userId = store_.data["qv_user_id"];
  if (userId.toText().empty()) userId = newUserId();
  storeTicket({});

  const rt::UrlVariables pairs = {{"app_id", std::to_string(Main::appID)}, {"qv_user_id", userId.toText()}};
  myHTTP_._request(kIssuePage, pairs, [this, done](Reply reply) {
    if (!succeeded(reply)) return done(false, "", "");
    upload(ticketOf(reply), done);
  });
}

void SaveTransfer::upload(const Ticket& ticket, const MySqlLite::SendCallback& done) {
  // The file carries its own key, by which the receiver knows it for the right one.
  storeTicket(ticket);
  // The backup is brought up to date and read in place of the live file, so without a fresh backup
  // nothing is sent.
  const auto database = files_.refreshBackup() ? rt::files::read(files_.dbFileBackup) : std::nullopt;
  if (!database) return done(false, "", "");

  myHTTP_._request(kUploadPage, form(ticket, *database), [done](Reply reply) {
    // On failure the caller gets an empty ticket, as on the other paths that fail.
    const Ticket kept = succeeded(reply) ? ticketOf(reply) : Ticket{};
    done(succeeded(reply), kept.savekey, kept.rand_id);
  });
}

void SaveTransfer::cancel(const Ticket& ticket, MySqlLite::WithdrawCallback done) {
  using enum MySqlLite::Withdrawal;
  if (refuses()) return done(Refused);
  myHTTP_._request(kCancelPage, form(ticket), [done](Reply reply) {
    // Three outcomes: "ok" is Done, another answer from the portal is Refused, and anything else
    // is Unanswered, where the save may or may not have been withdrawn.
    done(succeeded(reply) ? Done : answeredAsPortal(reply) ? Refused : Unanswered);
  });
}

void SaveTransfer::receive(const Ticket& ticket, MySqlLite::ResultCallback done) {
  // A refusal skips finish, because a transfer that is still running may need the temporary file
  // that finish deletes.
  if (refuses()) return done(false);
  const auto finish = [this, done](bool ok) {
    files_.tmoFileDelete();
    done(ok);
  };
  myHTTP_._request(kFetchPage, form(ticket), [this, finish](Reply reply) {
    if (!succeeded(reply)) return finish(false);
    // From here on the ticket is the one in the portal's reply, not the one passed to receive.
    check(ticketOf(reply), reply.get("jsonStr"), finish);
  });
}

void SaveTransfer::check(const Ticket& ticket, const std::string& base64,
                         const MySqlLite::ResultCallback& done) {
  const auto received = rt::base64::decode(base64);
  // Besides giving the rows, rowsOf leaves the received bytes in dbFileTmp, where the next steps
  // expect them.
  const auto rows = received ? received::rowsOf(*received, files_.dbFileTmp, files_.saveTable) : std::nullopt;
  if (!rows || !isSentUnder(*rows, ticket.savekey)) return done(false);
  // Must be read before rewrite replaces the file: the portal is to check the bytes as they came,
  // not the database made from them.
  const auto written = rt::files::read(files_.dbFileTmp);
  // What the game installs is its own database, with only the rows of the one that came.
  if (!written || !received::rewrite(files_.dbFileTmp, files_.createSaveTable, files_.saveTable, *rows)) {
    return done(false);
  }

  myHTTP_._request(kCheckPage, form(ticket, *written), [this, ticket, done](Reply reply) {
    // The order matters: install runs only after the portal has confirmed the save.
    if (!succeeded(reply) || !install()) return done(false);
    // The save is already in place, so the reply is ignored and success is reported without
    // waiting for it.
    myHTTP_._request(kCompletePage, form(ticket), [](Reply) {});
    done(true);
  });
}

bool SaveTransfer::install() {
  // Play went on while the portal checked, and the backup is to be the last state of this device's save.
  store_.flush();
  // Without a fresh backup the player's save is not replaced.
  if (!files_.refreshBackup()) return false;
  if (!files_.replaceDatabase(files_.dbFileTmp)) {
    // Opens the database again after a failed replacement, so that play and saving can go on.
    files_._open();
    return false;
  }
  // From now on refuses() turns down every further transfer.
  store_.torikomiSaikidou = true;
  return true;
}

}  // namespace tovra
