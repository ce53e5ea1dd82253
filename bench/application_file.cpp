// Saving and opening a full application: five axes, each with a motor, seven mechanisms of
// twenty parameters, a load, a 25-segment profile and its Quick Setup (about 1000 value rows).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/BenchSupport.h"
#include "common/basEnvironment.h"
#include "sizing/appfile/basDatabaseAccess.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisCopies.h"
#include "tests/sizing/engine/AxisRecordsForTests.h"

namespace fs = std::filesystem;

namespace {

// A private folder for the files, removed at the end.
class Folder {
  public:
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "quantello-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a folder");
        path_ = pattern + "/";
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return path_ + name; }

  private:
    std::string path_;
};

void buildFullApplication() {
    mSubClearAllAxes();
    for (int id = 1; id <= 5; ++id) {
        tAxis axis = engine_testing::enteredAxis(id, {0, 1, 4, 5, 6, 69, 72});
        axis.MotionSegments.resize(25, axis.MotionSegments[0]);
        mSubAddAxis(id);
        mSubPutAxisRecord(axis, id - 1);
    }
}

void prepare() {
    bench_support::failOnMessage();
    bench_support::loadSystemDatabase();
    gsTempDatabase = std::string(QUANTELLO_BIN_DIR) + "/DATATEMP.MDB";
    buildFullApplication();
}

// Each save replaces the previous file and keeps it as the backup, as Save does.
void BM_SaveFullApplication(benchmark::State& state) {
    prepare();
    Folder folder;
    const std::string target = folder.file("Full.dat");
    for (auto _ : state) benchmark::DoNotOptimize(mbFctWriteApplicationFile(target));
}
BENCHMARK(BM_SaveFullApplication)->Unit(benchmark::kMillisecond);

void BM_ReadFullApplication(benchmark::State& state) {
    prepare();
    Folder folder;
    const std::string target = folder.file("Full.dat");
    mbFctWriteApplicationFile(target);
    for (auto _ : state) benchmark::DoNotOptimize(mbFctReadApplicationFile(target));
    state.counters["axes"] = mnFctGetAxisCount();
}
BENCHMARK(BM_ReadFullApplication)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::runWithRatios(argc, argv,
                                        {{"BM_SaveFullApplication", "BM_ReadFullApplication"}});
}
