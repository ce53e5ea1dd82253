// Where Window > Tile puts the child windows: in bands, none smaller than it needs, and all of
// them inside the area whenever some sharing of the bands allows it.

#include <gtest/gtest.h>

#include <QRect>
#include <QSize>
#include <ostream>
#include <string>
#include <vector>

#include "common/ui/ChildWindows.h"

namespace tiled_places_test {

namespace {

struct TileCase {
    std::string name;
    std::vector<QSize> least;  // what each window needs, in the order of the windows
    bool horizontally;
    std::vector<QRect> places;  // left, top, width, height
};

void PrintTo(const TileCase& c, std::ostream* os) { *os << c.name; }

class TiledPlaces : public ::testing::TestWithParam<TileCase> {};

// Every case tiles in an area of 1000 x 600 pixels.
TEST_P(TiledPlaces, FollowTheBandsThatKeepEveryWindowInside) {
    const TileCase& c = GetParam();
    EXPECT_EQ(tiledPlaces(c.least, QSize(1000, 600), c.horizontally), c.places);
}

const QSize kSmall(200, 100);

INSTANTIATE_TEST_SUITE_P(
    Cases, TiledPlaces,
    ::testing::Values(
        // 4 columns of 1000 / 4 = 250, each the area's full height.
        TileCase{"VerticallyEachWindowItsColumn",
                 {kSmall, kSmall, kSmall, kSmall},
                 false,
                 {{0, 0, 250, 600}, {250, 0, 250, 600}, {500, 0, 250, 600}, {750, 0, 250, 600}}},
        // 300 > 1000 / 4 = 250, so four columns would run 200 past the area; three columns of
        // 333 take them, the last two windows sharing the third, 600 / 2 = 300 high each.
        TileCase{"VerticallyFourTooWideTakeThreeColumns",
                 {{300, 200}, {300, 200}, {300, 200}, {300, 200}},
                 false,
                 {{0, 0, 333, 600}, {333, 0, 333, 600}, {666, 0, 333, 300}, {666, 300, 333, 300}}},
        // 400 > 333: two columns of 500, two windows of 300 high in each.
        TileCase{"VerticallyFourWiderTakeTwoColumns",
                 {{400, 200}, {400, 200}, {400, 200}, {400, 200}},
                 false,
                 {{0, 0, 500, 300}, {0, 300, 500, 300}, {500, 0, 500, 300}, {500, 300, 500, 300}}},
        // The 600 wide window fits no column narrower than the area: one column, three rows of
        // 600 / 3 = 200.
        TileCase{"VerticallyOneWideWindowTakesOneColumn",
                 {{100, 100}, {100, 100}, {600, 100}},
                 false,
                 {{0, 0, 1000, 200}, {0, 200, 1000, 200}, {0, 400, 1000, 200}}},
        // Two columns of 500 < 600, one column of two rows of 300 < 400: no sharing keeps them
        // inside; each takes its least size side by side, the second beyond the area.
        TileCase{"VerticallyNothingFitsRunsBeyond",
                 {{600, 400}, {600, 400}},
                 false,
                 {{0, 0, 600, 600}, {600, 0, 600, 600}}},
        // 2 rows of 600 / 2 = 300, each the area's full width.
        TileCase{"HorizontallyEachWindowItsRow",
                 {kSmall, kSmall},
                 true,
                 {{0, 0, 1000, 300}, {0, 300, 1000, 300}}},
        // 250 > 600 / 3 = 200: two rows of 300, the last two windows sharing the second, 500
        // wide each.
        TileCase{"HorizontallyThreeTooHighTakeTwoRows",
                 {{300, 250}, {300, 250}, {300, 250}},
                 true,
                 {{0, 0, 1000, 300}, {0, 300, 500, 300}, {500, 300, 500, 300}}},
        TileCase{"NoWindows", {}, false, {}}));

}  // namespace

}  // namespace tiled_places_test
