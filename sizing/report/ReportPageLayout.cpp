/*
 * Derives the header picture's rectangle and its rule from page, margin and picture sizes alone.
 */
#include "sizing/report/ReportPageLayout.h"

#include <cmath>

ReportHeaderLayout mFctReportHeaderLayout(double nPageWidth, double nRightMargin, double nTopMargin,
                                          double nPictureWidth, double nPictureHeight) {
    ReportHeaderLayout layout;
    // The width between the margins is taken in whole twips before it is halved.
    const double half = std::round(nPageWidth - kReportPictureMargin - nRightMargin) / 2.0;
    // For a page 12240 wide, a right margin of 720 and a picture 3000 wide, half is 5400, so the
    // picture runs from 4620 to 7620.
    layout.pictureLeft = kReportPictureMargin + half - nPictureWidth / 2.0;
    layout.pictureRight = layout.pictureLeft + nPictureWidth;
    layout.pictureTop = nTopMargin;
    layout.pictureBottom = nTopMargin + nPictureHeight;
    layout.ruleLeft = kReportTextMargin - 50.0;
    layout.ruleRight = nPageWidth - nRightMargin + 50.0;
    layout.ruleY = layout.pictureBottom + 100.0;
    return layout;
}
