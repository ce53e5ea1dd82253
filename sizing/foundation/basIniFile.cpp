#include "sizing/foundation/basIniFile.h"

#include "common/SettingsFile.h"
#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/basUnitChoices.h"

std::string gsWordPath;
std::string gsLastUsedPath;
std::string gsLastDocPath;
std::array<std::string, 10> gaRecentFiles;

std::vector<std::string> gaRegisteredManufacturers;
std::vector<std::string> gaRegisteredMotorTypes;

int gnWindowStatus = 2;
int gnWindowLeft = 0;
int gnWindowTop = 0;
int gnWindowWidth = 0;
int gnWindowHeight = 0;

bool gbShowTaskbar = true;
bool gbShowMessageBar = true;
bool gbCreateBackupFile = true;
bool gbLoadDefaultAxis = false;
bool gbPromptForDeleteAxis = true;
double gdMinTorqueFactor = 1;
double gdMaxTorqueFactor = 20;
double gdMinInertiaFactor = 0.01;
double gdMaxInertiaFactorWarning = 6;
double gdMaxInertiaFactorDiscard = 10;
double gdTravelRangeWarning = 95;
double gdTerminalVelocityWarning = 98;
long gnReportBackColor = 16777215;
long gnReportTextColor = 0;
int gnReportFontSize = 10;
std::string gsShimpoCatalogAddress;
std::string gsFestoCatalogAddress;

namespace {

constexpr int kRecentFiles = 10;

RecentFileMenu*& recentFileMenu() {
    static RecentFileMenu* menu = nullptr;
    return menu;
}

PlacementProvider& placementProvider() {
    static PlacementProvider provider;
    return provider;
}

// A placement key writes where the main window stands now, not what was read at start-up.
settings::Key placementKey(const std::string& key, int* stored, int WindowPlacement::*field) {
    settings::Key entry =
        settings::integerKey("Window Size", key, stored, key == "Status" ? 2L : 0L);
    entry.written = [stored, field] {
        return std::to_string(placementProvider() ? placementProvider()().*field : *stored);
    };
    return entry;
}

void appendOptionKeys(settings::Table& table) {
    using namespace settings;
    const std::string section = "Options";
    table.push_back(writtenKey(section, "SystemDB", [] { return gsAppPath + "Quantello.Mdw"; }));
    table.push_back(booleanKey(section, "Show Taskbar", &gbShowTaskbar, true));
    table.push_back(booleanKey(section, "Show Message Bar", &gbShowMessageBar, true));
    table.push_back(booleanKey(section, "Create Backup File", &gbCreateBackupFile, true));
    table.push_back(booleanKey(section, "Load Default Axis", &gbLoadDefaultAxis, false));
    table.push_back(booleanKey(section, "Prompt For Delete Axis", &gbPromptForDeleteAxis, true));
    table.push_back(doubleKey(section, "Min. Torque Factor", &gdMinTorqueFactor, 1));
    table.push_back(doubleKey(section, "Max. Torque Factor", &gdMaxTorqueFactor, 20));
    table.push_back(doubleKey(section, "Min. Inertia Factor", &gdMinInertiaFactor, 0.01));
    table.push_back(
        doubleKey(section, "Max. Inertia Factor Warning", &gdMaxInertiaFactorWarning, 6));
    table.push_back(
        doubleKey(section, "Max. Inertia Factor Discard", &gdMaxInertiaFactorDiscard, 10));
    table.push_back(doubleKey(section, "Travel Range Warning", &gdTravelRangeWarning, 95));
    table.push_back(
        doubleKey(section, "Terminal Velocity Warning", &gdTerminalVelocityWarning, 98));
    table.push_back(colorKey(section, "Report Back Color", &gnReportBackColor, 16777215));
    table.push_back(colorKey(section, "Report Text Color", &gnReportTextColor, 0));
    table.push_back(integerKey(section, "Report Font Size", &gnReportFontSize, 10));
}

// Every key of "Quantello.Ini", in the order the file holds them.
const settings::Table& iniTable() {
    static const settings::Table table = [] {
        using namespace settings;
        Table keys;
        const std::string system = "System Settings";
        keys.push_back(integerKey(system, "Language", &gnLanguageOffset, 0));
        keys.push_back(stringKey(system, "WordPath", &gsWordPath));
        keys.push_back(stringKey(system, "Last Used Path", &gsLastUsedPath));
        keys.push_back(stringKey(system, "Last Doc Path", &gsLastDocPath));
        for (int i = 0; i < kRecentFiles; ++i)
            keys.push_back(stringKey(system, "Last App " + std::to_string(i + 1),
                                     &gaRecentFiles[static_cast<size_t>(i)]));
        for (Key& unit : unitKeys()) keys.push_back(std::move(unit));
        for (Key& list : catalogListKeys()) keys.push_back(std::move(list));
        keys.push_back(listKeys("Registered Manufacturers",
                                {"Number Of Entries", "Manufacturer", &gaRegisteredManufacturers}));
        keys.push_back(listKeys("Registered Motor Types",
                                {"Number Of Entries", "Motor Type", &gaRegisteredMotorTypes}));
        keys.push_back(placementKey("Status", &gnWindowStatus, &WindowPlacement::status));
        keys.push_back(placementKey("Left", &gnWindowLeft, &WindowPlacement::left));
        keys.push_back(placementKey("Top", &gnWindowTop, &WindowPlacement::top));
        keys.push_back(placementKey("Width", &gnWindowWidth, &WindowPlacement::width));
        keys.push_back(placementKey("Height", &gnWindowHeight, &WindowPlacement::height));
        keys.push_back(stringKey("Vendor Catalogs", "Shimpo Catalog", &gsShimpoCatalogAddress));
        keys.push_back(stringKey("Vendor Catalogs", "FESTO Catalog", &gsFestoCatalogAddress));
        appendOptionKeys(keys);
        return keys;
    }();
    return table;
}

// The declared default of the key bound to the global; the value type decides how it is read.
template <typename T>
T declaredDefault(const T& global) {
    for (const settings::Key& key : iniTable()) {
        const T* const* bound = std::get_if<T*>(&key.target);
        if (!bound || *bound != &global) continue;
        if (const auto* value = std::get_if<double>(&key.defaultValue))
            return static_cast<T>(*value);
        if (const auto* value = std::get_if<long>(&key.defaultValue)) return static_cast<T>(*value);
    }
    return T{};
}

std::string toolName(int number) { return "App" + std::to_string(number); }

}  // namespace

