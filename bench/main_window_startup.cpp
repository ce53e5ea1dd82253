// Start-up of the sizing program's main window: constructing it offscreen and its first
// activation (system database, unit tables, catalogs, recent files) with the sample application
// Demo.Dat opened from the start dialog, three axes with their fifteen windows.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <filesystem>

#include "common/basEnvironment.h"
#include "common/basProgram.h"
#include "platform/Seams.h"
#include "platform/ui/QtPlatform.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/foundation/ui/basMain.h"
#include "sizing/ui/main/MDIMain.h"

namespace {

namespace fs = std::filesystem;

// A private program folder, so the settings the window writes on closing never reach the build.
std::string programFolderCopy() {
    const fs::path folder = fs::temp_directory_path() / "quantello_bench_main_window";
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(QUANTELLO_BIN_DIR))
        if (entry.is_regular_file() && entry.path().extension() != "" &&
            entry.path().filename() != "Quantello.Ini")
            fs::copy_file(entry.path(), folder / entry.path().filename());
    return folder.string() + "/";
}

void BM_MainWindowStartupWithDemo(benchmark::State& state) {
    const std::string folder = programFolderCopy();
    platform::setMessagePresenter([](const platform::MessageRequest& request) -> int {
        throw std::runtime_error("message " + std::to_string(request.code) + ": " + request.text);
    });
    // The start dialog offers Demo.Dat first; the user takes it.
    platform::setDialogDriver([](QDialog& dialog) {
        if (auto* okay = dialog.findChild<QPushButton*>("cmdCommand_0")) okay->click();
    });
    for (auto _ : state) {
        Main(folder, "-NOSPLASHSCREEN", [] {
            MDIMain window;
            window.Form_Activate();
            if (mnFctGetAxisCount() != 3) throw std::runtime_error("Demo.Dat did not open");
            window.close();
        });
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_MainWindowStartupWithDemo)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    selectProgram(Program::Sizing);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
