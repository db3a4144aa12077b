/*
 * Keeps typed settings in a sorted map and moves them between that map and one text file. The
 * constructor reads the file once: Load checks the places, Parse cuts the text into lines and
 * ReadLine turns a line into a value. File lines and the setters both store through Put, which
 * applies a declared range first. Ranges live in a map of their own and outlast the values they
 * limit. Changes reach the disk only through Save, which writes lines that ReadLine can take back.
 */
#include "platform/storage/SettingsStore.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/log/Log.h"
#include "platform/storage/AtomicWrite.h"
#include "platform/storage/XdgFolders.h"

namespace pf {
namespace {

constexpr std::size_t kMaxFileBytes = 1u << 20;
constexpr std::size_t kMaxKeyLength = 128;
// The leading '#' matters: ReadLine passes over this line as a comment when the file is loaded
// again.
constexpr std::string_view kHeader = "# Ruveva settings";

// Not owned; null means that Current() uses its own fallback store.
SettingsStore* g_current = nullptr;

constexpr std::string_view kBlanks = " \t\v\f";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A damaged file could hold many thousands of bad lines: the first few are named, the rest
// counted.
constexpr int kMaxReportedLines = 8;

// Cuts the first word off `line` and returns it; both stay views into the caller's text.
// "int\tvolume 7" gives "int" and leaves "\tvolume 7". With nothing but blanks left, both become
// empty, so ReadLine can ask for more words than a line has.
std::string_view NextWord(std::string_view& line) {
    std::size_t start = line.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) {
        line = {};
        return {};
    }
    line.remove_prefix(start);
    std::size_t end = line.find_first_of(kBlanks);
    std::string_view word = line.substr(0, end);
    line.remove_prefix(end == std::string_view::npos ? line.size() : end);
    return word;
}

// Takes a word only if all of it is a number in range, and leaves `out` alone otherwise: "12x"
// stops at the x and is refused. 2147483648 fits a long long, so the range test is what refuses
// it.
bool ParseInt(std::string_view word, int& out) {
    std::string s(word);
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an older error would
    // otherwise refuse a good number.
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

// Finite floats only: "nan", "inf" and numbers beyond the float range are refused.
bool ParseFloat(std::string_view word, float& out) {
    std::string s(word);
    char* end = nullptr;
    // A number too large for a float, such as 1e39, comes back as infinity and fails the isfinite
    // test below.
    float v = std::strtof(s.c_str(), &end);
    if (s.empty() || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Makes file text fit for a log line: at most 40 bytes are kept, with "..." after a longer text,
// and control characters become '?' so that they cannot break up the line.
std::string Shown(std::string_view text) {
    constexpr std::size_t kMaxShown = 40;
    std::string out(text.substr(0, kMaxShown));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    if (text.size() > kMaxShown) out += "...";
    return out;
}

std::string NumberText(double v) {
    char number[64];
    std::snprintf(number, sizeof number, "%g", v);
    return number;
}

}  // namespace

// path_ is built from folder_, not from the parameter that was moved away; this works because
// folder_ is declared first and so is initialised first.
SettingsStore::SettingsStore(std::string folder, FileSystem& fs)
    : folder_(std::move(folder)), path_(folder_ + "/settings"), fs_(&fs) {
    Load();
}

std::string SettingsStore::DefaultFolder() { return XdgConfigHome() + "/ruveva"; }

SettingsStore& SettingsStore::Current() {
    if (g_current) return *g_current;
    // Built, and its file read, at the first call that finds no current store. It then lives on,
    // so going back to the default later gives the same store without reading the file again.
    static SettingsStore fallback(DefaultFolder());
    return fallback;
}

// The caller keeps `store` alive while it is current, and can hand the returned pointer back to
// restore the earlier choice.
SettingsStore* SettingsStore::SetCurrent(SettingsStore* store) {
    SettingsStore* previous = g_current;
    g_current = store;
    return previous;
}

bool SettingsStore::IsValidKey(std::string_view key) {
    if (key.empty() || key.size() > kMaxKeyLength) return false;
    for (char c : key) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '.' || c == '-';
        if (!ok) return false;
    }
    return true;
}

bool SettingsStore::CheckKey(std::string_view key) const {
    if (IsValidKey(key)) return true;
    Log::Error("Settings key '" + std::string(key) + "' is not a valid key; ignored");
    return false;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // The kinds are not converted: a key holding the float 3 gives defaultValue here.
    if (const int* v = std::get_if<int>(&it->second)) return *v;
    return defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const float* v = std::get_if<float>(&it->second)) return *v;
    return defaultValue;
}

void SettingsStore::SetInt(std::string_view key, int value) {
    if (CheckKey(key)) Put(key, Value(value));
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Error("Settings key '" + std::string(key) + "' cannot hold " + NumberText(value) + "; its value is kept");
        return;
    }
    if (CheckKey(key)) Put(key, Value(value));
}

// The single way into values_ for a new value. It replaces the old value together with its kind,
// so SetFloat on an int key turns it into a float key.
void SettingsStore::Put(std::string_view key, Value value) {
    std::string name(key);
    Clamp(name, value);
    values_.insert_or_assign(std::move(name), value);
}

void SettingsStore::DeclareRange(std::string_view key, double lowest, double highest) {
    if (!CheckKey(key)) return;
    if (!(lowest <= highest)) {  // also refuses NaN ends
        Log::Error("Settings key '" + std::string(key) + "' cannot have the range " + NumberText(lowest) +
                   " to " + NumberText(highest));
        return;
    }
    ranges_.insert_or_assign(std::string(key), Range{lowest, highest});
    // `it->second` is a reference into the map, so the held value is corrected in place.
    if (auto it = values_.find(key); it != values_.end()) Clamp(it->first, it->second);
}

