// The hosts a build makes: desktop_hosts.cpp for the desktop build,
// browser_host.cpp for the web build.
#pragma once

#include "launcher/launcher.h"

namespace launcher {

// The host the program's screen is shown on by default.
Host defaultHost(const platform::ScreenProgram& program);

}  // namespace launcher
