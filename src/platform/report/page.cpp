/*
 * Replays a finished page into a sink: begin, each band in order, end.
 */
#include "platform/report/page.h"

namespace report {

void writePage(PageSink& sink, const Page& page) {
    sink.beginPage(page.number, page.orientation);
    for (const PlacedBand& band : page.bands) {
        sink.add(band);
    }
    sink.endPage();
}

} // namespace report
