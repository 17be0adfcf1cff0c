/*
 * Gathers the calls of a sink into a ReadResult, and turns a ReadResult back into such calls, the
 * entries of each statement before its end.
 */
#include "bankimport/statement.h"

namespace bankimport {

void StatementCollector::statementEnd(const Statement& statement) {
  statements_.push_back(statement);
  statements_.back().entries = std::move(entries_);
  // A moved-from vector has no promised content, so it is emptied for the next statement.
  entries_.clear();
}

ReadResult StatementCollector::result(std::optional<ReadError> error) {
  if (error) return {{}, std::move(error)};
  return {std::move(statements_), std::nullopt};
}

void replay(const ReadResult& result, StatementSink& sink) {
  for (const Statement& s : result.statements) {
    for (const StatementEntry& e : s.entries) sink.entry(e);
    sink.statementEnd(s);
  }
}

}  // namespace bankimport
