#include "tests/sizing/design/DemoAxisFixture.h"

#include "common/basCatalogLists.h"
#include "common/basEnvironment.h"
#include "common/basUnitChoices.h"
#include "platform/Environment.h"
#include "sizing/appfile/basDatabaseAccess.h"
#include "sizing/engine/basAxisCalculations.h"

namespace design_testing {

DemoAxisTest::DemoAxisTest() : separator_(gsDecimalSeparator) {
    gsDecimalSeparator = std::string(1, '.');
    platform::setDecimalSeparatorOverride(gsDecimalSeparator);
    gnUnitSystem = 1;  // the sample is a Metric application
    mSubClearAllAxes();
    EXPECT_TRUE(mbFctReadApplicationFile(gsAppPath + "Demo.Dat"));
    gaUserDbNames = {"SampleMotors.UDB"};
    EXPECT_TRUE(mbFctOpenCatalogDatabases(false));
}

DemoAxisTest::~DemoAxisTest() {
    mSubCloseCatalogDatabases(false);
    gaUserDbNames = {};
    mSubClearAllAxes();
    gsDecimalSeparator = separator_;
    platform::setDecimalSeparatorOverride(std::nullopt);
}

}  // namespace design_testing
