// The family overview and the motor data sheet of the catalog program, opened from the main
// window as a user does: the overview of every sample family checked against the catalog's own
// rows, data sheets of motors with and without brake, additional data and comment, paging,
// zoom, printing to PDF, a double click from the overview, and renames while both are open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QRegularExpression>
#include <QSplitter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cmath>
#include <optional>

#include "catalog/data/basCatalogFiles.h"
#include "catalog/data/basCatalogTree.h"
#include "catalog/data/basWindowSlots.h"
#include "catalog/ui/frmDatasheet.h"
#include "catalog/ui/frmOverview.h"
#include "common/basEnvironment.h"
#include "common/basUnitChoices.h"
#include "common/ui/PagePreview.h"
#include "tests/catalog/ui/CatalogWindowFixture.h"
#include "tests/support/SqlFixture.h"
#include "tests/support/ui/LocaleNumbers.h"
#include "tests/support/ui/Screenshots.h"
#include "tests/support/ui/WindowLayout.h"

namespace overview_datasheet_test {

using catalog_ui_testing::CatalogWindowTest;
using catalog_ui_testing::typeAndOkay;
using testing_support::child;
using testing_support::localNumbers;

namespace {

constexpr const char* kSample = "SampleMotors.UDB";
// Newton metres per pound-inch: US Standard shows torques in lb·in.
constexpr double kNewtonMetrePerPoundInch = 0.112984829027617;

// The rows of a query joined by "|", over the motors of a family in product key order.
std::string familySql(const std::string& column, const std::string& family) {
    return "SELECT group_concat(v, '|') FROM (SELECT d." + column +
           " AS v FROM MotorData d JOIN MotorFamilies f ON f.ID = d.MotorFamily WHERE f.Name = '" +
           family + "' ORDER BY d.ProductKey COLLATE NOCASE)";
}

QStringList split(const std::string& joined) {
    return QString::fromStdString(joined).split('|', Qt::SkipEmptyParts);
}

// Printed figures are rounded to at least four significant digits, written with the decimal
// separator of the locale the test runs in.
void expectPrinted(const QString& shown, double expected, const std::string& where) {
    const std::optional<double> value = testing_support::shownNumber(shown);
    ASSERT_TRUE(value) << where << ": " << shown.toStdString();
    EXPECT_NEAR(*value, expected, 1e-3 * std::max(1e-6, std::fabs(expected))) << where;
}

// The page objects of a PDF file ("/Type /Page", not the page tree's "/Type /Pages").
int pdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    int count = 0;
    for (auto m = page.globalMatch(QString::fromLatin1(file.readAll())); m.hasNext(); m.next())
        ++count;
    return count;
}

class CatalogViews : public CatalogWindowTest {
  protected:
    void SetUp() override {
        mSubRegisterDatabaseFile(kSample);
        gbLargeScreen = true;
        changeSample(catalogChanges());
        startMainWindow();
        ASSERT_TRUE(messages.shown().empty());
        ASSERT_EQ(gnUnitSystem, 0);
    }
    void TearDown() override { gnUnitSystem = 0; }

    // Changes made to the sample catalog before the program starts.
    virtual std::string catalogChanges() const { return ""; }

    void changeSample(const std::string& sql) const {
        if (!sql.empty()) testing_support::createDatabase(folder.file(kSample), sql);
    }

    template <typename T>
    std::vector<T*> forms() const {
        std::vector<T*> result;
        for (QMdiSubWindow* child : child<QMdiArea>(*window, "mdiArea")->subWindowList())
            if (auto* form = qobject_cast<T*>(child->widget())) result.push_back(form);
        return result;
    }

    template <typename T>
    T* form(const QString& caption) const {
        for (T* found : forms<T>())
            if (found->windowTitle() == caption) return found;
        return nullptr;
    }

    // Selects the tree item and runs Data, View.
    void view(const std::string& label) {
        const int at = position(label);
        ASSERT_GT(at, 0) << label;
        select(at);
        action("mnuDataFunction_4").trigger();
        // A new window fills itself on its first activation.
        QApplication::processEvents();
    }

    frmDatasheet* sheet(const std::string& key) {
        view(key);
        return form<frmDatasheet>(QString::fromStdString(key));
    }

    static std::vector<QString> texts(const frmDatasheet& sheet) {
        std::vector<QString> result;
        for (int page = 0; page < sheet.document().pageCount(); ++page)
            for (const PageItem& item : sheet.document().items(page))
                if (item.kind == PageItem::Kind::Text) result.push_back(item.text);
        return result;
    }

