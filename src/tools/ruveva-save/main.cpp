// ruveva-save: reads and writes the game's save files for players and modders.
//   ruveva-save dump FILE       prints a story or score save as its text dump
//   ruveva-save make DUMP OUT   writes the save file a text dump describes
// A file that cannot be used gives one line on stderr and exit status 1; usage errors give 2.
// Only regular files are read (a named pipe or device is refused at once), and both commands
// keep to the save sizes the game reads.
#include <cstdio>
#include <string>
#include <vector>

#include "persistence/format/SaveFileText.h"
#include "platform/storage/AtomicWrite.h"
#include "platform/storage/FileSystem.h"

namespace {

// A dump spells a string's bytes with escapes of up to six characters each.
constexpr std::size_t kMaxDumpBytes = 8 * rv::SaveFileText::kMaxFileBytes;

int Usage(std::FILE* to) {
    std::fputs("usage: ruveva-save dump FILE\n"
               "       ruveva-save make DUMP OUT\n"
               "dump prints a story save (gamesave.dat) or score save (gamesave_ext.dat) as text;\n"
               "make writes the save file that such a text describes.\n",
               to);
    return to == stdout ? 0 : 2;
}

int Refuse(const std::string& file, const std::string& why) {
    std::fprintf(stderr, "ruveva-save: %s: %s\n", file.c_str(), why.c_str());
    return 1;
}

bool ReadInput(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes,
               std::string& error) {
    pf::IoStatus st = pf::FileSystem::Native().ReadFile(path, maxBytes, bytes);
    if (!st) error = st.error;
    return st.ok;
}

int Dump(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::string text, error;
    if (!ReadInput(path, rv::SaveFileText::kMaxFileBytes, bytes, error)) return Refuse(path, error);
    if (!rv::SaveFileText::Dump(bytes, text, error)) return Refuse(path, error);
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        return Refuse("stdout", "write failed");
    return 0;
}

int Make(const std::string& dumpPath, const std::string& outPath) {
    std::vector<std::uint8_t> bytes, file;
    std::string error;
    if (!ReadInput(dumpPath, kMaxDumpBytes, bytes, error)) return Refuse(dumpPath, error);
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!rv::SaveFileText::Make(text, file, error)) return Refuse(dumpPath, error);
    if (pf::IoStatus st = pf::WriteFileAtomically(pf::FileSystem::Native(), outPath, file); !st)
        return Refuse(outPath, st.error);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) return Usage(stdout);
    if (args.size() == 2 && args[0] == "dump") return Dump(args[1]);
    if (args.size() == 3 && args[0] == "make") return Make(args[1], args[2]);
    return Usage(stderr);
}
