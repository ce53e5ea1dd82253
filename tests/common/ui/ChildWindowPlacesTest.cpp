// Where Window > Cascade puts the child windows: a step apart from the top left corner, of one
// size, and all of them inside the area however many there are; and where Arrange Icons puts
// the minimised ones: in rows along the bottom.

#include <gtest/gtest.h>

#include <QRect>
#include <QSize>
#include <ostream>
#include <string>
#include <vector>

#include "common/ui/ChildWindows.h"

namespace child_window_places_test {

namespace {

struct CascadeCase {
    std::string name;
    std::vector<QSize> least;   // what each window needs, in the order of the windows
    std::vector<QRect> places;  // left, top, width, height
};

void PrintTo(const CascadeCase& c, std::ostream* os) { *os << c.name; }

class CascadedPlaces : public ::testing::TestWithParam<CascadeCase> {};

// Every case cascades in an area of 1000 x 600 pixels with a step of 30 (a title bar). A run
// then holds 1 + (600 / 2) / 30 = 11 windows, each at least half the area.
TEST_P(CascadedPlaces, StepFromTheCornerAndStayInside) {
    const CascadeCase& c = GetParam();
    const QSize space(1000, 600);
    const std::vector<QRect> places = cascadedPlaces(c.least, space, 30);
    EXPECT_EQ(places, c.places);
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (c.least[i].width() > space.width() || c.least[i].height() > space.height()) continue;
        EXPECT_TRUE(QRect(QPoint(0, 0), space).contains(places[i])) << i;
    }
}

const QSize kSmall(200, 100);

std::vector<QRect> twelveSmall() {
    // Eleven of 1000 - 10 x 30 = 700 by 600 - 10 x 30 = 300, the last at 300, 300 ending at the
    // area's corner; the twelfth starts the next run at the corner.
    std::vector<QRect> places;
    for (int i = 0; i < 11; ++i) places.emplace_back(i * 30, i * 30, 700, 300);
    places.emplace_back(0, 0, 700, 300);
    return places;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CascadedPlaces,
    ::testing::Values(
        // Three windows of 1000 - 2 x 30 = 940 by 600 - 2 x 30 = 540, a step apart.
        CascadeCase{"ThreeWindows",
                    {kSmall, kSmall, kSmall},
                    {{0, 0, 940, 540}, {30, 30, 940, 540}, {60, 60, 940, 540}}},
        // Six windows: 1000 - 5 x 30 = 850 by 600 - 5 x 30 = 450, the last ending at 600.
        CascadeCase{"SixWindowsEndAtTheBottom",
                    {kSmall, kSmall, kSmall, kSmall, kSmall, kSmall},
                    {{0, 0, 850, 450},
                     {30, 30, 850, 450},
                     {60, 60, 850, 450},
                     {90, 90, 850, 450},
                     {120, 120, 850, 450},
                     {150, 150, 850, 450}}},
        CascadeCase{"TwelveWindowsStartASecondRun", std::vector<QSize>(12, kSmall), twelveSmall()},
        // The second needs 980 wide, more than 970: it takes 980 and steps only 20 across, to
        // end at the area's right edge.
        CascadeCase{
            "AWideWindowStepsLess", {kSmall, {980, 100}}, {{0, 0, 970, 570}, {20, 30, 980, 570}}},
        // One window alone takes the whole area.
        CascadeCase{"OneWindow", {kSmall}, {{0, 0, 1000, 600}}},
        // A window larger than the area stays at the corner and reaches beyond it, to be
        // scrolled to.
        CascadeCase{
            "LargerThanTheArea", {kSmall, {1200, 700}}, {{0, 0, 970, 570}, {0, 0, 1200, 700}}},
        CascadeCase{"NoWindows", {}, {}}));

// Icons of 150 x 30 in an area of 400 x 300: two to a row (a third would end at 450), the
// first row along the bottom, the next above it.
TEST(IconPlaces, RowsAlongTheBottomFromTheLeft) {
    const QSize icon(150, 30);
    EXPECT_EQ(iconPlaces({icon, icon, icon}, QSize(400, 300)),
              (std::vector<QRect>{{0, 270, 150, 30}, {150, 270, 150, 30}, {0, 240, 150, 30}}));
    // An icon wider than the area keeps a row of its own.
    EXPECT_EQ(iconPlaces({{500, 30}, icon}, QSize(400, 300)),
              (std::vector<QRect>{{0, 270, 500, 30}, {0, 240, 150, 30}}));
    EXPECT_TRUE(iconPlaces({}, QSize(400, 300)).empty());
}

}  // namespace

}  // namespace child_window_places_test
