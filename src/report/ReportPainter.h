#pragma once

#include "ReportPages.h"

class GlyphRunCache;
class QPagedPaintDevice;
class QPainter;

// Draws laid-out pages onto a printer or a PDF writer whose page layout is in full-page mode
// (painting starts at the paper's corner).
namespace ReportPainter {
// The pages' fonts as they are set on a painter of a device of that resolution whose coordinates
// are scaled to the layout's units.
std::vector<QFont> deviceFonts(const ReportPages &pages, double deviceDpi);
// One page; the painter's coordinates are the layout's units, the texts shaped for the painter's
// device by `glyphs`, which is made for these pages and kept from page to page.
void paintPage(QPainter &painter, const ReportPages &pages, int pageIndex, GlyphRunCache &glyphs);
// Every page, a new page of the device between them. False when the device could not be opened.
bool print(const ReportPages &pages, QPagedPaintDevice &device);
}
