// The commands of the sizing program a user waits for, on the sample application Demo.Dat
// (three axes, fifteen windows) with the shipped catalog, offscreen with every window really
// created, shown and drawn: start-up to the main window with Demo.Dat open (without the
// start-up window's wait), New Axis, Auto Select on axis 1, Show Report of axis 1, Print Report
// to a PDF file, Save As and closing the program. Each run starts the program afresh from the
// settings a first run left, so that every run meets the same program.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/WindowBench.h"
#include "common/basCatalogLists.h"
#include "common/basProgram.h"
#include "common/ui/PagePreview.h"
#include "platform/Seams.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisCopies.h"
#include "sizing/foundation/CommonDialog.h"
#include "sizing/ui/frame/PrinterSetup.h"
#include "sizing/ui/frame/ProgressWindowDisplay.h"
#include "sizing/ui/frame/basMain.h"
#include "sizing/ui/frame/basScreenControl.h"
#include "sizing/ui/main/MDIMain.h"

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
const char* const kSettings = "Quantello.Ini";
const char* const kFirstRunSettings = "FirstRun.Ini.saved";

// The chosen file of the next file dialog.
std::string& chosenFile() {
    static std::string file;
    return file;
}

// The sizing program from its start to its end.
class RunningProgram {
  public:
    RunningProgram() {
        user().work([](QDialog& dialog) {
            // The start dialog offers the most recent file, Demo.Dat, first; the user takes it.
            dialog.findChild<QPushButton*>("cmdCommand_0")->click();
        });
        Main(folder(), "-NOSPLASHSCREEN", [this] { window = std::make_unique<MDIMain>(); });
        window->Form_Activate();
        if (mnFctGetAxisCount() != 3) throw std::runtime_error("Demo.Dat did not open");
        window_bench::drawWindows();
    }
    ~RunningProgram() {
        if (window) close();
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // File, Exit: a changed application is not saved.
    void close() {
        if (mnFctAxesModified() != 0) user().answer(platform::kAnswerNo);
        trigger("mnuFileFunction_23");
        window.reset();
    }
    void trigger(const char* name) {
        QAction* action = window->findChild<QAction*>(name);
        if (!action) throw std::runtime_error(std::string("no command ") + name);
        action->trigger();
    }
    template <typename T>
    static T* axisWindowOf(AxisWindowKind kind, int slot) {
        auto* window = qobject_cast<T*>(axisWindow(kind, slot));
        if (!window) throw std::runtime_error("no axis window in slot " + std::to_string(slot));
        return window;
    }
    static void tool(QWidget* window, const char* name) {
        QAction* action = window->findChild<QAction*>(name);
        if (!action) throw std::runtime_error(std::string("no tool ") + name);
        action->trigger();
    }
    // Brings the axis window to the front, as a click on its entry in the project tree does.
    static void activate(QWidget* axisWindow) {
        auto* frame = qobject_cast<QMdiSubWindow*>(axisWindow->parentWidget());
        if (frame && frame->mdiArea()) frame->mdiArea()->setActiveSubWindow(frame);
        axisWindow->setFocus();
        window_bench::drawWindows();
    }

    std::unique_ptr<MDIMain> window;
};

// Starts every run from the first run's settings.
void restoreSettings() {
    fs::copy_file(inFolder(kFirstRunSettings), inFolder(kSettings),
                  fs::copy_options::overwrite_existing);
}

void BM_MainWindowStartupWithDemo(benchmark::State& state) {
    for (auto _ : state) {
        restoreSettings();
        std::unique_ptr<RunningProgram> program;
        timedCommand(state, [&program] { program = std::make_unique<RunningProgram>(); });
    }
}
BENCHMARK(BM_MainWindowStartupWithDemo)->Apply(window_bench::configure);

void BM_NewAxis(benchmark::State& state) {
    for (auto _ : state) {
        restoreSettings();
        RunningProgram program;
        timedCommand(state, [&program] { program.trigger("mnuAxisSub_0"); });
        if (mnFctGetAxisCount() != 4) throw std::runtime_error("no new axis");
    }
}
BENCHMARK(BM_NewAxis)->Apply(window_bench::configure);

void BM_AutoSelectDemoAxis1(benchmark::State& state) {
    for (auto _ : state) {
        restoreSettings();
        RunningProgram program;
        auto* select = RunningProgram::axisWindowOf<QWidget>(AxisWindowKind::Select, 1);
        RunningProgram::activate(select);
        // The search results view, where Auto Select works.
        RunningProgram::tool(select, "vseAccessCatalog");
        window_bench::drawWindows();
        timedCommand(state, [select] { RunningProgram::tool(select, "vseToolAutoSelect"); });
        if (msFctGetMotorProductKey(1).empty()) throw std::runtime_error("no motor selected");
    }
}
BENCHMARK(BM_AutoSelectDemoAxis1)->Apply(window_bench::configure);

void BM_ShowReportDemoAxis1(benchmark::State& state) {
    for (auto _ : state) {
        restoreSettings();
        RunningProgram program;
        auto* report = RunningProgram::axisWindowOf<QWidget>(AxisWindowKind::Report, 1);
        RunningProgram::activate(report);
        timedCommand(state, [report] { RunningProgram::tool(report, "vseToolShow"); });
        if (report->findChild<PagePreview*>("vsPrinter")->pageCount() < 2)
            throw std::runtime_error("no report pages");
    }
}
BENCHMARK(BM_ShowReportDemoAxis1)->Apply(window_bench::configure);

void BM_PrintReportDemoAxis1ToPdf(benchmark::State& state) {
    const std::string pdf = inFolder("Demo-axis-1.pdf");
    for (auto _ : state) {
        restoreSettings();
        RunningProgram program;
        auto* report = RunningProgram::axisWindowOf<QWidget>(AxisWindowKind::Report, 1);
        RunningProgram::activate(report);
        RunningProgram::tool(report, "vseToolShow");
        window_bench::drawWindows();
        fs::remove(pdf);
        programPrinter().setOutputFormat(QPrinter::PdfFormat);
        user().work([&pdf](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("filename")->setText(QString::fromStdString(pdf));
            dialog.accept();
        });
        timedCommand(state, [report] { RunningProgram::tool(report, "vseToolPrint"); });
        if (!fs::exists(pdf)) throw std::runtime_error("no PDF written");
    }
    programPrinter().setOutputFileName(QString());
    programPrinter().setOutputFormat(QPrinter::NativeFormat);
}
BENCHMARK(BM_PrintReportDemoAxis1ToPdf)->Apply(window_bench::configure);

void BM_SaveAs(benchmark::State& state) {
    const std::string copy = inFolder("Demo copy.Dat");
    for (auto _ : state) {
        restoreSettings();
        RunningProgram program;
        fs::remove(copy);
        chosenFile() = copy;
        timedCommand(state, [&program] { program.trigger("mnuFileFunction_3"); });
        if (!fs::exists(copy)) throw std::runtime_error("not saved");
    }
}
BENCHMARK(BM_SaveAs)->Apply(window_bench::configure);

void BM_CloseProgram(benchmark::State& state) {
    for (auto _ : state) {
        restoreSettings();
        RunningProgram program;
        timedCommand(state, [&program] { program.close(); });
    }
}
BENCHMARK(BM_CloseProgram)->Apply(window_bench::configure);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    window_bench::quietOffscreenWarnings();
    selectProgram(Program::Sizing);
    installProgressWindow();
    setFileDialogRunner([](CommonDialog& dialog, int) {
        dialog.FileName = chosenFile();
        return true;
    });
    folder() = window_bench::programFolderCopy("quantello_bench_sizing_commands");
    // A first run writes the settings every measured run starts from; it also does what a
    // process does once (fonts, styles, plug-ins), which no single command should carry.
    { RunningProgram first; }
    fs::copy_file(inFolder(kSettings), inFolder(kFirstRunSettings));
    const int result = window_bench::runCommands(argc, argv);
    fs::remove_all(folder());
    return result;
}
