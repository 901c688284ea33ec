// The route window's navlog: printed, previewed, written as a PDF.
#include "ui/route/route_window.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "ui/route/navlog_print.h"
#include "ui/route/route_window_parts.h"
#include "ui/widgets/message_box.h"

namespace orvanta {

using namespace route_parts;

std::optional<routes::TNavlog> TRouteWindow::NavlogToPrint(QString& fault) const {
    if (!sheet_.Complete()) {
        fault = Text(sheet_.faults.front().message);
        return std::nullopt;
    }
    if (!otherFault_.isEmpty()) {
        fault = otherFault_;
        return std::nullopt;
    }
    if (!plan_ || plan_->legs.empty()) {
        fault = QStringLiteral("в маршруте нет ни одного участка: нужны хотя бы две точки !");
        return std::nullopt;
    }
    return navlog_;
}

void TRouteWindow::PrintNavlogClick() {
    Recompute();
    QString fault;
    const auto navlog = NavlogToPrint(fault);
    if (!navlog) {
        ShowMessageBox(this, QStringLiteral("Навигационный расчёт не напечатан: ") + fault);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    SetUpNavlogPrinter(printer, *navlog);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("NavlogPrintDlg"));
    if (dialog.exec() == QDialog::Accepted) PrintNavlog(*navlog, printer);
}

void TRouteWindow::PreviewNavlogClick() {
    Recompute();
    QString fault;
    const auto navlog = NavlogToPrint(fault);
    if (!navlog) {
        ShowMessageBox(this, QStringLiteral("Навигационный расчёт не показан: ") + fault);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    SetUpNavlogPrinter(printer, *navlog);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("NavlogPreviewDlg"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&navlog](QPrinter* target) { PrintNavlog(*navlog, *target); });
    preview.exec();
}

void TRouteWindow::NavlogPdfClick() {
    Recompute();
    QString fault;
    if (!NavlogToPrint(fault)) {
        ShowMessageBox(this, QStringLiteral("Навигационный расчёт не записан: ") + fault);
        return;
    }
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("NavlogPdfDlg"));
    dialog.setWindowTitle(QStringLiteral("Навигационный расчёт в PDF"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOptions(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters({QStringLiteral("PDF (*.pdf *.PDF)")});
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (!folder_.isEmpty()) dialog.setDirectory(folder_);
    if (!filePath_.isEmpty()) dialog.selectFile(QFileInfo(filePath_).completeBaseName() + QStringLiteral(".pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().first();
    const QString failure = SaveNavlogPdf(path);
    if (!failure.isEmpty()) {
        ShowMessageBox(this, failure);
        return;
    }
    RememberFolder(path);
}

QString TRouteWindow::SaveNavlogPdf(const QString& path) {
    Recompute();
    QString fault;
    const auto navlog = NavlogToPrint(fault);
    if (!navlog) return QStringLiteral("Навигационный расчёт не записан: ") + fault;
    return WriteNavlogPdf(*navlog, path);
}

}  // namespace orvanta