    // The text line as the sheet shows it, its numbers in the locale the test runs in.
    static const PageItem* line(const frmDatasheet& sheet, const QString& text) {
        const QString shown = localNumbers(text);
        for (int page = 0; page < sheet.document().pageCount(); ++page)
            for (const PageItem& item : sheet.document().items(page))
                if (item.kind == PageItem::Kind::Text && item.text == shown) return &item;
        return nullptr;
    }

    static std::vector<PageItem> rules(const frmDatasheet& sheet) {
        std::vector<PageItem> result;
        for (const PageItem& item : sheet.document().items(0))
            if (item.kind == PageItem::Kind::Rule) result.push_back(item);
        return result;
    }

    static bool contains(const std::vector<QString>& lines, const QString& text) {
        return std::find(lines.begin(), lines.end(), localNumbers(text)) != lines.end();
    }

    // The main window at a desktop size, for pictures of what a user sees.
    void desktopSize() {
        window->showNormal();
        window->resize(1400, 900);
        QApplication::processEvents();
    }

    static QTableWidget& grid(frmOverview& overview) {
        return *child<QTableWidget>(overview, "vsfMotor");
    }
    static QString label(QWidget& form, const char* name) {
        return child<QLabel>(form, name)->text();
    }
};

// The overview of every sample family: caption, name, both torque ranges and every row against
// the catalog's rows, in US Standard units.
TEST_F(CatalogViews, OverviewOfEverySampleFamilyShowsTheCatalogsRows) {
    const std::pair<const char*, int> families[] = {{"AX Servo", 8},       {"AS Step", 6},
                                                    {"AD Torque", 4},      {"BL Servo", 10},
                                                    {"BR Ring Torque", 5}, {"CS Compact Servo", 5},
                                                    {"CH Hybrid Step", 7}, {"CD Direct Drive", 4}};
    for (const auto& [family, motors] : families) {
        const std::string caption = std::string(family) + " (" + std::to_string(motors) + ")";
        view(caption);
        frmOverview* overview = form<frmOverview>(QString::fromStdString(caption));
        ASSERT_NE(overview, nullptr) << caption;
        EXPECT_EQ(label(*overview, "lblMotorFamily_0"), "Motor Family");
        EXPECT_EQ(label(*overview, "lblMotorFamily_1"), family);

        // "Rated Torque:" and "Max. (Peak) Torque:" padded to 25, then low...high lb·in.
        const QStringList ranges = label(*overview, "lblMotorFamily_2").split('\n');
        ASSERT_EQ(ranges.size(), 2);
        static const QRegularExpression range(
            QStringLiteral("^(.{25})(\\S+)\\.\\.\\.(\\S+) lb\u00b7in$"));
        const char* columns[][2] = {{"NominalTorque", "Rated Torque:"},
                                    {"MaxTorque", "Max. (Peak) Torque:"}};
        for (int k = 0; k < 2; ++k) {
            const auto match = range.match(ranges[k]);
            ASSERT_TRUE(match.hasMatch()) << ranges[k].toStdString();
            EXPECT_EQ(match.captured(1).trimmed(), columns[k][1]);
            const std::string where =
                " FROM MotorData d JOIN MotorFamilies f ON f.ID = "
                "d.MotorFamily WHERE f.Name = '" +
                std::string(family) + "'";
            const double low =
                number(kSample, "SELECT min(" + std::string(columns[k][0]) + ")" + where);
            const double high =
                number(kSample, "SELECT max(" + std::string(columns[k][0]) + ")" + where);
            expectPrinted(match.captured(2), low / kNewtonMetrePerPoundInch, caption);
            expectPrinted(match.captured(3), high / kNewtonMetrePerPoundInch, caption);
        }

        QTableWidget& rows = grid(*overview);
        ASSERT_EQ(rows.columnCount(), 7);
        EXPECT_EQ(rows.horizontalHeaderItem(2)->text(), "Torque [lb\u00b7in]");
        // Fewer than 30 motors: the header and 29 rows.
        ASSERT_EQ(rows.rowCount(), 29) << caption;
        const QStringList keys = split(query(kSample, familySql("ProductKey", family)));
        const QStringList speeds = split(query(kSample, familySql("MaxSpeed", family)));
        const QStringList torques = split(query(kSample, familySql("NominalTorque", family)));
        ASSERT_EQ(keys.size(), motors);
        for (int row = 0; row < motors; ++row) {
            EXPECT_EQ(rows.item(row, 0)->text(), keys[row]) << caption;
            // Rated speed in rpm from rev/s.
            expectPrinted(rows.item(row, 1)->text(), speeds[row].toDouble() * 60, caption);
            expectPrinted(rows.item(row, 2)->text(),
                          torques[row].toDouble() / kNewtonMetrePerPoundInch, caption);
        }
        for (int row = motors; row < 29; ++row)
            EXPECT_TRUE(!rows.item(row, 0) || rows.item(row, 0)->text().isEmpty()) << row;
    }
    EXPECT_EQ(mnFctCountOverviews(), 8);
    // Viewing a family again brings its overview to the front instead of opening another.
    view("AS Step (6)");
    EXPECT_EQ(mnFctCountOverviews(), 8);
    QMdiSubWindow* active = child<QMdiArea>(*window, "mdiArea")->currentSubWindow();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->widget()->windowTitle(), "AS Step (6)");
}

