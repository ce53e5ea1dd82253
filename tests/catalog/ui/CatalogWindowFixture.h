#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <functional>
#include <memory>
#include <string>

#include "catalog/ui/MDIMain.h"
#include "catalog/ui/OutlineTree.h"
#include "common/basEnvironment.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/ui/DialogScript.h"

namespace catalog_ui_testing {

// The catalog program in a temporary program folder: settings and catalog lists at their
// defaults, the start-up wait over at once, every message and dialog answered by the test.
class CatalogWindowTest : public ::testing::Test {
  protected:
    CatalogWindowTest();
    ~CatalogWindowTest() override;

    // Loads and activates the main window, as the program's start does.
    MDIMain& startMainWindow();
    // Closes the main window (its unload) and forgets it.
    void closeMainWindow();

    OutlineTree& tree() const;
    QAction& action(const char* name) const;
    // The tree position whose label is a blank and the text; -1 when none.
    int position(const std::string& label) const;
    // Selects the tree position as a click would.
    void select(int position);
    // The labels of the tree, trimmed, from position 1 on.
    std::vector<std::string> labels() const;

    // A click on the tool bar's button of the tool.
    void clickTool(const char* name);
    // A click and a double click with the mouse on the tree item at the position (scrolled
    // into view).
    void clickTreeItem(int position);
    void doubleClickTreeItem(int position);
    // Opens the menu of the menu bar as a click on its title does and leaves it open.
    QMenu& openMenu(const char* menu);
    // Clicks the item in the menu opened before.
    void clickMenuItem(QMenu& menu, const char* item);

    // Opens the motor data entry window from Data, Database on the motor of the family and
    // product key, made the active window as for a person typing, and lets the step work it.
    void openMotorEditor(const char* family, const char* key, std::function<void(QDialog&)> step);

    // Opens the motor data entry window on the product key, selected in the tree, with the
    // Modify Data tool; the step plays the user in the window, which has the keyboard as a modal
    // window has.
    void inMotorEditor(const std::string& productKey, std::function<void(QDialog&)> step);

    // The first column of the first row of a query on a file of the program folder.
    std::string query(const std::string& file, const std::string& sql) const;
    int count(const std::string& file, const std::string& sql) const;
    // The same as a number, read with the file's decimal point whatever the locale.
    double number(const std::string& file, const std::string& sql) const;
    // Rows that refer to a row that does not exist.
    int orphanRows(const std::string& file) const;

    testing_support::TempProgramFolder folder;
    testing_support::ScriptedMessages messages;
    testing_support::DialogScript dialogs;
    std::unique_ptr<MDIMain> window;

  private:
    SystemTimer previousTimer_;
};

// The sample catalog registered and the main window started with its tree expanded, in Metric
// units: the motor data entry window shows rpm and N·m, the units the sample stores its curves in.
class SampleCatalogWindowTest : public CatalogWindowTest {
  protected:
    static constexpr const char* kSample = "SampleMotors.UDB";

    void SetUp() override;
    // The first column of the first row of a query on the sample catalog's file.
    std::string sample(const std::string& sql) const;
    // Changes the sample catalog through the connection the program has open.
    void sampleSql(const std::string& sql) const;
};

// Types a name into the name box of a dialog and presses its Okay button.
void typeAndOkay(QDialog& dialog, const std::string& name);

// Chooses the entry of a list of the window.
void chooseEntry(QWidget& window, const char* list, const char* entry);

}  // namespace catalog_ui_testing
