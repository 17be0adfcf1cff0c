// ISO 20022 account statements, reports and notifications in XML
// (camt.053, camt.052, camt.054), read with expat. The reader loads
// nothing from outside the file: a document type declaration (where
// entities would be declared) is refused, and depth, text and file size are
// bounded.
#pragma once

#include <string_view>

#include "bankimport/statement.h"

namespace bankimport {

// True when the text looks like such a document: XML whose root element
// "Document" is in a camt.052, .053 or .054 name space.
bool looksLikeCamt(std::string_view content);

// The statements of the document. Every entry (Ntry) becomes one
// StatementEntry; a batch entry whose transactions (NtryDtls/TxDtls) carry
// amounts that add up to it becomes one StatementEntry per transaction.
ReadResult readCamt(std::string_view content);

}  // namespace bankimport
