// The commands of the catalog program a user waits for, over the shipped sample catalog,
// offscreen with every window really created, shown and drawn: start-up to the main window with
// the catalog tree (without the start-up window's wait), opening the first motor in the motor
// data entry window, and a new catalog. The tree's commands and a reading of the catalogs again
// run over catalogs of the size vendors ship too, 1,000 and 10,000 motors: the sample's motors
// copied into its eight families, where each command is to take a time that grows no faster than
// the catalog. Each run starts the program afresh from the settings a first run left, so that
// every run meets the same program.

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
#include "catalog/data/CatalogReading.h"
#include "catalog/data/basCatalogTree.h"
#include "catalog/data/basStartup.h"
#include "catalog/ui/MDIMain.h"
#include "catalog/ui/OutlineTree.h"
#include "common/basCatalogLists.h"
#include "common/basEnvironment.h"
#include "common/basProgram.h"
#include "platform/Db.h"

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
// The catalog the first run registered, and the copies every start puts in its place.
const char* const kCatalog = "SampleMotors.UDB";
std::string savedCatalog(int motors) { return "Catalog" + std::to_string(motors) + ".saved"; }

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
    void doubleClick(int position) { emit tree().itemDoubleClicked(tree().itemAt(position), 0); }
    // The motor family with the most motors.
    int largestFamily() {
        int largest = -1;
        for (int p = 1; p < tree().listCount(); ++p) {
            if (gaTreeItems[p - 1].Type != 3) continue;
            if (largest < 0 ||
                tree().itemAt(p)->childCount() > tree().itemAt(largest)->childCount())
                largest = p;
        }
        if (largest < 0) throw std::runtime_error("no motor family in the tree");
        return largest;
    }

    std::unique_ptr<MDIMain> window;
};

// Starts every run from the first run's settings, over the sample catalog or over one of the
// given number of motors.
void restoreSettings(int motors = 0) {
    fs::copy_file(inFolder(kFirstRunSettings), inFolder(kSettings),
                  fs::copy_options::overwrite_existing);
    fs::copy_file(inFolder(savedCatalog(motors)), inFolder(kCatalog),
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

// View, Expand Tree on the tree as it starts: the catalog open, its manufacturers closed.
void BM_ExpandTree(benchmark::State& state) {
    for (auto _ : state) {
        restoreSettings(static_cast<int>(state.range(0)));
        RunningProgram program;
        timedCommand(state, [&program] { program.trigger("mnuViewFunction_0"); });
        const int last = program.tree().listCount() - 1;
        if (!program.tree().itemAt(last)->parent()->isExpanded())
            throw std::runtime_error("the tree is not expanded");
    }
}
BENCHMARK(BM_ExpandTree)->Apply(window_bench::configure)->Arg(1000)->Arg(10000);

// Expand Tree once more on a tree already expanded: nothing changes, and the user waits anyway.
void BM_ExpandTreeAgain(benchmark::State& state) {
    for (auto _ : state) {
        restoreSettings(static_cast<int>(state.range(0)));
        RunningProgram program;
        program.trigger("mnuViewFunction_0");
        window_bench::drawWindows();
        timedCommand(state, [&program] { program.trigger("mnuViewFunction_0"); });
    }
}
BENCHMARK(BM_ExpandTreeAgain)->Apply(window_bench::configure)->Arg(1000)->Arg(10000);

// A double click opens the largest motor family, its manufacturer opened by its arrow before.
void BM_DoubleClickFamily(benchmark::State& state) {
    for (auto _ : state) {
        restoreSettings(static_cast<int>(state.range(0)));
        RunningProgram program;
        const int family = program.largestFamily();
        program.tree().itemAt(family)->parent()->setExpanded(true);
        window_bench::drawWindows();
        timedCommand(state, [&program, family] { program.doubleClick(family); });
        if (!program.tree().itemAt(family)->isExpanded())
            throw std::runtime_error("the family is not expanded");
    }
}
BENCHMARK(BM_DoubleClickFamily)->Apply(window_bench::configure)->Arg(1000)->Arg(10000);

// The catalogs read again, as after another program changed one, under a tree the user has
// opened whole: every catalog is opened anew, and the tree is rebuilt with all it had open.
void BM_ReadAgainOpenTree(benchmark::State& state) {
    for (auto _ : state) {
        restoreSettings(static_cast<int>(state.range(0)));
        RunningProgram program;
        program.trigger("mnuViewFunction_0");
        window_bench::drawWindows();
        timedCommand(state, [] { mSubReadCatalogsAgain(); });
        const int last = program.tree().listCount() - 1;
        if (!program.tree().itemAt(last)->parent()->isExpanded())
            throw std::runtime_error("the tree did not keep what was open");
    }
}
BENCHMARK(BM_ReadAgainOpenTree)->Apply(window_bench::configure)->Arg(1000)->Arg(10000);

// A copy of the sample catalog holding the number of motors given: the sample's motors copied
// under new product keys, each copy in its original's family, until the count is reached. The
// tree reads names only, so the copies come without drives and curves.
void saveCatalogOf(int motors) {
    const std::string file = inFolder(savedCatalog(motors));
    fs::copy_file(inFolder(kCatalog), file, fs::copy_options::overwrite_existing);
    std::unique_ptr<dao::Database> db = dao::Database::open(file);
    dao::Transaction write(*db);
    db->execute(
        "WITH RECURSIVE copy(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM copy WHERE n < " +
        std::to_string(motors) +
        ") "
        "INSERT INTO MotorData (Manufacturer, MotorFamily, ProductKey, StandardDrive, MaxSpeed, "
        "NominalTorque, MaxTorque, Inertia, Kt, Weight, BrakeInertia, BrakeWeight, GearRatio, "
        "GearInertia, Comment, Voltage, BrakeOptional) "
        "SELECT Manufacturer, MotorFamily, ProductKey || printf('-C%05d', n), StandardDrive, "
        "MaxSpeed, NominalTorque, MaxTorque, Inertia, Kt, Weight, BrakeInertia, BrakeWeight, "
        "GearRatio, GearInertia, Comment, Voltage, BrakeOptional FROM MotorData, copy "
        "ORDER BY n, MotorData.ID LIMIT max(0, " +
        std::to_string(motors) + " - (SELECT count(*) FROM MotorData))");
    write.commit();
    db->close();
}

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
    fs::copy_file(inFolder(kCatalog), inFolder(savedCatalog(0)));
    for (const int motors : {1000, 10000}) saveCatalogOf(motors);
    const int result = window_bench::runCommands(argc, argv);
    fs::remove_all(folder());
    return result;
}
