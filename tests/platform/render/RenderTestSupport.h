/*
 * Gives a test a randomly named folder under the system's temporary directory, lets it write files
 * there by relative path, and deletes the tree when the object goes.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace pf::test {

// A fresh assets folder for one test, removed afterwards.
class ScratchAssets {
public:
    ScratchAssets() {
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() / ("pf-render-" + std::to_string(rd()));
        std::filesystem::create_directories(root_ / "scenes");
    }
    ~ScratchAssets() {
        // The error_code overload reports a failed removal without throwing, since an exception
        // leaving a destructor ends the program.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    const std::filesystem::path& root() const { return root_; }
    void Write(const std::string& relative, const std::string& text) const {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

private:
    std::filesystem::path root_;
};

}  // namespace pf::test
