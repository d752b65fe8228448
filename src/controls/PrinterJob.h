// Runs the print dialog and the page loop; a subclass draws the pages. The link keeps going while it prints.
#pragma once

#include <QPainter>
#include <QPrinter>

namespace sonavel {

struct PrintInfo {
    static constexpr int kUnknownLastPage = 0xFFFF;

    QPrinter printer{QPrinter::HighResolution};
    int minPage = 1;
    int maxPage = kUnknownLastPage;  ///< A job that never sets it prints one page.
    int currentPage = 1;
    QRect drawRect;  ///< The printable area, in the printer's pixels.
};

class CPrinterJob {
public:
    virtual ~CPrinterJob() = default;

    void PrintJob();

protected:
    /// Returning false cancels the job without a word.
    virtual bool OnPreparePrinting(PrintInfo& info, bool preview) { return preview || DoPreparePrinting(info); }
    virtual void OnBeginPrinting(PrintInfo& /*info*/) {}
    virtual void OnPrint(QPainter& /*painter*/, const PrintInfo& /*info*/) {}
    virtual void OnEndPrinting(PrintInfo& /*info*/) {}

    static bool DoPreparePrinting(PrintInfo& info);

private:
    enum class Outcome { Printed, Failed, Abandoned };

    Outcome PrintToFile(PrintInfo& info);
    Outcome PrintOn(QPagedPaintDevice& device, PrintInfo& info);
    Outcome PrintPages(QPainter& painter, QPagedPaintDevice& device, PrintInfo& info);

    QString m_title = "senza nome";
};

}  // namespace sonavel
