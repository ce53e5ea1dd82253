#pragma once

// The velocity profile window of one axis over the shipped system database, in the Metric
// system, with the S-curve and holding-brake features on; messages are answered and recorded.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QTableWidget>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/ChartGraph.h"
#include "sizing/ui/profile/frmProfile.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TempProgramFolder.h"

namespace profile_testing {

// The small rotary axis of these tests: motor -> gearbox 4:1 -> a load of 0.01 kg m² entered as
// its inertia, no friction, so every torque is acceleration torque at 6.25e-4 kg m².
void buildRotaryAxis(int axisID);
// Motor -> leadscrew (5 mm lead unless 0, 20 mm x 500 mm steel) -> 50 kg, in the Metric system.
void buildLeadscrewAxis(int axisID, double lead);

class ProfileWindowTest : public ::testing::Test {
  protected:
    ProfileWindowTest();
    ~ProfileWindowTest() override;

    // Creates the window of the axis in its slot (the slot number is the axis) and activates it.
    frmProfile& open(int axisID);

    template <typename T>
    T* find(const char* name) {
        T* widget = window->findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr) throw std::runtime_error(std::string("no widget ") + name);
        return widget;
    }
    QTableWidget& grid(const char* name) { return *find<QTableWidget>(name); }
    QString cell(const char* gridName, int row, int column);
    // Clicks the cell as the user does; the editor that opens, or null.
    QLineEdit* clickCell(const char* gridName, int row, int column);
    // Clicks the cell, types the keys and presses Enter; false when no editor opened.
    bool enter(const char* gridName, int row, int column, const QString& keys);
    // Clicks a unit cell and chooses the unit in the list that opens; false when none opened or
    // it does not offer the unit.
    bool chooseUnit(const char* gridName, int row, int column, const QString& unit);
    void clickTool(const char* key);
    bool toolChecked(const char* key);
    ChartGraph& graph(const char* name) { return *find<ChartGraph>(name); }
    std::vector<QPointF> points(const char* graphName);

    testing_support::TempProgramFolder folder;
    testing_support::ScriptedMessages messages;
    std::unique_ptr<QMdiArea> area;
    frmProfile* window = nullptr;

  private:
    int unitSystem_;
    std::string separator_;
    bool jerk_;
    bool brake_;
};

}  // namespace profile_testing