TEST_F(CatalogViews, UnitSwitchRedrawsOverviewAndDataSheetKeepingCaptions) {
    view("BL Servo (10)");
    frmOverview* overview = form<frmOverview>("BL Servo (10)");
    frmDatasheet* datasheet = sheet("BL-080-08");
    ASSERT_TRUE(overview && datasheet);
    action("mnuUnitsFunction_1").trigger();
    EXPECT_EQ(gnUnitSystem, 1);
    EXPECT_EQ(overview->windowTitle(), "BL Servo (10)");
    EXPECT_EQ(label(*overview, "lblMotorFamily_1"), "BL Servo");
    EXPECT_EQ(grid(*overview).horizontalHeaderItem(2)->text(), "Torque [N\u00b7m]");
    EXPECT_EQ(grid(*overview).horizontalHeaderItem(6)->text(), "Weight [kg]");
    // BL-060-04 is rated 1.3 N·m; the family spans 1.3 to 35.8 N·m.
    EXPECT_EQ(grid(*overview).item(0, 2)->text(), localNumbers("1.3"));
    EXPECT_TRUE(label(*overview, "lblMotorFamily_2")
                    .startsWith(localNumbers("Rated Torque:            1.3...35.8 N\u00b7m")));
    EXPECT_EQ(datasheet->windowTitle(), "BL-080-08");
    // 2.4 N·m rated: 11 + 16 blanks, the value, blanks to column 36, the unit.
    EXPECT_NE(line(*datasheet, "Rated Torque               2.4      N\u00b7m"), nullptr);
}