void SettingsStore::Clamp(const std::string& key, Value& value) const {
    auto range = ranges_.find(key);
    if (range == ranges_.end()) return;
    const Range& r = range->second;
    // A double holds each int and float exactly, so one comparison serves both kinds. With a range
    // of 0 to 10, 15 becomes 10 and -2 becomes 0.
    const double held = std::visit([](auto v) { return static_cast<double>(v); }, value);
    if (held >= r.lowest && held <= r.highest) return;
    const double kept = held < r.lowest ? r.lowest : r.highest;
    if (std::holds_alternative<int>(value))
        value = static_cast<int>(std::clamp(kept, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
    else
        value = static_cast<float>(kept);
    Log::Info("Setting " + key + " " + NumberText(held) + " is outside " + NumberText(r.lowest) + " to " +
              NumberText(r.highest) + "; " + NumberText(kept) + " is used");
}

bool SettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// A range declared for the key stays and applies again when the key is next set. The file keeps
// its line until the next Save.
void SettingsStore::DeleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void SettingsStore::DeleteAll() { values_.clear(); }

// Runs from the constructor, before a range can be declared, so loaded values are first limited
// when DeclareRange is called for their key. On failure the map stays empty and the getters give
// their defaults.
void SettingsStore::Load() {
    values_.clear();
    if (!CheckPlaces()) return;
    std::vector<std::uint8_t> bytes;
    if (IoStatus st = fs_->ReadFile(path_, kMaxFileBytes, bytes); !st) {
        Log::Error("Settings file " + path_ + " cannot be read (" + st.error +
                   "); using the defaults until the next save replaces it");
        return;
    }
    Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// True when there is a settings file to read; a folder or file of the wrong kind is reported.
bool SettingsStore::CheckPlaces() {
    const PathKind folder = fs_->KindOf(folder_);
    // A missing folder is no error here: on a first run neither the folder nor the file exists,
    // and the store starts empty without a log line.
    if (folder != PathKind::Folder && folder != PathKind::Missing) {
        Log::Error("The settings folder " + folder_ +
                   " is not a folder; using the defaults, and settings cannot be saved there");
        return false;
    }
    const PathKind file = fs_->KindOf(path_);
    if (file == PathKind::File) return true;
    if (file != PathKind::Missing)
        Log::Error("Settings file " + path_ + " is not a regular file; using the defaults");
    return false;
}

// Each pass takes one line off the front of `text`, so the loop ends even when the last line has
// no line end. With 11 problem lines, 8 are logged one by one and a last line counts the other 3.
void SettingsStore::Parse(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    int lineNo = 0;
    int skipped = 0;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        ++lineNo;
        // '\r' is not among kBlanks, so without this a CR LF file would leave it stuck to each
        // number, and the number would be refused.
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::string problem = ReadLine(line);
        if (problem.empty()) continue;
        if (++skipped <= kMaxReportedLines)
            Log::Error("Settings file " + path_ + ", line " + std::to_string(lineNo) + ": " + problem);
    }
    if (skipped > kMaxReportedLines)
        Log::Error("Settings file " + path_ + ": " + std::to_string(skipped - kMaxReportedLines) +
                   " more damaged lines skipped");
}

std::string SettingsStore::ReadLine(std::string_view line) {
    std::string_view rest = line;
    const std::string_view kind = NextWord(rest);
    if (kind.empty() || kind.front() == '#') return {};  // blank, the header or a comment
    const std::string_view key = NextWord(rest);
    const std::string_view number = NextWord(rest);
    // A fourth word refuses the line, so a comment cannot follow a value: in "int lives 3 # easy"
    // the '#' lands in `extra`.
    const std::string_view extra = NextWord(rest);
    if ((kind != "int" && kind != "float") || number.empty() || !extra.empty())
        return "'" + Shown(line) + "' is not 'int KEY NUMBER' or 'float KEY NUMBER'; skipped";
    if (!IsValidKey(key)) return "'" + Shown(key) + "' is not a valid key; skipped";
    Value value;
    int i = 0;
    float f = 0;
    if (kind == "int" && ParseInt(number, i)) {
        value = i;
    } else if (kind == "float" && ParseFloat(number, f)) {
        value = f;
    } else {
        return "'" + Shown(number) + "' is not a " + (kind == "int" ? "whole number" : "finite number") +
               " for " + std::string(key) + "; skipped";
    }
    // Has to be looked up before Put, which would make the key present in any case. The reason
    // returned for a repeated key is only a notice, as its value has already been stored.
    const bool repeated = values_.find(key) != values_.end();
    Put(key, value);
    if (repeated) return std::string(key) + " is set again; this later value is used";
    return {};
}

// Writes one "KIND KEY NUMBER" line for each value, in key order because the map is sorted, so
// equal settings give equal files. The kind word is needed: the float 3 is written as "3", like an
// int.
std::string SettingsStore::Serialize() const {
    std::string out(kHeader);
    out += '\n';
    char number[64];
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            std::snprintf(number, sizeof number, "%d", *i);
            out += "int ";
        } else {
            // Nine significant digits are enough to read the same float back; the shorter %g of
            // NumberText is only for log lines.
            std::snprintf(number, sizeof number, "%.9g", static_cast<double>(std::get<float>(value)));
            out += "float ";
        }
        out += key;
        out += ' ';
        out += number;
        out += '\n';
    }
    return out;
}

bool SettingsStore::Save() {
    std::string text = Serialize();
    // A view of `text`, which must stay alive and unchanged until the write returns.
    auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (IoStatus st = WriteFileAtomically(*fs_, path_, bytes); !st) {
        Log::Error("Could not save the settings to " + path_ + " (the previous file is kept): " +
                   st.error);
        return false;
    }
    return true;
}

}  // namespace pf
