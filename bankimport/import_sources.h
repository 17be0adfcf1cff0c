// The statement files of one import, gathered while they are read: the key
// of every entry, the booking each new one becomes, the counts and closing
// balances of each file, and whether the statements may go into the
// account at all.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/booking.h"
#include "bankimport/statement.h"

namespace bankimport {

// The currency of every account.
inline constexpr std::string_view kAccountCurrency = "EUR";

// The key under which an entry is remembered: the hash of its date, amount
// and sign with the bank's reference where there is one, else with the
// counterparty and the purpose; and the how-manieth equal entry of its
// statement it is, so that two equal entries of one statement both count.
struct EntryKey {
  std::uint64_t identity = 0;
  std::uint32_t occurrence = 0;

  bool operator==(const EntryKey&) const = default;
  // As the import memory holds it: the hash in 16 hex digits, "#", the
  // occurrence; a fixed length whatever the texts hold.
  std::string text() const;
};

// The key a line of the import memory names; nothing when it names none
// this import makes.
std::optional<EntryKey> entryKeyOf(std::string_view text);

struct EntryKeyHash {
  std::size_t operator()(const EntryKey& key) const { return key.identity ^ (key.identity >> 32) ^ key.occurrence; }
};

class ImportSources final : public StatementSink {
 public:
  // dataPath and number (code page 437): the account the import goes into,
  // whose master data names its bank account.
  ImportSources(std::string_view dataPath, std::string_view number);

  // The file read next, by the name the user gave it (UTF-8, for messages).
  void startSource(std::string name);
  void entry(const StatementEntry& entry) override;
  void statementEnd(const Statement& statement) override;

  // Why the statements of the file read last cannot go into the account
  // (UTF-8), or nothing: an entry in another currency, or a statement of
  // another account (the statement's IBAN or bank code and account number
  // against the account's master data, where both are known).
  std::optional<std::string> mismatch() const;

  struct Source {
    std::string name;
    int read = 0;                         // entries in the file
    int refused = 0;                      // not booked by the bank yet
    int repeated = 0;                     // booked entries whose key came earlier in this import
    std::vector<StatedBalance> closings;  // the dated closing balances
  };
  const std::vector<Source>& sources() const { return sources_; }

  // A booked entry whose key comes first in this import.
  struct First {
    std::uint64_t identity = 0;
    std::uint32_t occurrence = 0;
    std::uint32_t source = 0;
    EntryKey key() const { return {identity, occurrence}; }
  };
  // All of them in the order read (in blocks, so that growing copies none).
  const std::deque<First>& firsts() const { return firsts_; }
  // The bookings of the first of them and the lines they come from; of
  // more than an account can hold at all only the keys are kept, as such
  // an import cannot be done.
  struct Mapped {
    account::Booking booking;
    long line = 0;
  };
  const std::vector<Mapped>& mapped() const { return mapped_; }

  // Where a line of a file is, for messages: "name, Zeile n".
  std::string place(std::size_t source, long line) const;

 private:
  std::optional<std::string> accountMismatch(const Statement& statement);

  // How often an entry's identity came in the statement being read, and
  // at most in one statement so far.
  struct Seen {
    std::uint32_t statement = 0;  // 1 for the first; 0 for none
    std::uint32_t count = 0;
    std::uint32_t most = 0;
  };
  // The identities seen, by open addressing in one block, which grows
  // before it is three quarters full.
  class SeenTable {
   public:
    Seen& operator[](std::uint64_t identity);

   private:
    struct Slot {
      std::uint64_t identity = 0;
      Seen seen;  // seen.statement 0: a free slot
    };
    Slot& slotOf(std::uint64_t identity);
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
  };

  std::string dataPath_, number_;
  bool masterLooked_ = false, masterFound_ = false;
  std::string bankCode_;  // of the account's master data
  std::vector<Source> sources_;
  SeenTable seen_;
  std::uint32_t statements_ = 0;
  std::deque<First> firsts_;
  std::vector<Mapped> mapped_;
  std::optional<std::string> currencyMismatch_, entryMismatch_, accountMismatch_;
};

}  // namespace bankimport