// A servo with a brake, additional data and a comment, in Metric units.
TEST_F(CatalogViews, DataSheetOfAMotorWithBrakeAdditionalDataAndComment) {
    desktopSize();
    action("mnuUnitsFunction_1").trigger();
    frmDatasheet* datasheet = sheet("AX-010");
    ASSERT_NE(datasheet, nullptr);
    const std::vector<QString> expected = {
        "", "", "", "", "", "", "",  // seven empty lines below the header
        "Manufacturer", "Sample Arcturus Motion", "", "Motor Family", "AX Servo", "", "Product Key",
        "AX-010", "", "Motor Data", "Standard Drive             AXD-010 230V", "",
        // 6000 rpm; 0.051 kg·cm²; 0.5 kg; brake 0.003 kg·cm² and 0.15 kg (sample rows).
        "Rated Speed                6000     rpm", "Rated Torque               0.32     N\u00b7m",
        "Max. (Peak) Torque         0.95     N\u00b7m",
        "Rotor Inertia              0.051    kg\u00b7cm\u00b2",
        "Kt                         0.33     N\u00b7m/A", "Weight                     0.5      kg",
        "Brake Inertia              0.003    kg\u00b7cm\u00b2",
        "Brake Weight               0.15     kg", "", "Protection class           IP65",
        "Insulation class           F", "", "Comment", "",
        "Sample data, invented for demonstration: not a real product.", ""};
    std::vector<QString> shown = texts(*datasheet);
    ASSERT_GT(shown.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(shown[i].toStdString(), localNumbers(expected[i]).toStdString()) << "line " << i;
    // The disclaimer follows, wrapped within the margins.
    QStringList rest;
    for (size_t i = expected.size(); i < shown.size(); ++i) rest << shown[i];
    EXPECT_EQ(rest.join(' ').toStdString(),
              "Veltrane Technologies Corporation does not guarantee the data as displayed "
              "and/or printed by means of this program and cannot accept the responsibility for "
              "their interpretation. Consult a qualified representative of the components' "
              "vendors to confirm the information.");

    // Running position: top margin 1300 + seven lines of 245 = 3015; titles 18 pt bold
    // indented a seventh of 12240 - 1650 - 720 = 9870, that is 1410.
    const PageItem* manufacturer = line(*datasheet, "Manufacturer");
    ASSERT_NE(manufacturer, nullptr);
    EXPECT_DOUBLE_EQ(manufacturer->box.top(), 3015);
    EXPECT_DOUBLE_EQ(manufacturer->box.left(), 1650);
    EXPECT_DOUBLE_EQ(manufacturer->font.pointSize, 10);
    const PageItem* title = line(*datasheet, "AX-010");
    ASSERT_NE(title, nullptr);
    EXPECT_DOUBLE_EQ(title->font.pointSize, 18);
    EXPECT_TRUE(title->font.bold);
    EXPECT_DOUBLE_EQ(title->box.left(), 1650 + 1410);
    // 3015 + 245 + 320 + 245 + 245 + 320 + 245 + 245 = 4880.
    EXPECT_DOUBLE_EQ(title->box.top(), 4880);
    const PageItem* speed = line(*datasheet, "Rated Speed                6000     rpm");
    ASSERT_NE(speed, nullptr);
    EXPECT_DOUBLE_EQ(speed->font.pointSize, 12);
    EXPECT_TRUE(speed->font.bold);
    EXPECT_DOUBLE_EQ(speed->box.left(), 1650 + 1410);
    EXPECT_DOUBLE_EQ(line(*datasheet, "Comment")->font.pointSize, 10);

    // Rules: under the picture (1300 + 1095 + 100), 150 under the key title (4880 + 320),
    // 150 under the drive line, 100 under the last row before the additional data, and 100
    // under the additional data, reaching 50 past the margins (12240 - 720 + 50 = 11570).
    const std::vector<PageItem> drawn = rules(*datasheet);
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_DOUBLE_EQ(drawn[0].box.top(), 2495);
    EXPECT_DOUBLE_EQ(drawn[0].box.left(), 1600);
    EXPECT_DOUBLE_EQ(drawn[0].box.right(), 11570);
    EXPECT_DOUBLE_EQ(drawn[1].box.top(), 5200 + 150);
    EXPECT_DOUBLE_EQ(drawn[2].box.left(), 1650 + 1410 - 50);
    EXPECT_DOUBLE_EQ(drawn[4].box.left(), 1600);
    // The header picture, 9000 x 1095 centred between 720 and 11520.
    const PageItem& picture = datasheet->document().items(0).front();
    EXPECT_EQ(picture.kind, PageItem::Kind::Picture);
    EXPECT_EQ(picture.box, QRectF(1620, 1300, 9000, 1095));
    EXPECT_EQ(datasheet->document().runningItems(0)[0].text, "Quantello Data Sheet");
    EXPECT_EQ(datasheet->document().runningItems(0)[1].text, "Page 1");
    EXPECT_EQ(datasheet->document().runningItems(0)[2].text,
              "Quantello Data Sheet - Version 5.60.030");

    EXPECT_EQ(datasheet->document().pageCount(), 1);
    EXPECT_EQ(label(*datasheet, "vseControl"), "Page 1 Of 1  ");
    EXPECT_FALSE(child<QAction>(*datasheet, "vseToolNextPage")->isEnabled());
    EXPECT_FALSE(child<QAction>(*datasheet, "vseToolPrevPage")->isEnabled());
    EXPECT_TRUE(child<QAction>(*datasheet, "vseToolZoomIn")->isEnabled());
    EXPECT_EQ(child<QLabel>(*window, "lblMessage")->text(), "");
    EXPECT_TRUE(testing_support::saveScreenshot(*window, "Motalog-frmDatasheet-page-1"));
    EXPECT_EQ(testing_support::layoutFaults(*datasheet), std::vector<std::string>{});
}

TEST_F(CatalogViews, DataSheetOfAMotorWithoutBrakeInUsUnits) {
    frmDatasheet* datasheet = sheet("AX-005");
    ASSERT_NE(datasheet, nullptr);
    const std::vector<QString> shown = texts(*datasheet);
    // 0.16 N·m / 0.112984829 = 1.4161 lb·in; 0.35 kg x 9.80665 / 4.4482216 = 0.771618 lb.
    EXPECT_TRUE(contains(shown, "Rated Torque               1.4161   lb\u00b7in"));
    EXPECT_TRUE(contains(shown, "Weight                     0.771618 lb"));
    for (const QString& text : shown) {
        EXPECT_FALSE(text.startsWith("Brake")) << text.toStdString();
        EXPECT_FALSE(text.startsWith("Gear")) << text.toStdString();
    }
    EXPECT_FALSE(contains(shown, "No motor data available!"));
}

class BareMotor : public CatalogViews {
  protected:
    std::string catalogChanges() const override {
        return "DELETE FROM MotorAddData WHERE ID = "
               "(SELECT ID FROM MotorData WHERE ProductKey = 'AS-17S');"
               "UPDATE MotorData SET Comment = '', StandardDrive = 0 "
               "WHERE ProductKey = 'AS-17S';";
    }
};

TEST_F(BareMotor, WithoutDriveAdditionalDataOrCommentTheDisclaimerFollowsOneEmptyLine) {
    frmDatasheet* datasheet = sheet("AS-17S");
    ASSERT_NE(datasheet, nullptr);
    const std::vector<QString> shown = texts(*datasheet);
    const auto drive = std::find(shown.begin(), shown.end(), "Standard Drive             -");
    ASSERT_NE(drive, shown.end());
    const auto comment = std::find(shown.begin(), shown.end(), "Comment");
    ASSERT_NE(comment, shown.end());
    // The last standard row, an empty line, "Comment", one empty line, the disclaimer.
    // 0.28 kg x 9.80665 / 4.4482216 = 0.617294 lb.
    EXPECT_EQ(*(comment - 2), localNumbers("Weight                     0.617294 lb"));
    EXPECT_EQ(*(comment - 1), "");
    EXPECT_EQ(*(comment + 1), "");
    EXPECT_TRUE((comment + 2)->startsWith("Veltrane Technologies"));
    // No rule of the additional data.
    EXPECT_EQ(rules(*datasheet).size(), 4u);
}

class LongSheet : public CatalogViews {
  protected:
    // Forty additional data lines take the sheet onto a second page.
    std::string catalogChanges() const override {
        return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
               "INSERT INTO MotorAddData (ID, \"Data\", \"Value\", UnitText, UnitTypeID, UnitID) "
               "SELECT (SELECT ID FROM MotorData WHERE ProductKey = 'BL-180-75'), "
               "'Line ' || i, i, 'mm', -1, -1 FROM n;";
    }
};

TEST_F(LongSheet, PagesAreTurnedAndPrintedToPdf) {
    desktopSize();
    frmDatasheet* datasheet = sheet("BL-180-75");
    ASSERT_NE(datasheet, nullptr);
    ASSERT_EQ(datasheet->document().pageCount(), 2);
    QAction* next = child<QAction>(*datasheet, "vseToolNextPage");
    QAction* previous = child<QAction>(*datasheet, "vseToolPrevPage");
    auto* preview = child<PagePreview>(*datasheet, "vsPrinter");
    EXPECT_EQ(label(*datasheet, "vseControl"), "Page 1 Of 2  ");
    EXPECT_TRUE(next->isEnabled());
    EXPECT_FALSE(previous->isEnabled());
    next->trigger();
    EXPECT_EQ(preview->previewPage(), 2);
    EXPECT_EQ(label(*datasheet, "vseControl"), "Page 2 Of 2  ");
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(previous->isEnabled());
    EXPECT_TRUE(testing_support::saveScreenshot(*window, "Motalog-frmDatasheet-page-2"));
    previous->trigger();
    EXPECT_EQ(label(*datasheet, "vseControl"), "Page 1 Of 2  ");
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_TRUE(next->isEnabled());

    // File, Print on the active data sheet: the dialog confirmed prints both pages.
    EXPECT_TRUE(action("vseToolPrint").isEnabled());
    QTemporaryDir folderForPdf;
    const QString path = folderForPdf.filePath("BL-180-75.pdf");
    datasheet->printer().setOutputFormat(QPrinter::PdfFormat);
    datasheet->printer().setOutputFileName(path);
    dialogs.queue([](QDialog& dialog) { dialog.accept(); });
    action("vseToolPrint").trigger();
    EXPECT_EQ(dialogs.seen(), std::vector<std::string>{"dlgPrint"});
    EXPECT_EQ(pdfPageCount(path), 2);

    // Cancelled: nothing printed.
    QFile::remove(path);
    dialogs.queue([](QDialog& dialog) { dialog.reject(); });
    action("vseToolPrint").trigger();
    EXPECT_FALSE(QFile::exists(path));

    datasheet->parentWidget()->close();
    EXPECT_EQ(mnFctCountDatasheets(), 0);
    EXPECT_FALSE(action("vseToolPrint").isEnabled());
    EXPECT_FALSE(action("mnuFileFunction_2").isEnabled());
}

TEST_F(CatalogViews, ZoomStaysWithinItsLimitsAndReturnsToTheDefault) {
    frmDatasheet* datasheet = sheet("CD-100-03");
    ASSERT_NE(datasheet, nullptr);
    auto* preview = child<PagePreview>(*datasheet, "vsPrinter");
    EXPECT_EQ(preview->zoomPercent(), 85);
    for (int click = 0; click < 30; ++click) child<QAction>(*datasheet, "vseToolZoomIn")->trigger();
    // 85 + 22 x 5 = 195, and no further.
    EXPECT_EQ(preview->zoomPercent(), 195);
    for (int click = 0; click < 50; ++click)
        child<QAction>(*datasheet, "vseToolZoomOut")->trigger();
    EXPECT_EQ(preview->zoomPercent(), 5);
    child<QAction>(*datasheet, "vseToolZoomDefault")->trigger();
    EXPECT_EQ(preview->zoomPercent(), 85);
}

TEST_F(CatalogViews, DoubleClickInTheOverviewOpensOrActivatesTheMotorsDataSheet) {
    desktopSize();
    view("BL Servo (10)");
    frmOverview* overview = form<frmOverview>("BL Servo (10)");
    ASSERT_NE(overview, nullptr);
    QTableWidget& rows = grid(*overview);
    // An empty row does nothing.
    rows.setCurrentCell(20, 0);
    emit rows.cellDoubleClicked(20, 0);
    EXPECT_EQ(mnFctCountDatasheets(), 0);
    // The third key in order: BL-060-04, BL-060-06, BL-080-08.
    rows.setCurrentCell(2, 3);
    emit rows.cellDoubleClicked(2, 3);
    QApplication::processEvents();
    EXPECT_EQ(mnFctCountDatasheets(), 1);
    frmDatasheet* datasheet = form<frmDatasheet>("BL-080-08");
    ASSERT_NE(datasheet, nullptr);
    EXPECT_TRUE(contains(texts(*datasheet), "BL-080-08"));
    EXPECT_TRUE(contains(texts(*datasheet), "Sample Borealis Drives"));
    emit rows.cellDoubleClicked(2, 3);
    EXPECT_EQ(mnFctCountDatasheets(), 1);

    overview->parentWidget()->showMaximized();
    child<QMdiArea>(*window, "mdiArea")
        ->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(overview->parentWidget()));
    EXPECT_TRUE(testing_support::saveScreenshot(*window, "Motalog-frmOverview-BL-Servo"));
    EXPECT_EQ(testing_support::layoutFaults(*overview), std::vector<std::string>{});
    // With the overview active Print is not offered, and the command run anyway does nothing.
    EXPECT_FALSE(action("vseToolPrint").isEnabled());
    window->mnuFileFunction_Click(2);
    EXPECT_TRUE(dialogs.seen().empty());
    // Dragging the tree panel's border lays the columns out again and keeps the rows.
    child<QSplitter>(*window, "splitter")->setSizes({400, 1200});
    emit child<QSplitter>(*window, "splitter")->splitterMoved(400, 1);
    EXPECT_EQ(rows.item(2, 0)->text(), "BL-080-08");

    // Window, Close All closes both and frees their slots.
    window->mnuWindowFunction_Click(5);
    EXPECT_EQ(mnFctCountOverviews(), 0);
    EXPECT_EQ(mnFctCountDatasheets(), 0);
    EXPECT_TRUE(child<QMdiArea>(*window, "mdiArea")->subWindowList().isEmpty());
    EXPECT_FALSE(action("vseToolPrint").isEnabled());
}

