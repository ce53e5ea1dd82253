/*
 * Lays the graph pictures and their captions onto the pages that follow the report text, and
 * supplies the file names, titles and paper size this needs. One form of mbFctPlaceGraphPages
 * loads the pictures from their files and hands them to the other, which does all the placing.
 * Text goes through the line writer and pictures straight to the document, so the two share the
 * document's vertical position. A missing picture leaves a gap and turns the result false, but the
 * rest is still placed.
 */
#include "sizing/ui/report/ReportGraphPages.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "common/basEnvironment.h"
#include "common/basResText.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/report/ReportPageLayout.h"

namespace {

constexpr int kAxisNumberText = 204;
constexpr int kTorqueGraphText = 249;
constexpr int kVelocityGraphText = 250;
constexpr double kGraphDotsPerInch = 120.0;
// The first picture and each caption's picture stand this far below where they start from.
constexpr double kPictureGap = 450.0;
// The torque/speed picture stands this far below the top margin of its page.
constexpr double kPerformanceTop = 400.0;

// The picture kind is the index into this list, so the order has to match the constants that pick
// a picture when the pages are placed.
constexpr const char* kGraphFileNames[kReportGraphPictures] = {
    "VelocityGraph.png", "TorqueGraph.png", "PerformanceGraph.png"};

// The place of a picture that is missing stays empty.
bool placePicture(PagedDocument& document, const QImage& picture, const QRectF& rectangle) {
    if (picture.isNull()) return false;
    document.drawPicture(picture, rectangle);
    return true;
}

// A caption line in bold for the pages only.
void writeCaption(ReportLineWriter& writer, std::string caption) {
    // The caption is taken by value, so the writer gets a string of its own and the caller's
    // captions stay unchanged.
    writer.setLineBold(true);
    writer.mSubWriteReportLine(kReportPreviewOnly, caption, 0, kReportLineOutput);
}

}  // namespace

QSize reportGraphPictureDots() {
    // At 1440 twips to the inch, 9000 twips are 6.25 inches or 750 dots; the height of 4995 gives
    // 416.25, rounded to 416.
    return {static_cast<int>(std::lround(kReportGraphWidth / kTwipsPerInch * kGraphDotsPerInch)),
            static_cast<int>(std::lround(kReportGraphHeight / kTwipsPerInch * kGraphDotsPerInch))};
}

std::string msFctReportGraphFile(int nGraphKind) {
    // A kind out of range gives the nearest valid file instead of reading past the list: -1 leads
    // to the velocity picture.
    const int kind = std::clamp(nGraphKind, 0, kReportGraphPictures - 1);
    // Nothing is put between the two parts, so gsAppPath has to end with a path separator.
    return gsAppPath + kGraphFileNames[kind];
}

std::vector<std::string> maFctReportGraphFiles() {
    std::vector<std::string> files;
    for (int kind = 0; kind < kReportGraphPictures; ++kind)
        files.push_back(msFctReportGraphFile(kind));
    return files;
}

std::string msFctReportGraphTitle(int nAxisID) {
    std::string title = msFctGetAxisDescription(nAxisID);
    if (title.empty()) title = msFctResText(kAxisNumberText) + " " + std::to_string(nAxisID);
    return title;
}

ReportGraphCaptions reportGraphCaptions(int nAxisID) {
    const std::string title = msFctReportGraphTitle(nAxisID);
    return {title + " - " + msFctResText(kVelocityGraphText),
            title + " - " + msFctResText(kTorqueGraphText)};
}

PageSetup reportPageSetup() {
    PageSetup setup;
    // All values are in twips: 12240 by 15840 is 8.5 by 11 inches, 1440 is one inch and 540 is
    // 0.375 inch.
    setup.width = 12240.0;
    setup.height = 15840.0;
    setup.left = kReportTextMargin;
    setup.top = 1440.0;
    setup.right = 540.0;
    setup.bottom = 1440.0;
    return setup;
}

bool mbFctPlaceGraphPages(PagedDocument& document, ReportLineWriter& writer, double nPictureLeft,
                          const ReportGraphCaptions& captions) {
    ReportGraphPictures pictures;
    for (int kind = 0; kind < kReportGraphPictures; ++kind)
        pictures[static_cast<std::size_t>(kind)] =
            QImage(QString::fromStdString(msFctReportGraphFile(kind)));
    return mbFctPlaceGraphPages(document, writer, nPictureLeft, captions, pictures);
}

bool mbFctPlaceGraphPages(PagedDocument& document, ReportLineWriter& writer, double nPictureLeft,
                          const ReportGraphCaptions& captions,
                          const ReportGraphPictures& pictures) {
    bool placed = true;
    const double top = document.setup().top;
    document.newPage();
    std::string line;
    writer.mSubWriteReportLine(0, line, 0, kReportLineOutput);
    writeCaption(writer, captions.velocity);
    // The picture stands below its caption even when a large font pushes the caption down.
    double pictureTop = std::max(top + kPictureGap, document.y());
    // The &= always evaluates its right side, so one missing picture doesn't keep the later ones
    // from being drawn.
    placed &= placePicture(document, pictures[kVelocityGraphPicture],
                           QRectF(nPictureLeft, pictureTop, kReportGraphWidth, kReportGraphHeight));

    // With the top margin at 1440 and a caption of normal height, the first picture starts at
    // 1890, this caption at 1890 + 4995 + 450 = 7335 and the second picture at 7785. It ends at
    // 12780, above the bottom margin at 14400.
    const double captionTop = pictureTop + kReportGraphHeight + kPictureGap;
    document.setY(captionTop);
    writeCaption(writer, captions.torque);
    pictureTop = std::max(captionTop + kPictureGap, document.y());
    placed &= placePicture(document, pictures[kTorqueGraphPicture],
                           QRectF(nPictureLeft, pictureTop, kReportGraphWidth, kReportGraphHeight));

    document.newPage();
    placed &= placePicture(
        document, pictures[kPerformanceGraphPicture],
        QRectF(nPictureLeft, top + kPerformanceTop, kReportGraphWidth, kReportGraphHeight));
    return placed;
}
