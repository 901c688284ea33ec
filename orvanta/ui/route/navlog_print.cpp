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

#include "ui/fonts.h"
#include "ui/results_file.h"

namespace orvanta {
namespace {

// Sizes of the printed texts, points.
constexpr double kTitlePoints = 14.0;
constexpr double kTextPoints = 9.0;
// Margins of the page, millimetres: Qt's document print adds 2 cm of its
// own inside them, with the page number at the foot.
constexpr double kMargin_mm = 0.0;
// Room around a cell's text, points; the rows are tall enough to write in.
constexpr double kCellPadding = 3.0;
constexpr double kRowPadding = 5.0;
// Least width of a blank column, digits: room for «1:25» or «1250» by hand.
constexpr std::size_t kBlankColumnChars = 9;

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

QTextCharFormat CharFormat(double points, bool bold) {
    QTextCharFormat format;
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

// The share of the table's width each column gets: as wide as its widest
// text (the head in bold), the blank columns at least as wide as their
// least width, so that no head breaks inside a word.
QList<QTextLength> ColumnWidths(const routes::TNavlog& navlog, const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF plain(font);
    const QFontMetricsF heads(bold);
    const double blank = plain.horizontalAdvance(QString(static_cast<qsizetype>(kBlankColumnChars), QLatin1Char('0')));
    std::vector<double> widths;
    double all = 0.0;
    for (std::size_t c = 0; c < navlog.columns.size(); ++c) {
        double width = heads.horizontalAdvance(Text(navlog.columns[c].head));
        for (const auto& row : navlog.rows) width = std::max(width, plain.horizontalAdvance(Text(row[c])));
        width = std::max(width, heads.horizontalAdvance(Text(navlog.totals[c])));
        if (navlog.columns[c].actual) width = std::max(width, blank);
        // Room for the cell's padding on both sides.
        width += plain.horizontalAdvance(QStringLiteral("00"));
        widths.push_back(width);
        all += width;
    }
    QList<QTextLength> shares;
    for (const double width : widths) shares.append(QTextLength(QTextLength::PercentageLength, 100.0 * width / all));
    return shares;
}

void FillCell(QTextTable& table, int row, int column, const std::string& text, routes::TNavlogAlign align, bool bold) {
    QTextTableCell cell = table.cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    QTextBlockFormat block;
    block.setAlignment(align == routes::TNavlogAlign::Right ? Qt::AlignRight : Qt::AlignLeft);
    cursor.setBlockFormat(block);
    cursor.insertText(Text(text), CharFormat(kTextPoints, bold));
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
    tableFormat.setBorder(0.5);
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
        QTextTableCellFormat head;
        head.setBackground(QColor(225, 225, 225));
        table->cellAt(0, c).setFormat(head);
        FillCell(*table, 0, c, column.head, column.align, true);
        for (int r = 1; r < rows; ++r) {
            const bool totals = r == rows - 1;
            const auto& cells = totals ? navlog.totals : navlog.rows[static_cast<std::size_t>(r - 1)];
            QTextTableCellFormat cellFormat;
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