// Renames while the family's overview and a motor's data sheet are open: both follow the new
// names and keep showing the catalog's data. Modify on a product key opens the motor data entry
// window after the rename: while it is open the data sheet's title and body and the overview
// already show the new key, none the old.
TEST_F(CatalogViews, OpenWindowsFollowRenamesOfKeyFamilyAndManufacturer) {
    view("AX Servo (8)");
    frmDatasheet* datasheet = sheet("AX-010");
    frmOverview* overview = form<frmOverview>("AX Servo (8)");
    ASSERT_TRUE(datasheet && overview);

    select(position("AX-010"));
    dialogs.queue([](QDialog& dialog) { typeAndOkay(dialog, "AX-011"); });
    bool editorSeen = false;
    dialogs.queue([&](QDialog& editor) {
        editorSeen = true;
        EXPECT_EQ(editor.objectName(), "frmMotorDataEntry");
        EXPECT_EQ(datasheet->windowTitle(), "AX-011");
        EXPECT_TRUE(contains(texts(*datasheet), "AX-011"));
        EXPECT_FALSE(contains(texts(*datasheet), "AX-010"));
        EXPECT_EQ(grid(*overview).item(1, 0)->text(), "AX-011");
        editor.reject();
    });
    action("mnuDataFunction_3").trigger();
    EXPECT_TRUE(editorSeen);
    EXPECT_EQ(datasheet->windowTitle(), "AX-011");
    EXPECT_TRUE(contains(texts(*datasheet), "AX-011"));
    EXPECT_TRUE(contains(texts(*datasheet), "Rated Speed                6000     rpm"));
    EXPECT_EQ(grid(*overview).item(1, 0)->text(), "AX-011");

    select(position("AX Servo (8)"));
    dialogs.queue([](QDialog& dialog) { typeAndOkay(dialog, "AX Prime"); });
    action("mnuDataFunction_3").trigger();
    EXPECT_EQ(overview->windowTitle(), "AX Prime (8)");
    EXPECT_EQ(label(*overview, "lblMotorFamily_1"), "AX Prime");
    EXPECT_TRUE(label(*overview, "lblMotorFamily_2")
                    .startsWith(localNumbers("Rated Torque:            1.4161...")));
    EXPECT_EQ(grid(*overview).item(7, 0)->text(), "AX-200");
    EXPECT_TRUE(contains(texts(*datasheet), "AX Prime"));
    EXPECT_FALSE(contains(texts(*datasheet), "No motor data available!"));

    select(position("Sample Arcturus Motion (3)"));
    dialogs.queue([](QDialog& dialog) { typeAndOkay(dialog, "Arcturus"); });
    action("mnuDataFunction_3").trigger();
    EXPECT_TRUE(contains(texts(*datasheet), "Arcturus"));
    // Drives keep their own names.
    EXPECT_TRUE(contains(texts(*datasheet), "Standard Drive             AXD-010 230V"));
    EXPECT_FALSE(contains(texts(*datasheet), "No motor data available!"));
    EXPECT_EQ(grid(*overview).item(0, 0)->text(), "AX-005");
    EXPECT_EQ(messages.shown().size(), 0u);
}

