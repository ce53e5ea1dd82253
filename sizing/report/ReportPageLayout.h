#pragma once

// Where the header picture and its rule stand on the first report page, and the text margin
// of every page; all measures in twips from the top left corner of the paper.

// The left margin the header picture is centred from.
constexpr double kReportPictureMargin = 720.0;
// The left margin of all report text, on every page.
constexpr double kReportTextMargin = 1650.0;

struct ReportHeaderLayout {
    double pictureLeft = 0.0;
    double pictureTop = 0.0;
    double pictureRight = 0.0;
    double pictureBottom = 0.0;
    // The rule 100 twips below the picture, 50 twips beyond the text margins on both sides.
    double ruleLeft = 0.0;
    double ruleRight = 0.0;
    double ruleY = 0.0;
};

// The picture (nPictureWidth x nPictureHeight) centred between the picture margin and the right
// margin at the top margin, and the rule below it.
ReportHeaderLayout mFctReportHeaderLayout(double nPageWidth, double nRightMargin, double nTopMargin,
                                          double nPictureWidth, double nPictureHeight);
