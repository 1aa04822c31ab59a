#pragma once

#include "ReportPages.h"

class QPagedPaintDevice;
class QPainter;

// Draws laid-out pages onto a printer or a PDF writer whose page layout is in full-page mode
// (painting starts at the paper's corner).
namespace ReportPainter {
// One page; the painter's coordinates are the layout's units.
void paintPage(QPainter &painter, const ReportPages &pages, int pageIndex, double deviceDpi);
// Every page, a new page of the device between them. False when the device could not be opened.
bool print(const ReportPages &pages, QPagedPaintDevice &device);
}
