#pragma once

// What a line graph shows, as plain data: its titles, the values its vertical axis spans, the
// spacing of its labels along x and its lines. The sizing program decides what its graphs and its
// report's pictures show below its windows; the graph widget draws a picture as it is given.

#include <optional>
#include <string>
#include <vector>

// One point of a graph: its position along x (a time, a speed) and its value.
struct GraphPoint {
    double x = 0;
    double y = 0;
};

// Values an axis spans whatever the points are; without them it spans the points. Either way
// it reaches out to the round ticks next to the ends.
struct GraphRange {
    double minimum = 0.0;
    double maximum = 1.0;
};

// One line, drawn through its points in their order (equal x positions give a vertical step).
struct GraphLine {
    int colour = 0;      // graph palette number
    std::string legend;  // empty: no legend entry; a line break starts a second line
    std::vector<GraphPoint> points;
};

struct GraphPicture {
    std::string title;
    std::string bottomTitle;
    std::string leftTitle;
    std::optional<GraphRange> yRange;  // none: the vertical axis spans the points
    int xLabelSpacing = 0;             // labels along x no closer than this when above 1
    std::vector<GraphLine> lines;
    std::string note;  // written across the plot: why it holds no line; empty: none
};
