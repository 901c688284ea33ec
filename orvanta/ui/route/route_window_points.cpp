// The route window's waypoints: the table's rows as texts, the row
// commands and the lines pasted from the clipboard.
#include "ui/route/route_window.h"

#include <algorithm>
#include <set>

#include <QApplication>
#include <QClipboard>
#include <QTableWidget>

#include "routes/route.h"
#include "ui/route/route_window_parts.h"
#include "ui/widgets/message_box.h"

namespace orvanta {

using namespace route_parts;

std::vector<TSheetRow> TRouteWindow::Rows() const {
    std::vector<TSheetRow> rows(static_cast<std::size_t>(points_->rowCount()));
    for (int r = 0; r < points_->rowCount(); ++r) {
        TSheetRow& row = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < kSheetColumnCount; ++c) {
            const QTableWidgetItem* item = points_->item(r, c);
            if (item == nullptr) continue;
            row.Text(static_cast<TSheetColumn>(c)) = item->text().toStdString();
            if (item->data(kExactRole).isValid()) {
                const TSheetRow::TExact exact{item->data(kPrintedRole).toString().toStdString(),
                                              item->data(kExactRole).toDouble()};
                (c == ColumnOf(TSheetColumn::Latitude) ? row.exactLat : row.exactLon) = exact;
            }
        }
    }
    return rows;
}

void TRouteWindow::FillRow(int row, const TSheetRow& texts) {
    for (int c = 0; c < kSheetColumnCount; ++c) {
        auto* item = new QTableWidgetItem(Text(texts.Text(static_cast<TSheetColumn>(c))));
        const auto& exact = c == ColumnOf(TSheetColumn::Latitude)    ? texts.exactLat
                            : c == ColumnOf(TSheetColumn::Longitude) ? texts.exactLon
                                                                     : std::optional<TSheetRow::TExact>();
        if (exact) {
            item->setData(kExactRole, exact->arcsec);
            item->setData(kPrintedRole, Text(exact->printed));
        }
        points_->setItem(row, c, item);
    }
}

void TRouteWindow::SetRows(const std::vector<TSheetRow>& rows) {
    filling_ = true;
    points_->setRowCount(0);
    points_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) FillRow(static_cast<int>(r), rows[r]);
    filling_ = false;
    LockFirstRowWind();
    Recompute();
}

void TRouteWindow::InsertRows(int at, const std::vector<TSheetRow>& rows) {
    filling_ = true;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int row = at + static_cast<int>(k);
        points_->insertRow(row);
        FillRow(row, rows[k]);
    }
    filling_ = false;
}

void TRouteWindow::LockFirstRowWind() {
    filling_ = true;
    for (int r = 0; r < points_->rowCount(); ++r) {
        for (const TSheetColumn column : {TSheetColumn::WindFrom, TSheetColumn::WindSpeed}) {
            QTableWidgetItem* item = points_->item(r, ColumnOf(column));
            if (item == nullptr) {
                item = new QTableWidgetItem();
                points_->setItem(r, ColumnOf(column), item);
            }
            const Qt::ItemFlags flags = item->flags();
            item->setFlags(r == 0 ? flags & ~Qt::ItemIsEditable : flags | Qt::ItemIsEditable);
            item->setBackground(r == 0 ? QBrush(kLockedCell) : QBrush());
        }
    }
    filling_ = false;
}

void TRouteWindow::PointsEdited() {
    SetModified(true);
    LockFirstRowWind();
    Recompute();
}

void TRouteWindow::AddPoint() {
    if (points_->rowCount() >= static_cast<int>(routes::kMaxWaypoints)) {
        ShowMessageBox(this, QStringLiteral("В маршруте может быть не больше %1 точек !").arg(routes::kMaxWaypoints));
        return;
    }
    const int row = points_->rowCount();
    InsertRows(row, {TSheetRow{}});
    points_->setCurrentCell(row, ColumnOf(TSheetColumn::Name));
    // Typing goes straight into the new row.
    points_->setFocus();
    PointsEdited();
}

void TRouteWindow::InsertPoint() {
    if (points_->rowCount() >= static_cast<int>(routes::kMaxWaypoints)) {
        ShowMessageBox(this, QStringLiteral("В маршруте может быть не больше %1 точек !").arg(routes::kMaxWaypoints));
        return;
    }
    const int row = std::max(points_->currentRow(), 0);
    InsertRows(row, {TSheetRow{}});
    points_->setCurrentCell(row, ColumnOf(TSheetColumn::Name));
    // Typing goes straight into the new row.
    points_->setFocus();
    PointsEdited();
}

void TRouteWindow::DeletePoints() {
    std::set<int> rows;
    for (const QModelIndex& index : points_->selectionModel()->selectedIndexes()) rows.insert(index.row());
    if (rows.empty() && points_->currentRow() >= 0) rows.insert(points_->currentRow());
    if (rows.empty()) return;
    filling_ = true;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) points_->removeRow(*row);
    filling_ = false;
    if (points_->rowCount() > 0)
        points_->setCurrentCell(std::min(*rows.begin(), points_->rowCount() - 1), ColumnOf(TSheetColumn::Name));
    PointsEdited();
}

void TRouteWindow::MovePointUp() {
    const int row = points_->currentRow();
    if (row <= 0) return;
    const int column = points_->currentColumn();
    filling_ = true;
    for (int c = 0; c < kSheetColumnCount; ++c) {
        QTableWidgetItem* upper = points_->takeItem(row - 1, c);
        QTableWidgetItem* lower = points_->takeItem(row, c);
        points_->setItem(row - 1, c, lower);
        points_->setItem(row, c, upper);
    }
    filling_ = false;
    points_->setCurrentCell(row - 1, column);
    PointsEdited();
}

void TRouteWindow::MovePointDown() {
    const int row = points_->currentRow();
    if (row < 0 || row + 1 >= points_->rowCount()) return;
    points_->setCurrentCell(row + 1, points_->currentColumn());
    MovePointUp();
    points_->setCurrentCell(row + 1, points_->currentColumn());
}

void TRouteWindow::PastePoints() { PasteText(QApplication::clipboard()->text()); }

QString TRouteWindow::PasteText(const QString& text) {
    const int at = points_->currentRow() >= 0 ? points_->currentRow() + 1 : points_->rowCount();
    const std::size_t room = routes::kMaxWaypoints - static_cast<std::size_t>(points_->rowCount());
    const TPastedRows pasted = RowsFromText(text.toStdString(), static_cast<std::size_t>(at) + 1, room);
    QString failure = Text(pasted.failure);
    if (failure.isEmpty() && pasted.rows.empty())
        failure = QStringLiteral("В буфере обмена нет строк с точками маршрута: «название широта долгота» !");
    if (!failure.isEmpty()) {
        ShowMessageBox(this, failure);
        return failure;
    }
    InsertRows(at, pasted.rows);
    points_->clearSelection();
    points_->setCurrentCell(at, ColumnOf(TSheetColumn::Name));
    points_->setRangeSelected(
        QTableWidgetSelectionRange(at, 0, at + static_cast<int>(pasted.rows.size()) - 1, kSheetColumnCount - 1), true);
    PointsEdited();
    return QString();
}

}  // namespace orvanta