// Another program rewrites the catalog in place, adding the motor AX-300 to AX Servo, while the
// family's overview is open: renaming the family is refused with the file named, and the tree
// and the overview read the catalog again and show the new motor.
TEST_F(CatalogViews, ACatalogRewrittenElsewhereIsReadAgainByTheTreeAndTheOverview) {
    view("AX Servo (8)");
    frmOverview* overview = form<frmOverview>("AX Servo (8)");
    ASSERT_NE(overview, nullptr);
    testing_support::rewriteInPlace(
        folder.file(kSample),
        "INSERT INTO MotorData (Manufacturer, MotorFamily, ProductKey, MaxSpeed, NominalTorque, "
        "MaxTorque) SELECT Manufacturer, MotorFamily, 'AX-300', MaxSpeed, NominalTorque, "
        "MaxTorque FROM MotorData WHERE ProductKey = 'AX-200';");
    select(position("AX Servo (8)"));
    dialogs.queue([](QDialog& dialog) { typeAndOkay(dialog, "AX Prime"); });
    action("mnuDataFunction_3").trigger();
    ASSERT_EQ(messages.codes(), std::vector<int>{2041});
    EXPECT_EQ(messages.shown()[0].textNumber, 193);
    // Once the command has ended, the catalog is read again.
    QApplication::processEvents();
    EXPECT_GT(position("AX Servo (9)"), 0);
    EXPECT_GT(position("AX-300"), 0);
    EXPECT_EQ(overview->windowTitle(), "AX Servo (9)");
    ASSERT_NE(grid(*overview).item(8, 0), nullptr);
    EXPECT_EQ(grid(*overview).item(8, 0)->text(), "AX-300");
    EXPECT_EQ(count(kSample, "SELECT count(*) FROM MotorFamilies WHERE Name = 'AX Prime'"), 0);
    // Read again, the catalog takes the rename.
    select(position("AX Servo (9)"));
    dialogs.queue([](QDialog& dialog) { typeAndOkay(dialog, "AX Prime"); });
    action("mnuDataFunction_3").trigger();
    EXPECT_EQ(messages.codes(), std::vector<int>{2041});
    EXPECT_EQ(count(kSample, "SELECT count(*) FROM MotorFamilies WHERE Name = 'AX Prime'"), 1);
    EXPECT_EQ(overview->windowTitle(), "AX Prime (9)");
}

