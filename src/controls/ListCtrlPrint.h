// Prints a list as a ruled table across the width of the page, with a header on every page. It borrows the list.
#pragma once

#include <vector>

#include "controls/Lists.h"
#include "controls/PrinterJob.h"

namespace sonavel {

class CListCtrlPrint : public CPrinterJob {
public:
    /// In `pageNumberFormat` the first "%d" stands for the page and the second for the page count.
    CListCtrlPrint(const ReportList& list, QString headerText, QString pageNumberFormat);

protected:
    bool OnPreparePrinting(PrintInfo& info, bool preview) override;
    void OnBeginPrinting(PrintInfo& info) override;
    void OnPrint(QPainter& painter, const PrintInfo& info) override;

private:
    struct Header {
        QString pageNumber;
        QRect textBox;
        int height = 0;
    };

    Header LayOutHeader(int page, int pageCount) const;
    /// The heading is row -1.
    void DrawRow(QPainter& painter, int row, int top) const;

    const ReportList& m_list;
    QString m_headerText;
    QString m_pageNumberFormat;

    QFont m_headerFont;
    QFont m_printFont;
    QRect m_area;
    std::vector<int> m_columnEdges;
    int m_rowHeight = 0;
    int m_rowsPerPage = 1;
};

}  // namespace sonavel
