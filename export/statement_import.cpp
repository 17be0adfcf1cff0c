/*
 * Runs one import in stages: the optional CSV rules are parsed, the statement files are read one
 * after another into a shared ImportSources, and a single importStatements call then handles them
 * together. The first failure writes one message and returns 1 before anything reaches the output
 * stream. Summaries and booking lines are written in UTF-8, while messages are converted to code
 * page 437 for the terminal.
 */
#include "export/statement_import.h"

#include <cstdio>

#include "bankimport/account_import.h"
#include "bankimport/bank_values.h"
#include "bankimport/csv_layout.h"
#include "bankimport/statement_file.h"
#include "export/export_text.h"
#include "platform/cp437.h"
#include "records/amount_text.h"
#include "text/booking_type_words.h"

namespace exporter {

namespace {

void writeMessage(platform::Terminal& messages, std::string_view utf8) { messages.writeLine(cp437::fromUtf8(utf8)); }

std::string errorText(const std::string& name, const bankimport::ReadError& e) {
  std::string text = "FEHLER: " + name;
  if (e.line > 0) text += ", Zeile " + std::to_string(e.line);
  if (!e.element.empty()) text += ", Element <" + e.element + ">";
  return text + ": " + e.text + "..";
}

// Column widths are measured on the code page 437 form, where a character is one byte. "Gebühr"
// has 7 bytes in UTF-8 but 6 columns, so it gets 24 spaces to reach 30; counting UTF-8 bytes would
// shift the columns after it.
std::string bookingLine(const account::Booking& b) {
  std::string text = exportText(b.text);
  const std::size_t shown = cp437::fromUtf8(text).size();
  // The test keeps the unsigned subtraction from wrapping: a text of 35 columns gets no padding
  // and is not cut, it pushes the rest of its line right.
  text.append(shown < 30 ? 30 - shown : 0, ' ');
  std::string kind = exportText(fields::typeNameOfCode(b.typeCode()));
  const std::size_t kindShown = cp437::fromUtf8(kind).size();
  kind.append(kindShown < 12 ? 12 - kindShown : 0, ' ');
  return "  " + b.date + "  " + text + "  " + kind + " " + b.sign + records::amountText(b.amount, 10);
}

void writeSummary(std::ostream& out, const std::string& name, bankimport::StatementFormat format,
                  const bankimport::SourceCounts& c, bool dryRun) {
  out << name << " (" << bankimport::formatName(format) << "): " << c.read << " gelesen, " << c.imported
      << (dryRun ? " neu" : " importiert") << ", " << c.present << " schon vorhanden, " << c.refused
      << " abgelehnt (nicht gebucht)\n";
  for (const bankimport::BalanceCheck& check : c.checks) {
    out << "  Schlusssaldo der Bank am " << check.date << ": " << bankimport::amountText(check.bankCents);
    if (check.bankCents == check.accountCents) {
      out << " - stimmt mit dem Kontostand überein\n";
    } else {
      // The difference is account minus bank: 9000 cents in the account against 10000 at the bank
      // gives -1000, so a negative value means the account holds less.
      out << " - der Kontostand " << bankimport::amountText(check.accountCents) << " weicht um "
          << bankimport::amountText(check.accountCents - check.bankCents) << " ab\n";
    }
  }
}

}  // namespace

int runImport(const ImportRequest& request, const std::string& dataPath, std::ostream& out,
              platform::Terminal& messages) {
  std::optional<bankimport::CsvLayout> rules;
  if (request.rules) {
    const bankimport::FileBytes file = bankimport::readBankFile(*request.rules);
    bankimport::ReadError error;
    if (file.error) {
      error = *file.error;
    } else {
      rules = bankimport::parseCsvRules(file.bytes, error);
    }
    // A rules file that could not be read and one that could not be parsed both arrive here with
    // rules still empty.
    if (!rules) {
      writeMessage(messages, errorText(*request.rules, error));
      return 1;
    }
  }
  bankimport::ImportSources sources(dataPath, request.number);
  std::vector<bankimport::StatementFormat> formats;
  for (const std::string& name : request.files) {
    sources.startSource(name);
    const bankimport::FileRead read = bankimport::readStatementFile(name, rules ? &*rules : nullptr, sources);
    if (read.error) {
      writeMessage(messages, errorText(name, *read.error));
      return 1;
    }
    formats.push_back(read.format);
    // Checked after each file, so a mismatch stops the run before the next file is read and before
    // importStatements is called.
    if (const auto mismatch = sources.mismatch()) {
      writeMessage(messages, *mismatch);
      return 1;
    }
  }
  const bankimport::ImportOutcome outcome =
      bankimport::importStatements(dataPath, request.number, sources, request.dryRun);
  if (outcome.error) {
    writeMessage(messages, *outcome.error);
    return 1;
  }
  // The three lists are matched by position: the reading loop starts one source and stores one
  // format per file, in the order of request.files.
  for (std::size_t i = 0; i < request.files.size(); ++i) {
    writeSummary(out, request.files[i], formats[i], outcome.sources[i], request.dryRun);
  }
  const std::string number = exportText(request.number);
  if (request.dryRun) {
    if (!outcome.added.empty()) out << "Diese Buchungen kämen in das Konto " << number << ":\n";
    for (const account::Booking& b : outcome.added) out << bookingLine(b) << '\n';
    out << "Probelauf: nichts geschrieben.\n";
  } else {
    out << "OK: " << outcome.added.size() << " Buchungen in das Konto " << number << " importiert..\n";
  }
  return 0;
}

}  // namespace exporter
