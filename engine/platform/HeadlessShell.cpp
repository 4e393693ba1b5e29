/*
 * Writes each request to the log as an info line; no browser or share request is started.
 */
#include "engine/platform/HeadlessShell.h"

#include "engine/core/Log.h"

namespace engine {

void HeadlessShell::openBrowser(const std::string& url) {
    log_.info("Open address: " + url);
}

void HeadlessShell::share(const std::string& subject, const std::string& text) {
    log_.info("Share: " + subject + ": " + text);
}

}  // namespace engine
