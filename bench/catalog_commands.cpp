// The commands of the catalog program a user waits for, over the shipped sample catalog,
// offscreen with every window really created, shown and drawn: start-up to the main window with
// the catalog tree (without the start-up window's wait), opening the first motor in the motor
// data entry window, and a new catalog. Each run starts the program afresh from the settings a
// first run left, so that every run meets the same program.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/WindowBench.h"
#include "catalog/data/basStartup.h"
#include "catalog/ui/MDIMain.h"
#include "catalog/ui/OutlineTree.h"
#include "common/basCatalogLists.h"
#include "common/basEnvironment.h"
#include "common/basProgram.h"

namespace {

namespace fs = std::filesystem;
using window_bench::timedCommand;
using window_bench::user;

std::string& folder() {
    static std::string path;
    return path;
}

std::string inFolder(const std::string& name) { return folder() + name; }

// The settings a first run left; every start begins from them.
const char* const kSettings = "Motalog.Ini";
const char* const kFirstRunSettings = "FirstRun.Ini.saved";

// The catalog program from its start to its end.
class RunningProgram {
  public:
    RunningProgram() {
        Main(folder(), [this] {
            window = std::make_unique<MDIMain>();
            window->Form_Load();
        });
        if (!window->Form_Activate()) throw std::runtime_error("the start failed");
        window_bench::drawWindows();
    }
    ~RunningProgram() {
        window->close();
        window.reset();
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    void trigger(const char* name) {
        QAction* action = window->findChild<QAction*>(name);
        if (!action) throw std::runtime_error(std::string("no command ") + name);
        action->trigger();
    }
    OutlineTree& tree() { return *window->findChild<OutlineTree*>("outTree"); }
    // Selects a tree position as a click does.
    void select(int position) {
        QTreeWidgetItem* item = tree().itemAt(position);
        tree().setCurrentItem(item);
        emit tree().itemClicked(item, 0);
        window_bench::drawWindows();
    }

    std::unique_ptr<MDIMain> window;
};

// Starts every run from the first run's settings.
void restoreSettings() {
    fs::copy_file(inFolder(kFirstRunSettings), inFolder(kSettings),
                  fs::copy_options::overwrite_existing);
}

void BM_CatalogStartup(benchmark::State& state) {
    for (auto _ : state) {
        restoreSettings();
        std::unique_ptr<RunningProgram> program;
        timedCommand(state, [&program] { program = std::make_unique<RunningProgram>(); });
        if (program->tree().listCount() < 2) throw std::runtime_error("no catalog in the tree");
    }
}
BENCHMARK(BM_CatalogStartup)->Apply(window_bench::configure);

// Data, Database: the window opens on the first motor of the first catalog. The time ends when
// it is shown and drawn, ready for input.
void BM_OpenMotorDataEntry(benchmark::State& state) {
    for (auto _ : state) {
        restoreSettings();
        RunningProgram program;
        window_bench::timedCommandUntil(state, [&program](const std::function<void()>& mark) {
            user().work([&mark](QDialog& dialog) {
                if (dialog.objectName() != "frmMotorDataEntry")
                    throw std::runtime_error("no motor data entry window");
                mark();
                if (dialog.findChild<QComboBox*>("cboProductKey")->currentText().isEmpty())
                    throw std::runtime_error("no motor shown");
            });
            program.trigger("mnuDataFunction_0");
        });
    }
}
BENCHMARK(BM_OpenMotorDataEntry)->Apply(window_bench::configure);

// The tree's root selected, New Entry makes a catalog under the name typed.
void BM_NewCatalog(benchmark::State& state) {
    for (auto _ : state) {
        restoreSettings();
        fs::remove(inFolder("Servo.UDB"));
        RunningProgram program;
        program.select(0);
        user().work([](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("txtDatabase")->setText("Servo");
            dialog.findChild<QPushButton*>("vseCommand_0")->click();
        });
        timedCommand(state, [&program] { program.trigger("vseToolNewEntry"); });
        if (!fs::exists(inFolder("Servo.UDB"))) throw std::runtime_error("no new catalog");
    }
}
BENCHMARK(BM_NewCatalog)->Apply(window_bench::configure);

// Without the start-up window, its wait is over at once.
void waitNever() {
    setSystemTimer({[](int) { gbTimerElapsed = true; }, [] {}});
}

// The first run registers the sample catalog in the dialog it opens by itself.
void firstRun() {
    user().work([](QDialog& dialog) {
        auto* available = dialog.findChild<QListWidget*>("lstDatabases_0");
        const auto sample = available->findItems("SampleMotors.UDB", Qt::MatchFixedString);
        if (sample.empty()) throw std::runtime_error("no sample catalog");
        sample.front()->setSelected(true);
        dialog.findChild<QPushButton*>("vseCommand_2")->click();
        dialog.findChild<QPushButton*>("vseCommand_0")->click();
    });
    RunningProgram first;
    if (gaUserDbNames.empty()) throw std::runtime_error("the sample catalog is not registered");
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    window_bench::quietOffscreenWarnings();
    selectProgram(Program::Catalog);
    installCatalogWindows();
    waitNever();
    folder() = window_bench::programFolderCopy("quantello_bench_catalog_commands");
    // A first run writes the settings every measured run starts from; it also does what a
    // process does once (fonts, styles, plug-ins), which no single command should carry.
    firstRun();
    fs::copy_file(inFolder(kSettings), inFolder(kFirstRunSettings));
    const int result = window_bench::runCommands(argc, argv);
    fs::remove_all(folder());
    return result;
}
