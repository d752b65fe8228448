/*
 * Measures the whole table once in OnBeginPrinting, in the printer's pixels, and then draws each
 * page from those measures. OnBeginPrinting must run first, because OnPrint and DrawRow rely on
 * its fonts, area, column edges and rows per page. LayOutHeader serves both steps, once to reserve
 * room and again to place the real page numbers. Each page finds its rows from its own number, so
 * pages can be printed in any order.
 */
#include "controls/ListCtrlPrint.h"

#include <QHeaderView>

namespace sonavel {
namespace {

// Ten millimetres; at 300 dots per inch this becomes 118 pixels.
constexpr double kMarginInches = 10 / 25.4;
constexpr int kHeaderPoints = 10;
constexpr int kPrintPoints = 8;
constexpr int kRowPadding = 4;
constexpr int kHeadingRow = -1;
constexpr int kRulesPerInch = 300;
constexpr int kNumberFlags = Qt::AlignRight | Qt::TextWordWrap;
constexpr int kTextFlags = Qt::AlignLeft | Qt::TextWordWrap;

QString FillIn(QString format, std::initializer_list<int> numbers) {
    for (const int number : numbers) {
        const qsizetype place = format.indexOf("%d");
        // "%d/%d" with 2 and 5 becomes "2/5". A number without a placeholder left is dropped.
        if (place >= 0) format.replace(place, 2, QString::number(number));
    }
    return format;
}

}  // namespace

CListCtrlPrint::CListCtrlPrint(const ReportList& list, QString headerText, QString pageNumberFormat)
    : m_list(list), m_headerText(std::move(headerText)), m_pageNumberFormat(std::move(pageNumberFormat)) {
    m_headerText.remove('\r');
}

bool CListCtrlPrint::OnPreparePrinting(PrintInfo& info, bool preview) {
    // An empty list is turned down before the base class prepares anything.
    return m_list.rowCount() > 0 && m_list.columnCount() > 0 && CPrinterJob::OnPreparePrinting(info, preview);
}

void CListCtrlPrint::OnBeginPrinting(PrintInfo& info) {
    m_headerFont = QFont(QFont("Arial", kHeaderPoints), &info.printer);
    m_printFont = QFont(QFont("Arial", kPrintPoints), &info.printer);
    m_rowHeight = QFontMetrics(m_printFont).height() + kRowPadding;
    const int margin = qRound(kMarginInches * info.printer.resolution());
    m_area = info.drawRect.adjusted(margin, margin, -margin, -margin);

    // At least 1, because the edges are divided by it. The 64-bit type keeps edge times width from
    // overflowing.
    const qint64 screenWidth = std::max(m_list.horizontalHeader()->length(), 1);
    m_columnEdges = {m_area.x()};
    for (qint64 column = 0, edge = 0; column < m_list.columnCount(); ++column) {
        edge += m_list.columnWidth(column);
        // Scaling the running edge instead of each width keeps rounding from adding up: three
        // columns of 100 on a width of 1000 end at 333, 666 and 1000. There is one edge more than
        // there are columns, which DrawRow needs for its last cell.
        m_columnEdges.push_back(m_area.x() + edge * m_area.width() / screenWidth);
    }

    // The page count depends on this height and is not known yet, so zeros stand in for the
    // numbers.
    const int room = m_area.height() - LayOutHeader(0, 0).height - m_rowHeight;
    // Each row takes one pixel more for its rule, and one row is held back. With 1000 pixels of
    // room and rows of 49 that gives 1000 / 50 - 1 = 19. The minimum of 1 also protects the
    // division below.
    m_rowsPerPage = std::max(room / (m_rowHeight + 1) - 1, 1);
    // Rounds up: 45 rows at 19 a page need 3 pages.
    info.maxPage = (m_list.rowCount() + m_rowsPerPage - 1) / m_rowsPerPage;
}

CListCtrlPrint::Header CListCtrlPrint::LayOutHeader(int page, int pageCount) const {
    const auto measure = [this](const QRect& box, int flags, const QString& text) {
        return text.isEmpty() ? QSize(0, 0) : QFontMetrics(m_headerFont).boundingRect(box, flags, text).size();
    };
    Header header;
    header.pageNumber = FillIn(m_pageNumberFormat, {page, pageCount});
    const QSize number = measure(m_area, kNumberFlags, header.pageNumber);
    // Gives up the width of the page number, so that the header text wraps before it.
    header.textBox = m_area.adjusted(0, 0, -number.width(), 0);
    header.height = std::max(number.height(), measure(header.textBox, kTextFlags, m_headerText).height());
    return header;
}

void CListCtrlPrint::OnPrint(QPainter& painter, const PrintInfo& info) {
    const Header header = LayOutHeader(info.currentPage, info.maxPage);
    painter.setPen(QPen(Qt::black, std::max(info.printer.resolution() / kRulesPerInch, 1)));
    painter.setFont(m_headerFont);
    painter.drawText(m_area, kNumberFlags, header.pageNumber);
    painter.drawText(header.textBox, kTextFlags, m_headerText);

    painter.setFont(m_printFont);
    int top = m_area.y() + header.height;
    DrawRow(painter, kHeadingRow, top);
    top += m_rowHeight;
    for (int i = 0; i < m_rowsPerPage; ++i, top += m_rowHeight + 1) {
        // At 19 rows a page, page 3 starts at row 38. Rows past the end of the list are still
        // ruled, so the last page has a full grid.
        DrawRow(painter, (info.currentPage - 1) * m_rowsPerPage + i, top);
    }
    painter.drawLine(m_columnEdges.front(), top - 1, m_columnEdges.back(), top - 1);
}

void CListCtrlPrint::DrawRow(QPainter& painter, int row, int top) const {
    painter.drawLine(m_columnEdges.front(), top, m_columnEdges.back(), top);
    for (const int x : m_columnEdges) painter.drawLine(x, top, x, top + m_rowHeight);
    if (row >= m_list.rowCount()) return;

    for (int column = 0; column < m_list.columnCount(); ++column) {
        // The heading item also sets the alignment of the cells below it. Every column must have
        // one, as ReportList::AddColumn provides.
        const QTableWidgetItem& heading = *m_list.horizontalHeaderItem(column);
        const QString text = row == kHeadingRow ? heading.text() : m_list.GetCell(row, column);
        const QRect cell(m_columnEdges[column], top, m_columnEdges[column + 1] - m_columnEdges[column], m_rowHeight);
        // On upright paper the longest values are a little wider than their column, and a backup must not lose them.
        const double fit =
            std::min(1.0, 0.96 * cell.width() / std::max(painter.fontMetrics().horizontalAdvance(text), 1));
        painter.save();
        painter.translate(cell.topLeft());
        painter.scale(fit, 1);
        // The box is widened by as much as the scale narrows it: a text of 120 in a cell of 100
        // gets a scale of 0.8 and a box of 125, which prints as 100.
        painter.drawText(QRectF(0, 0, cell.width() / fit, cell.height()),
                         (heading.textAlignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine,
                         text);
        painter.restore();
    }
}

}  // namespace sonavel
