#include "ui/widgets/message_box.h"

#include <QMessageBox>

namespace orvanta {

void ShowMessageBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Орванта"), text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace orvanta
