#include "ui/main_window/window_controls.h"

#include "ui/widgets/drop_down_list.h"
#include "ui/widgets/field_edit.h"
#include "ui/widgets/fonts.h"

namespace orvanta {

QString Qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QLabel* MakeFieldLabel(QWidget* parent, const char* name, const QString& caption, int top) {
    auto* label = Named(new QLabel(caption, parent), name);
    label->setGeometry(20, top, 20, kRowHeight);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFont(SansFont(13));
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(colours);
    return label;
}

QLabel* MakeFieldImage(QWidget* parent, const char* name, const QPixmap& image, QRect geometry, const QString& hint) {
    auto* picture = Named(new QLabel(parent), name);
    picture->setGeometry(geometry);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(image);
    picture->setToolTip(hint);
    return picture;
}

TFieldEdit* MakeEdit(QWidget* parent, const char* name, int tag, QRect geometry, const QString& hint) {
    auto* edit = Named(new TFieldEdit(tag, parent), name);
    edit->setGeometry(geometry);
    edit->setToolTip(hint);
    return edit;
}

QComboBox* MakeCombo(QWidget* parent, const char* name, const std::string_view* items, std::size_t count,
                     QRect geometry, const QString& hint) {
    auto* combo = Named(new TDropDownList(parent), name);
    combo->setGeometry(geometry);
    for (std::size_t index = 0; index < count; ++index) {
        combo->addItem(Qs(items[index]));
    }
    combo->setCurrentIndex(0);
    combo->setToolTip(hint);
    return combo;
}

QToolButton* MakeToolButton(QWidget* parent, const char* name, QRect geometry, const QIcon& icon, const QString& hint) {
    auto* button = Named(new QToolButton(parent), name);
    button->setGeometry(geometry);
    button->setAutoRaise(true);
    button->setIcon(icon);
    button->setIconSize(QSize(16, 16));
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QFrame* MakePanel(QWidget* parent, const char* name, int height, QFrame::Shadow shadow) {
    auto* panel = Named(new QFrame(parent), name);
    panel->setFrameStyle(QFrame::Panel | shadow);
    panel->setLineWidth(1);
    panel->resize(kColumnWidth, height);
    return panel;
}

QIcon Glyph(const char* name) { return QIcon(QStringLiteral(":/glyphs/%1.png").arg(QLatin1String(name))); }

}  // namespace orvanta
