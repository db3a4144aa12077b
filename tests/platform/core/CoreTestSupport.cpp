/*
 * Gives each instance its own folder under the system's temporary directory and deletes it
 * afterwards.
 */
#include "CoreTestSupport.h"

#include <atomic>
#include <unistd.h>

namespace pf::test {

TempAssets::TempAssets() {
    // The process id separates test programs running at once, the counter the instances within
    // one.
    static std::atomic<int> counter{0};
    root_ = std::filesystem::temp_directory_path() /
            ("ruveva-core-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(root_ / "scenes");
    std::filesystem::create_directories(root_ / "templates");
}

TempAssets::~TempAssets() {
    std::error_code ec;
    // With an error code a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(root_, ec);
}

void TempAssets::Write(const std::string& relative, const std::string& text) const {
    std::ofstream out(root_ / relative);
    out << text;
}

}  // namespace pf::test
