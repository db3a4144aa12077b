#include "platform/storage/SettingsStore.h"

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
constexpr std::string_view kHeader = "# Ruveva settings";

SettingsStore* g_current = nullptr;

std::string_view NextWord(std::string_view& line) {
    std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        line = {};
        return {};
    }
    line.remove_prefix(start);
    std::size_t end = line.find(' ');
    std::string_view word = line.substr(0, end);
    line.remove_prefix(end == std::string_view::npos ? line.size() : end);
    return word;
}

bool ParseInt(std::string_view word, int& out) {
    std::string s(word);
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseFloat(std::string_view word, float& out) {
    std::string s(word);
    char* end = nullptr;
    errno = 0;
    float v = std::strtof(s.c_str(), &end);
    if (s.empty() || *end != '\0' || (errno == ERANGE && std::isinf(v))) return false;
    out = v;
    return true;
}

}  // namespace

SettingsStore::SettingsStore(std::string folder, FileSystem& fs)
    : folder_(std::move(folder)), path_(folder_ + "/settings"), fs_(&fs) {
    Load();
}

std::string SettingsStore::DefaultFolder() { return XdgConfigHome() + "/ruveva"; }

SettingsStore& SettingsStore::Current() {
    if (g_current) return *g_current;
    static SettingsStore fallback(DefaultFolder());
    return fallback;
}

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
    if (CheckKey(key)) values_.insert_or_assign(std::string(key), Value(value));
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    if (CheckKey(key)) values_.insert_or_assign(std::string(key), Value(value));
}

bool SettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::DeleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void SettingsStore::DeleteAll() { values_.clear(); }

void SettingsStore::Load() {
    values_.clear();
    if (!fs_->IsFile(path_)) return;
    std::vector<std::uint8_t> bytes;
    std::string problem;
    if (IoStatus st = fs_->ReadFile(path_, kMaxFileBytes, bytes); !st) {
        problem = st.error;
    } else {
        std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (Parse(text, problem)) return;
    }
    values_.clear();
    Log::Error("Settings file " + path_ + " is damaged (" + problem +
               "); using the defaults until the next save replaces it");
}

bool SettingsStore::Parse(std::string_view text, std::string& problem) {
    int lineNo = 0;
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        if (nl == std::string_view::npos) {
            problem = "the last line is unfinished";
            return false;
        }
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl + 1);
        ++lineNo;
        if (lineNo == 1) {
            if (line != kHeader) {
                problem = "line 1 is not the settings header";
                return false;
            }
            continue;
        }
        std::string_view kind = NextWord(line);
        std::string_view key = NextWord(line);
        std::string_view number = NextWord(line);
        std::string_view extra = NextWord(line);
        int i = 0;
        float f = 0;
        bool ok = IsValidKey(key) && extra.empty() && values_.find(key) == values_.end();
        if (ok && kind == "int" && ParseInt(number, i)) {
            values_.emplace(std::string(key), Value(i));
        } else if (ok && kind == "float" && ParseFloat(number, f)) {
            values_.emplace(std::string(key), Value(f));
        } else {
            problem = "line " + std::to_string(lineNo) + " is not a setting";
            return false;
        }
    }
    if (lineNo == 0) {
        problem = "the file is empty";
        return false;
    }
    return true;
}

std::string SettingsStore::Serialize() const {
    std::string out(kHeader);
    out += '\n';
    char number[64];
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            std::snprintf(number, sizeof number, "%d", *i);
            out += "int ";
        } else {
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
    auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (IoStatus st = WriteFileAtomically(*fs_, path_, bytes); !st) {
        Log::Error("Could not save the settings to " + path_ + " (the previous file is kept): " +
                   st.error);
        return false;
    }
    return true;
}

}  // namespace pf
