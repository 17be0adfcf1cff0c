// The web build's one host: the canvas of the browser tab.
#include "launcher/hosts.h"
#include "platform/browser/browser_backend.h"

namespace launcher {

Host defaultHost(const platform::ScreenProgram&) { return Host::Browser; }

std::unique_ptr<platform::Backend> makeBackend(Host, const platform::ScreenProgram&) {
  return std::make_unique<platform::browser::BrowserBackend>();
}

}  // namespace launcher
