// Save-file speed: our [MS-NRBF] writer and reader on the typical story record, and, in the same
// run, the .NET serializer (Mono's BinaryFormatter through the team's nrbf-oracle tool beside the
// repository) doing the same 10 000 write+read pairs in memory. BM_VersusOracle reports both and
// their ratio, or skips itself when the oracle is not there.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "persistence/format/GameData.h"
#include "persistence/format/GameDataLight.h"
#include "persistence/format/NrbfReader.h"
#include "persistence/format/NrbfWriter.h"
#include "platform/storage/DataFolder.h"

namespace {

constexpr int kPairs = 10000;
const std::string kFixtures = std::string(RUVEVA_SOURCE_DIR) + "/tests/fixtures/nrbf";
const std::string kOracleDir = std::string(RUVEVA_SHARED_DIR) + "/tools/nrbf-oracle";

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A reference record, or false with the reason in `problem`.
template <class R>
bool Fixture(const char* name, R& record, std::string& problem) {
    const std::string path = kFixtures + "/" + name + ".dat";
    std::string error;
    if (rv::DecodeRecord(ReadFile(path), record, error)) return true;
    problem = "cannot use the fixture " + path + " (" + error + ")";
    return false;
}

// The typical story record; nullptr (and the benchmark skips with the reason) when its fixture
// cannot be read.
const rv::GameData* Typical(benchmark::State& state) {
    static std::string problem;
    static rv::GameData typical;
    static const bool ok = Fixture("gamedata-typical", typical, problem);
    if (!ok) state.SkipWithError(problem.c_str());
    return ok ? &typical : nullptr;
}

void BM_Write(benchmark::State& state) {
    const rv::GameData* typical = Typical(state);
    if (!typical) return;
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto file = rv::EncodeRecord(*typical);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Write);

void BM_Read(benchmark::State& state) {
    const rv::GameData* typical = Typical(state);
    if (!typical) return;
    const auto file = rv::EncodeRecord(*typical);
    rv::GameData out;
    std::string error;
    for (auto _ : state) {
        if (!rv::DecodeRecord(file, out, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(out.currentSanity);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_Read);

void BM_WriteReadScore(benchmark::State& state) {
    rv::GameDataLight light;
    std::string error;
    if (!Fixture("gamedatalight-typical", light, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    rv::GameDataLight out;
    for (auto _ : state) {
        auto file = rv::EncodeRecord(light);
        rv::DecodeRecord(file, out, error);
        benchmark::DoNotOptimize(out.topScore_base);
    }
    state.counters["file_bytes"] = static_cast<double>(rv::EncodeRecord(light).size());
}
BENCHMARK(BM_WriteReadScore);

// A real save on disk: temporary file, fsync, rename.
void BM_SaveToDisk(benchmark::State& state) {
    const rv::GameData* typical = Typical(state);
    if (!typical) return;
    std::string dir = (std::filesystem::temp_directory_path() / ("ruveva-bench-" + std::to_string(::getpid()))).string();
    pf::DataFolder folder(dir);
    for (auto _ : state) {
        if (!folder.Write("/gamesave.dat", rv::EncodeRecord(*typical))) state.SkipWithError("write failed");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveToDisk)->Iterations(200)->Unit(benchmark::kMicrosecond);

double OursMicrosecondsPerPair(const rv::GameData& typical) {
    rv::GameData out;
    std::string error;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kPairs; ++i) {
        auto file = rv::EncodeRecord(typical);
        if (!rv::DecodeRecord(file, out, error)) return -1;
        benchmark::DoNotOptimize(out.currentSanity);
    }
    std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    return took.count() / kPairs;
}

// Builds the oracle in a temporary folder (its own folder may be read-only) and runs its
// in-memory loop; returns its microseconds per write+read pair, or a negative value.
double OracleMicrosecondsPerPair(std::string& problem) {
    if (!std::filesystem::exists(kOracleDir + "/build.sh")) {
        problem = "the .NET peer is not at " + kOracleDir;
        return -1;
    }
    if (std::system("command -v mcs >/dev/null 2>&1 && command -v mono >/dev/null 2>&1") != 0) {
        problem = "mono-mcs is not installed";
        return -1;
    }
    const std::string out = (std::filesystem::temp_directory_path() / ("ruveva-oracle-" + std::to_string(::getpid()))).string();
    const std::string build = "OUT='" + out + "' sh '" + kOracleDir + "/build.sh' >/dev/null";
    double us = -1;
    if (std::system(build.c_str()) == 0) {
        const std::string run = "mono '" + out + "/nrbf-oracle.exe' bench gamedata-typical " + std::to_string(kPairs);
        if (FILE* p = ::popen(run.c_str(), "r")) {
            char line[256] = {};
            if (std::fgets(line, sizeof line, p)) {
                if (const char* at = std::strstr(line, "us_per_write_read=")) us = std::atof(at + 18);
            }
            ::pclose(p);
        }
    }
    std::filesystem::remove_all(out);
    if (us <= 0) problem = "the oracle did not run";
    return us;
}

void BM_VersusOracle(benchmark::State& state) {
    const rv::GameData* typical = Typical(state);
    if (!typical) return;
    double ours = 0, oracle = 0;
    std::string problem;
    for (auto _ : state) {
        ours = OursMicrosecondsPerPair(*typical);
        oracle = OracleMicrosecondsPerPair(problem);
    }
    state.counters["ours_us_per_pair"] = ours;
    state.counters["file_bytes"] = static_cast<double>(rv::EncodeRecord(*typical).size());
    if (oracle <= 0) {
        state.SkipWithError(problem.c_str());
        return;
    }
    state.counters["oracle_us_per_pair"] = oracle;
    state.counters["oracle_over_ours"] = oracle / ours;
}
BENCHMARK(BM_VersusOracle)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