TEST_F(CatalogViews, AMotorRemovedBehindTheSheetShowsNoMotorData) {
    frmDatasheet* datasheet = sheet("CH-17-045");
    ASSERT_NE(datasheet, nullptr);
    changeSample("DELETE FROM MotorData WHERE ProductKey = 'CH-17-045';");
    action("mnuUnitsFunction_0").trigger();
    const std::vector<QString> shown = texts(*datasheet);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "No motor data available!");
    EXPECT_EQ(*(shown.end() - 2), "Motor Data");
    EXPECT_FALSE(contains(shown, "Comment"));
}

TEST_F(CatalogViews, DoubleClickOnAProductKeyOpensItsDataSheetOnce) {
    const int at = position("CD-150-09");
    ASSERT_GT(at, 0);
    select(at);
    emit tree().itemDoubleClicked(tree().itemAt(at), 0);
    QApplication::processEvents();
    ASSERT_NE(form<frmDatasheet>("CD-150-09"), nullptr);
    emit tree().itemDoubleClicked(tree().itemAt(at), 0);
    QApplication::processEvents();
    EXPECT_EQ(mnFctCountDatasheets(), 1);
    EXPECT_EQ(forms<frmDatasheet>().size(), 1u);
}

TEST_F(CatalogViews, WithEveryDataSheetSlotInUseTheOverviewLeavesNoRequest) {
    view("CD Direct Drive (4)");
    frmOverview* overview = form<frmOverview>("CD Direct Drive (4)");
    ASSERT_NE(overview, nullptr);
    // Twenty-five data sheets of the first product keys of the tree.
    int opened = 0;
    for (int p = 1; p < tree().listCount() && opened < 25; ++p)
        if (gaTreeItems[p - 1].Type == 4 && mnFctOpenDatasheet(p - 1) > 0) ++opened;
    QApplication::processEvents();
    ASSERT_EQ(mnFctCountDatasheets(), 25);
    ASSERT_TRUE(messages.shown().empty());
    // Those are the first manufacturer's 18 keys and 7 of the second: the third's are free.
    QTableWidget& rows = grid(*overview);
    rows.setCurrentCell(3, 0);
    ASSERT_EQ(rows.item(3, 0)->text(), "CD-250-60");
    emit rows.cellDoubleClicked(3, 0);
    QApplication::processEvents();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].textNumber, 43);
    EXPECT_EQ(messages.shown()[0].code, 2003);
    EXPECT_EQ(mnFctCountDatasheets(), 25);
    // The refused motor is asked of no later window: with a slot free again, the data sheet of
    // another key shows that key.
    forms<frmDatasheet>().front()->parentWidget()->close();
    QApplication::processEvents();
    ASSERT_EQ(mnFctCountDatasheets(), 24);
    frmDatasheet* next = sheet("CD-100-03");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(contains(texts(*next), "CD-100-03"));
    EXPECT_FALSE(contains(texts(*next), "CD-250-60"));
}

