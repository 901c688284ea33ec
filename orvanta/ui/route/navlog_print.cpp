#include "ui/route/navlog_print.h"

#include <algorithm>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include "ui/main_window/results_file.h"
#include "ui/widgets/fonts.h"

namespace orvanta {
namespace {

// Sizes of the printed texts, points: the title, the notes, the table
// (its nineteen columns fit across A4 at this size).
constexpr double kTitlePoints = 14.0;
constexpr double kTextPoints = 9.0;
constexpr double kTablePoints = 8.0;
// Margins of the page, millimetres: Qt's document print adds 2 cm of its
// own inside them, with the page number at the foot.
constexpr double kMargin_mm = 0.0;
// Width of the table's rules, points.
constexpr double kRuleWidth = 0.5;
// Room around a cell's text, points; the rows are tall enough to write in.
constexpr double kCellPadding = 3.0;
constexpr double kRowPadding = 5.0;
// Width of a blank column, per cent of the table's: about 18 mm on A4
// across, room for «1:25» or «1250» by hand.
constexpr double kBlankColumnPercent = 7.0;

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

QTextCharFormat CharFormat(double points, bool bold) {
    QTextCharFormat format;
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

// Width of the table on the page, points: A4 across less the margins and
// the 2 cm on each side that Qt's document print keeps inside them.
double TableWidthPoints() {
    constexpr double kPointsPerMm = 72.0 / 25.4;
    const double across = QPageSize(QPageSize::A4).size(QPageSize::Point).height();
    return across - 2.0 * (kMargin_mm + 20.0) * kPointsPerMm;
}

// The widths of the columns, each a share of the table: every column as
// wide as its widest text (the head and the totals in bold), the blank
// ones at least kBlankColumnPercent. The width left over goes to the blank
// columns, more room to write in. When the texts need more than the page
// has, every share shrinks alike and the names break at their blanks.
QList<QTextLength> ColumnWidths(const routes::TNavlog& navlog, const QFont& font) {
    // Metrics of the print font in points, taken from the font ten times
    // as many pixels high (small sizes round their widths to whole
    // pixels), with a little room for the print's own rounding.
    constexpr double kScale = 10.0;
    constexpr double kSlack = 1.1;
    QFont plain = font;
    plain.setPixelSize(static_cast<int>(kTablePoints * kScale));
    QFont bold = plain;
    bold.setBold(true);
    const QFontMetricsF plainMetrics(plain);
    const QFontMetricsF boldMetrics(bold);
    const double table = TableWidthPoints();
    std::vector<double> shares;
    double all = 0.0, blank = 0.0;
    for (std::size_t c = 0; c < navlog.columns.size(); ++c) {
        double width = boldMetrics.horizontalAdvance(Text(navlog.columns[c].head));
        for (const auto& row : navlog.rows) width = std::max(width, plainMetrics.horizontalAdvance(Text(row[c])));
        width = std::max(width, boldMetrics.horizontalAdvance(Text(navlog.totals[c])));
        double share = 100.0 * (width / kScale * kSlack + 2.0 * kCellPadding + 2.0 * kRuleWidth) / table;
        if (navlog.columns[c].actual) {
            share = std::max(share, kBlankColumnPercent);
            blank += share;
        }
        shares.push_back(share);
        all += share;
    }
    QList<QTextLength> widths;
    for (std::size_t c = 0; c < shares.size(); ++c) {
        double share = all > 100.0 ? shares[c] * 100.0 / all : shares[c];
        if (all < 100.0 && navlog.columns[c].actual) share += (100.0 - all) * shares[c] / blank;
        widths.append(QTextLength(QTextLength::PercentageLength, share));
    }
    return widths;
}

// A cell framed by thin black lines, as a paper navlog's table is ruled.
QTextTableCellFormat RuledCell() {
    QTextTableCellFormat cell;
    cell.setBorder(kRuleWidth);
    cell.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    cell.setBorderBrush(Qt::black);
    cell.setLeftPadding(kCellPadding);
    cell.setRightPadding(kCellPadding);
    return cell;
}

void FillCell(QTextTable& table, int row, int column, const std::string& text, routes::TNavlogAlign align, bool bold) {
    QTextTableCell cell = table.cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    QTextBlockFormat block;
    block.setAlignment(align == routes::TNavlogAlign::Right ? Qt::AlignRight : Qt::AlignLeft);
    cursor.setBlockFormat(block);
    cursor.insertText(Text(text), CharFormat(kTablePoints, bold));
}

}  // namespace

void SetUpNavlogPrinter(QPrinter& printer, const routes::TNavlog& navlog) {
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(kMargin_mm, kMargin_mm, kMargin_mm, kMargin_mm),
                                      QPageLayout::Millimeter));
    printer.setDocName(Text(navlog.title));
    printer.setCreator(QStringLiteral("Орванта"));
}

