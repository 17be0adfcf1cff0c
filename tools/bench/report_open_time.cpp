// Report benchmark (run by hand, not a test): the statement and the balance
// graph opened on an account of 5000 bookings, on the scripted machine, from
// the call to the first wait for input; and the steps that walk the whole
// account again (Home and End). Prints the best and the median of 20 runs
// in milliseconds.
//
//   report_open_time [ICON_FILE]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "account/ui/session.h"
#include "platform/machine.h"
#include "platform/scripted/scripted_backend.h"
#include "records/real48.h"
#include "reports/ui/balance_graph.h"
#include "reports/ui/statement.h"
#include "settings/settings.h"
#include "shell/controls.h"
#include "shell/session_settings.h"
#include "toolkit/icons.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Bench {
  platform::scripted::ScriptedBackend backend;
  platform::Machine machine{backend, "/tmp/"};
  toolkit::Ui ui{machine};
  account::Account account;
  settings::Settings settings;
  account::Session session{ui, account, settings::sessionSettingsOf(settings)};

  Bench() {
    shell::useTalobuchTables(ui);
    for (int i = 0; i < account::Account::kMaxBookings; ++i) {
      char date[36];  // ten characters, but room for any three ints
      std::snprintf(date, sizeof date, "%02d.%02d.%04d", i % 28 + 1, i / 28 % 12 + 1, 1990 + i / 336);
      const bool credit = i % 3 == 0;
      if (!account.appendBooking({date, "BUCHUNG " + std::to_string(i), records::roundToReal48(1 + i % 97 * 1.25),
                                  credit ? "+" : "-", "1"}))
        std::fprintf(stderr, "booking %d not added\n", i);
    }
  }

  // The time from the call of open to the first wait for input, and from
  // there to the wait after the key.
  std::pair<double, double> time(const std::function<void()>& open, const char* key) {
    Clock::time_point start = Clock::now();
    double opening = 0, step = 0;
    auto& script = backend.script();
    script.check([&](platform::Machine&) {
      opening = ms(Clock::now() - start);
      start = Clock::now();
    });
    script.key(key);
    script.check([&](platform::Machine&) { step = ms(Clock::now() - start); });
    script.key("Esc");
    open();
    return {opening, step};
  }
};

void report(const char* what, std::vector<double> v) {
  std::sort(v.begin(), v.end());
  std::printf("%-32s best %7.3f ms   median %7.3f ms\n", what, v.front(), v[v.size() / 2]);
}

}  // namespace

int main(int argc, char** argv) {
  Bench b;
  if (argc > 1 && !toolkit::loadIcons(b.ui, argv[1])) std::fprintf(stderr, "no icons from %s\n", argv[1]);
  std::printf("account of %d bookings\n", b.account.count());
  std::vector<double> statement, statementHome, graph, graphHome;
  for (int run = 0; run < 20; ++run) {
    auto [open, home] = b.time([&] { reports::statementWindow(b.session, [](int, int) {}); }, "Home");
    statement.push_back(open);
    statementHome.push_back(home);
    std::tie(open, home) = b.time([&] { reports::balanceGraph(b.session); }, "Home");
    graph.push_back(open);
    graphHome.push_back(home);
  }
  report("statement: open (last page)", statement);
  report("statement: Home", statementHome);
  report("graph: open (last window)", graph);
  report("graph: Home", graphHome);
  return 0;
}
