#include "tests/common/SystemDbFixture.h"

#include "common/basEnvironment.h"
#include "common/basProgram.h"
#include "common/basResText.h"
#include "common/basUnitChoices.h"
#include "tests/support/SqlFixture.h"

const char* const kSystemDbSchema = R"(
CREATE TABLE UnitList ("Active" INTEGER, "ID" INTEGER, "Type" INTEGER, "Class" TEXT,
                       "Text" TEXT, "Default" INTEGER, "BasicUnit" INTEGER);
CREATE TABLE ConversionFactors ("From" INTEGER, "To" INTEGER, "Factor" REAL, "Divisor" REAL);
CREATE TABLE ParameterSetup ("Index" INTEGER, "MechID" INTEGER, "UnitID" INTEGER,
                             "Status" INTEGER, "TextID" INTEGER, "HelpID" INTEGER);
CREATE TABLE FunctionalitySettings ("Customization" INTEGER, "JerkLimitation" INTEGER,
                                    "HoldingBrake" INTEGER, "ComponentDB" INTEGER);
)";

SystemDbFixture::SystemDbFixture()
    : savedSystem_(gnUnitSystem),
      savedRotary_(gaRotaryUnits),
      savedEE_(gaEEUnits),
      savedMetric_(gaMetricUnits) {}

SystemDbFixture::~SystemDbFixture() {
    mSubCloseSystemDatabase();
    gnUnitSystem = savedSystem_;
    gaRotaryUnits = savedRotary_;
    gaEEUnits = savedEE_;
    gaMetricUnits = savedMetric_;
    gnLanguageOffset = 0;
    selectProgram(Program::Sizing);
}

void SystemDbFixture::createSystemDb(const std::string& rowsSql) {
    gsSystemDatabase = folder_.file("Quantello.Mdb");
    testing_support::createDatabase(gsSystemDatabase, std::string(kSystemDbSchema) + rowsSql);
}

void SystemDbFixture::loadUnits(const std::string& rowsSql) {
    createSystemDb(rowsSql);
    ASSERT_TRUE(mbFctOpenSystemDatabase());
    ASSERT_TRUE(mbFctLoadUnitList());
    ASSERT_TRUE(mbFctLoadConversionFactors());
}
