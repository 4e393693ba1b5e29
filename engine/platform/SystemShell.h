#pragma once
// What the platform hands to the operating system: opening a checked address and sharing text.
// Headless they are log lines; the window replaces this with the browser and the clipboard.

#include <string>

namespace engine {

class SystemShell {
public:
    virtual ~SystemShell() = default;
    // Called only with an address the platform has checked against the app's own list.
    virtual void openBrowser(const std::string& url) = 0;
    virtual void share(const std::string& subject, const std::string& text) = 0;
};

}  // namespace engine
