#pragma once

// The report's paper and the two graph pages that follow its text: the velocity and torque
// pictures with their captions on one page, the torque/speed picture on the next. Every report
// build writes the three pictures into fixed files of the program folder; the word-processor
// document takes them from there, so they always belong to the report built last, whichever
// axis it was. The captions go with the build that made them.

#include <QImage>
#include <QSize>
#include <array>
#include <string>
#include <vector>

#include "common/ui/PagedDocument.h"
#include "sizing/graphs/GraphPictures.h"
#include "sizing/report/ReportLineWriter.h"

// Size of every graph picture on the page, twips, and in dots in its file (120 dots per inch).
inline constexpr double kReportGraphWidth = 9000.0;
inline constexpr double kReportGraphHeight = 4995.0;
QSize reportGraphPictureDots();

// The picture file of a kind in the program folder: "VelocityGraph.png", "TorqueGraph.png",
// "PerformanceGraph.png".
std::string msFctReportGraphFile(int nGraphKind);
// The three picture files, velocity, torque and torque/speed.
std::vector<std::string> maFctReportGraphFiles();

// The captions of the velocity and torque pictures: the axis title, " - " and "Velocity Graph"
// or "Torque Graph".
struct ReportGraphCaptions {
    std::string velocity;
    std::string torque;
};

// What the captions begin with: the axis title, or "Axis #" and the slot number without one.
std::string msFctReportGraphTitle(int nAxisID);
// Both captions for the axis.
ReportGraphCaptions reportGraphCaptions(int nAxisID);

// The report's paper, US Letter. The text margin leaves room for a full wrapped line of 80
// characters at 10 points on the right (a fixed-pitch character is 0.6 of its size wide).
PageSetup reportPageSetup();

// The three pictures of a report build, by ReportGraphKind; an empty one could not be written.
using ReportGraphPictures = std::array<QImage, kReportGraphPictures>;

// Adds the two graph pages after the report text: a new page, one empty line (it reaches the
// plain-text copy too), the bold velocity caption and its picture, the bold torque caption and
// its picture; then a new page with the torque/speed picture. The pictures are read back from
// their files and placed at the header picture's left edge. False when a picture file cannot be
// read back; its place on the page stays empty.
[[nodiscard]] bool mbFctPlaceGraphPages(PagedDocument& document, ReportLineWriter& writer,
                                        double nPictureLeft, const ReportGraphCaptions& captions);
// The same with the pictures as they were just written to their files, which the build need
// not read back; an empty picture leaves its place empty and makes the result False.
[[nodiscard]] bool mbFctPlaceGraphPages(PagedDocument& document, ReportLineWriter& writer,
                                        double nPictureLeft, const ReportGraphCaptions& captions,
                                        const ReportGraphPictures& pictures);
