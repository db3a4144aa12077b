/*
 * Finds the user's base folders from the environment, falling back to a fixed place under the home
 * folder.
 */
#include "platform/storage/XdgFolders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace pf {
namespace {

std::string HomeFolder() {
    // Requiring a leading '/' turns away empty and relative values; the user database is asked
    // next, then /tmp is taken.
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
        return pw->pw_dir;
    return "/tmp";
}

std::string FromEnv(const char* variable, const char* fallbackUnderHome) {
    if (const char* v = std::getenv(variable); v && v[0] == '/') return v;
    return HomeFolder() + fallbackUnderHome;
}

}  // namespace

std::string XdgDataHome() { return FromEnv("XDG_DATA_HOME", "/.local/share"); }
std::string XdgConfigHome() { return FromEnv("XDG_CONFIG_HOME", "/.config"); }

}  // namespace pf
