/*
 * Runs a print job from the setup to the last page. PrintJob lets the derived class prepare and
 * measure, then paints either on the printer or, for a PDF, into memory. Both ways share PrintOn
 * and PrintPages and hand an outcome back up, and only a failure is reported to the operator.
 */
#include "controls/PrinterJob.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>

#include "base/Numbers.h"
#include "platform/Files.h"
#include "platform/Prompts.h"
#include "platform/Service.h"

namespace sonavel {
namespace {

// Watches the whole application for a quit event while pages are being drawn. The filter goes away
// with the object at the end of PrintPages.
class AbortProcedure final : private QObject {
public:
    AbortProcedure() { QCoreApplication::instance()->installEventFilter(this); }

    /// Lets timers and replies run. Returns false once the program has been told to quit.
    bool Continue() const {
        // User input is held back, so the operator cannot start something else in the middle of a
        // page.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return !m_quitting;
    }

private:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Quit) m_quitting = true;
        // The quit event is only noted and still takes its normal course.
        return false;
    }

    bool m_quitting = false;
};

}  // namespace

bool CPrinterJob::DoPreparePrinting(PrintInfo& info) {
    return Service<Prompts>::Get().SetUpPrinter(info.printer);
}

void CPrinterJob::PrintJob() {
    PrintInfo info;
    info.printer.setDocName(m_title);
    // Ends without a message, and OnEndPrinting is not called.
    if (!OnPreparePrinting(info, false)) return;

    // Read after the preparation, which may change the paper, and before OnBeginPrinting, which
    // lays out the pages within it.
    info.drawRect = QRect(0, 0, info.printer.width(), info.printer.height());
    OnBeginPrinting(info);
    const bool toFile = info.printer.outputFormat() == QPrinter::PdfFormat;
    const Outcome outcome = toFile ? PrintToFile(info) : PrintOn(info.printer, info);
    OnEndPrinting(info);
    if (outcome == Outcome::Failed) ShowMessage("Could not start print job.");
}

// By way of memory, because QPrinter empties the old file first and then overlooks every failure to write.
CPrinterJob::Outcome CPrinterJob::PrintToFile(PrintInfo& info) {
    QBuffer memory;
    memory.open(QIODevice::WriteOnly);
    QPdfWriter writer(&memory);
    writer.setTitle(m_title);
    // The derived class has measured on info.printer, so the writer must match its resolution and
    // page layout or the drawing would not fit.
    writer.setResolution(info.printer.resolution());
    writer.setPageLayout(info.printer.pageLayout());
    const Outcome outcome = PrintOn(writer, info);
    // Returning here leaves an existing file of that name untouched.
    if (outcome != Outcome::Printed) return outcome;

    const Bytes file(memory.data().begin(), memory.data().end());
    return WriteFileSafely(info.printer.outputFileName(), file) ? Outcome::Printed : Outcome::Failed;
}

CPrinterJob::Outcome CPrinterJob::PrintOn(QPagedPaintDevice& device, PrintInfo& info) {
    QPainter painter;
    if (!painter.begin(&device)) return Outcome::Failed;
    const Outcome outcome = PrintPages(painter, device, info);
    if (outcome != Outcome::Printed) info.printer.abort();
    // end() runs in every case. If it fails after all pages were drawn, the job counts as failed;
    // an earlier bad outcome is kept.
    return painter.end() || outcome != Outcome::Printed ? outcome : Outcome::Failed;
}

CPrinterJob::Outcome CPrinterJob::PrintPages(QPainter& painter, QPagedPaintDevice& device, PrintInfo& info) {
    // With an unknown last page, only the first page is printed.
    const Range pages{info.minPage, info.maxPage == PrintInfo::kUnknownLastPage ? info.minPage : info.maxPage};
    // Any other choice of pages is left to the print system, which must then be given them all.
    const bool choosesHere =
        info.printer.printRange() == QPrinter::PageRange || info.printer.outputFormat() == QPrinter::PdfFormat;
    const QPageRanges chosen = choosesHere ? info.printer.pageRanges() : QPageRanges();
    // Choosing pages 2 to 9 of a job with five prints 2 to 5.
    int first = chosen.isEmpty() ? pages.min : pages.Clamp(chosen.firstPage());
    int last = chosen.isEmpty() ? pages.max : pages.Clamp(chosen.lastPage());
    if (info.printer.pageOrder() == QPrinter::LastPageFirst) std::swap(first, last);
    const int step = last >= first ? 1 : -1;

    AbortProcedure abortProcedure;
    // Comparing with last + step serves both directions: from 5 down to 2, the loop stops at 1.
    for (int page = first; page != last + step; page += step) {
        // The dialog also takes lists such as "1,3".
        if (page != first && page != last && !chosen.isEmpty() && !chosen.contains(page)) continue;
        // begin() has already opened the first page, so a new one is needed only from the second
        // on.
        if (page != first && !device.newPage()) return Outcome::Failed;
        info.currentPage = page;
        // Keeps the pen, font and scaling of one page from reaching the next.
        painter.save();
        OnPrint(painter, info);
        painter.restore();
        if (!abortProcedure.Continue()) return Outcome::Abandoned;
    }
    return Outcome::Printed;
}

}  // namespace sonavel
