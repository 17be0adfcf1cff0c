// ISO 20022 account statements, reports and notifications in XML
// (camt.053, camt.052, camt.054), read with expat. The reader loads
// nothing from outside the file: a document type declaration (where
// entities would be declared) is refused, and depth, text and file size are
// bounded.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "bankimport/statement.h"

namespace bankimport {

// True when the text looks like such a document: XML whose root element
// "Document" is in a camt.052, .053 or .054 name space.
bool looksLikeCamt(std::string_view content);

// A document read piece after piece (a file block by block), its
// statements told to the sink as they are read. Every entry (Ntry) becomes
// one StatementEntry; a batch entry whose transactions (NtryDtls/TxDtls)
// carry amounts that add up to it becomes one StatementEntry per
// transaction.
class CamtInput {
 public:
  explicit CamtInput(StatementSink& sink);
  CamtInput(const CamtInput&) = delete;
  CamtInput& operator=(const CamtInput&) = delete;
  ~CamtInput();

  // The next piece of the document, last for the final one (it may be
  // empty); false once the document is refused.
  bool read(std::string_view piece, bool last);
  // Why the document is refused; nothing while it is not.
  const std::optional<ReadError>& error() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// The statements of the whole document told to the sink; why it is
// refused, or nothing.
std::optional<ReadError> readCamt(std::string_view content, StatementSink& sink);

// The statements of the whole document.
ReadResult readCamt(std::string_view content);

}  // namespace bankimport