class LargeFamily : public CatalogViews {
  protected:
    // Thirty-six more motors make "AD Torque" a family of forty.
    std::string catalogChanges() const override {
        return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 36) "
               "INSERT INTO MotorData (Manufacturer, MotorFamily, ProductKey, StandardDrive, "
               "MaxSpeed, NominalTorque, MaxTorque, Inertia, Kt, Weight, BrakeInertia, "
               "BrakeWeight, GearRatio, GearInertia, Comment) "
               "SELECT f.Manufacturer, f.ID, printf('AD-9%02d', i), 0, 5, 1, 3, 0.001, 1, 50, "
               "0, 0, 0, 0, '' FROM n, MotorFamilies f WHERE f.Name = 'AD Torque';";
    }
};

TEST_F(LargeFamily, FortyMotorsTakeFortyRowsBelowTheHeader) {
    view("AD Torque (40)");
    frmOverview* overview = form<frmOverview>("AD Torque (40)");
    ASSERT_NE(overview, nullptr);
    ASSERT_EQ(grid(*overview).rowCount(), 40);
    EXPECT_EQ(grid(*overview).item(0, 0)->text(), "AD-130");
    EXPECT_EQ(grid(*overview).item(39, 0)->text(), "AD-936");
}

TEST_F(CatalogViews, AWindowShowsWhatWasSelectedWhenItOpened) {
    select(position("AS Step (6)"));
    action("mnuDataFunction_4").trigger();
    select(position("CH-23-130"));
    action("mnuDataFunction_4").trigger();
    // Another selection before either window has filled itself.
    select(position("BL Servo (10)"));
    QApplication::processEvents();
    frmOverview* overview = form<frmOverview>("AS Step (6)");
    frmDatasheet* datasheet = form<frmDatasheet>("CH-23-130");
    ASSERT_TRUE(overview && datasheet);
    EXPECT_EQ(label(*overview, "lblMotorFamily_1"), "AS Step");
    EXPECT_EQ(grid(*overview).item(0, 0)->text(), "AS-17L");
    EXPECT_TRUE(contains(texts(*datasheet), "CH Hybrid Step"));
    EXPECT_TRUE(contains(texts(*datasheet), "CH-23-130"));
}

}  // namespace

}  // namespace overview_datasheet_test
