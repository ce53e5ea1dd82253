#include <gtest/gtest.h>

#include <ostream>

#include "common/basPageLabel.h"

namespace {

struct LabelCase {
    const char* sTemplate;
    int nPage;
    int nPageCount;
    const char* sLabel;
};

void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << '"' << c.sTemplate << "\" " << c.nPage << " of " << c.nPageCount;
}

class PageLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(PageLabel, WritesThePageOverTheSecondBlank) {
    const LabelCase& c = GetParam();
    EXPECT_EQ(msFctPageLabel(c.sTemplate, c.nPage, c.nPageCount), c.sLabel);
}

INSTANTIATE_TEST_SUITE_P(Labels, PageLabel,
                         ::testing::Values(
                             // The data sheet's template.
                             LabelCase{"Page   Of ", 1, 2, "Page 1 Of 2  "},
                             LabelCase{"Page   Of ", 12, 15, "Page 12Of 15  "},
                             LabelCase{"Page   Of ", 3, 3, "Page 3 Of 3  "},
                             // The report's template: page 3 of 12, and a two-digit page filling
                             // the blank before the word.
                             LabelCase{"Page   of ", 3, 12, "Page 3 of 12  "},
                             LabelCase{"Page   of ", 12, 15, "Page 12of 15  "},
                             // Three digits reach no further than the template's end.
                             LabelCase{"Page   of ", 123, 200, "Page 123f 200  "},
                             // A template without two blanks in a row keeps its text.
                             LabelCase{"Page of ", 4, 9, "Page of 9  "}));

}  // namespace