bool mbFctReadIniFile(const std::string& sPath) {
    return settings::readSettings(iniTable(), sPath);
}

void mSubWriteIniFile(const std::string& sPath) { settings::writeSettings(iniTable(), sPath); }

double mdFctOptionDefault(const double& dOption) { return declaredDefault(dOption); }

long mnFctOptionDefault(const long& nOption) { return declaredDefault(nOption); }

int mnFctOptionDefault(const int& nOption) { return declaredDefault(nOption); }

void mSubAddRecentFile(const std::string& sPath) {
    // The path may be an entry of the list itself (a recent file opened again), which the moves
    // below overwrite: work on a copy.
    const std::string path = sPath;
    for (size_t i = 0; i < gaRecentFiles.size(); ++i) {
        if (gaRecentFiles[i] != path) continue;
        std::move(gaRecentFiles.begin() + static_cast<long>(i) + 1, gaRecentFiles.end(),
                  gaRecentFiles.begin() + static_cast<long>(i));
        gaRecentFiles.back().clear();
        break;
    }
    std::move_backward(gaRecentFiles.begin(), gaRecentFiles.end() - 1, gaRecentFiles.end());
    gaRecentFiles.front() = path;
}

void mSubUpdateRecentFileMenu(int nFirst) {
    RecentFileMenu* menu = recentFileMenu();
    if (!menu) return;
    int count = 0;
    for (const std::string& file : gaRecentFiles) count += file.empty() ? 0 : 1;
    for (int item = nFirst; item <= nFirst + kRecentFiles; ++item)
        menu->setMenuItemVisible(item, false);
    for (int tool = 1; tool <= kRecentFiles; ++tool) {
        menu->setToolVisible(toolName(tool), false);
        menu->setToolChecked(toolName(tool), false);
    }
    if (count > 0) {
        menu->setMenuItemVisible(nFirst, true);
        // Showing stops at the first empty entry, as a hand-edited file may leave gaps.
        for (int k = 0; k < kRecentFiles && !gaRecentFiles[static_cast<size_t>(k)].empty(); ++k) {
            int maxLength = 60;
            const std::string caption =
                msFctShortenPath(gaRecentFiles[static_cast<size_t>(k)], maxLength);
            menu->setMenuItemVisible(nFirst + 1 + k, true);
            menu->setMenuItemCaption(nFirst + 1 + k, caption);
            menu->setToolVisible(toolName(k + 1), true);
            menu->setToolCaption(toolName(k + 1), caption);
        }
    }
    menu->recalcLayout();
}

RecentFileMenu* setRecentFileMenu(RecentFileMenu* menu) {
    RecentFileMenu* previous = recentFileMenu();
    recentFileMenu() = menu;
    return previous;
}

PlacementProvider setMainWindowPlacementProvider(PlacementProvider provider) {
    PlacementProvider previous = std::move(placementProvider());
    placementProvider() = std::move(provider);
    return previous;
}