std::unique_ptr<QTextDocument> NavlogDocument(const routes::TNavlog& navlog) {
    auto document = std::make_unique<QTextDocument>();
    QFont font = SansFont(12);
    font.setPointSizeF(kTextPoints);
    document->setDefaultFont(font);
    document->setDocumentMargin(0);

    QTextCursor cursor(document.get());
    QTextBlockFormat titleBlock;
    titleBlock.setAlignment(Qt::AlignHCenter);
    titleBlock.setBottomMargin(8);
    cursor.setBlockFormat(titleBlock);
    cursor.insertText(Text(navlog.title), CharFormat(kTitlePoints, true));
    for (const std::string& note : navlog.notes) {
        cursor.insertBlock(QTextBlockFormat(), CharFormat(kTextPoints, false));
        cursor.insertText(Text(note));
    }
    cursor.insertBlock(QTextBlockFormat(), CharFormat(kTextPoints, false));

    const int columns = static_cast<int>(navlog.columns.size());
    const int rows = static_cast<int>(navlog.rows.size()) + 2;
    QTextTableFormat tableFormat;
    tableFormat.setHeaderRowCount(1);
    tableFormat.setBorder(kRuleWidth);
    tableFormat.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    tableFormat.setBorderBrush(Qt::black);
    tableFormat.setBorderCollapse(true);
    tableFormat.setCellSpacing(0);
    tableFormat.setCellPadding(kCellPadding);
    tableFormat.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    tableFormat.setColumnWidthConstraints(ColumnWidths(navlog, font));
    tableFormat.setTopMargin(6);
    QTextTable* table = cursor.insertTable(rows, columns, tableFormat);

    for (int c = 0; c < columns; ++c) {
        const routes::TNavlogColumn& column = navlog.columns[static_cast<std::size_t>(c)];
        QTextTableCellFormat head = RuledCell();
        head.setBackground(QColor(225, 225, 225));
        table->cellAt(0, c).setFormat(head);
        FillCell(*table, 0, c, column.head, column.align, true);
        for (int r = 1; r < rows; ++r) {
            const bool totals = r == rows - 1;
            const auto& cells = totals ? navlog.totals : navlog.rows[static_cast<std::size_t>(r - 1)];
            QTextTableCellFormat cellFormat = RuledCell();
            cellFormat.setTopPadding(kRowPadding);
            cellFormat.setBottomPadding(kRowPadding);
            table->cellAt(r, c).setFormat(cellFormat);
            FillCell(*table, r, c, cells[static_cast<std::size_t>(c)], column.align, totals);
        }
    }

    cursor.movePosition(QTextCursor::End);
    for (const std::string& remark : navlog.remarks) {
        cursor.insertBlock(QTextBlockFormat(), CharFormat(kTextPoints, false));
        cursor.insertText(Text(remark));
    }
    return document;
}

void PrintNavlog(const routes::TNavlog& navlog, QPrinter& printer) {
    // The document takes the printer's page; Qt numbers the pages at their foot.
    NavlogDocument(navlog)->print(&printer);
}

QString WriteNavlogPdf(const routes::TNavlog& navlog, const QString& path) {
    const auto failure = [&path](const QString& reason) {
        return QStringLiteral("Не удалось сохранить файл «%1»: %2.").arg(QDir::toNativeSeparators(path), reason);
    };
    const QTemporaryDir scratch;
    if (!scratch.isValid()) return failure(QStringLiteral("нет места для временного файла"));
    const QString printed = scratch.filePath(QStringLiteral("navlog.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        SetUpNavlogPrinter(printer, navlog);
        PrintNavlog(navlog, printer);
    }
    QFile file(printed);
    if (!file.open(QIODevice::ReadOnly)) return failure(QStringLiteral("PDF не сформирован"));
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty()) return failure(QStringLiteral("PDF не сформирован"));
    return WriteFileBytes(path, bytes);
}

}  // namespace orvanta
