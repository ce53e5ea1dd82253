#pragma once

// Reports of the sample application's axes built as the report window builds them: the sample
// catalog open with the access defaults a first start registers for it (every motor type and
// manufacturer), Metric units, the report colour and font of the shipped settings and a fixed
// date, so the text is stable.

#include <functional>
#include <string>
#include <vector>

#include "common/basEnvironment.h"
#include "common/basUserCatalogLists.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/foundation/basCatalogRegistrations.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/report/ReportBuilder.h"
#include "sizing/select/AccessMethods.h"
#include "sizing/select/SelectionOverview.h"
#include "tests/sizing/catalog/SearchTesting.h"
#include "tests/sizing/report/RecordingReportTarget.h"

class SampleReportFixture : public catalog_testing::CatalogTest {
  protected:
    SampleReportFixture() {
        openCatalogs({"SampleMotors.UDB"});
        mSubCollectUserManufacturers();
        mSubSetDefaultRegistrations();
        gnUnitSystem = 1;  // the sample is a Metric application
        gnReportTextColor = 0;
        gnReportFontSize = 10;
        gbJerkLimitation = true;  // the shipped settings offer the S-curve
    }
    ~SampleReportFixture() override {
        gsAppFile = savedAppFile_;
        gbJerkLimitation = savedJerk_;
        gaRegisteredMotorTypes = savedMotorTypes_;
        gaRegisteredManufacturers = savedManufacturers_;
    }

    // The report text of the axis; without compareTriples the axis's access methods (the
    // defaults, where no selection window chose others) rate the selected motor.
    std::string buildReport(int axis,
                            std::function<std::vector<SearchTriple>()> compareTriples = {}) {
        ReportBuildRequest request;
        request.nAxisID = axis;
        request.sAxisTag = std::to_string(axis);
        request.sDate = "03-07-2026";
        request.compareTriples = std::move(compareTriples);
        mSubBuildReport(writer, request);
        return writer.reportCopy();
    }

    // The record the report's performance notes read for the axis: its motor compared in the
    // axis's access methods, as the report compares it.
    static FoundMotorList reportComparison(int axis) {
        return compareSelectedMotor(axis, axisAccessTriples(axis),
                                    mbFctGetBrakeAppliedAtZeroSpeed(axis), RatingReferences{})
            .compared;
    }

    RecordingReportTarget target;
    ReportLineWriter writer{target};

  private:
    std::string savedAppFile_ = gsAppFile;
    bool savedJerk_ = gbJerkLimitation;
    std::vector<std::string> savedMotorTypes_ = gaRegisteredMotorTypes;
    std::vector<std::string> savedManufacturers_ = gaRegisteredManufacturers;
};
