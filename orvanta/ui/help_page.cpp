#include "ui/help_page.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/fonts.h"
#include "ui/ui_resources.h"

namespace orvanta {

namespace {

// Pixels the scroll bars move per step of the wheel or the arrows.
constexpr int kScrollStep = 20;
constexpr int kMargin = 8;

QLabel* MakeHeading(QWidget* parent, const char* name, const QString& text) {
    auto* heading = new QLabel(text, parent);
    heading->setObjectName(QString::fromLatin1(name));
    heading->setFont(SansFont(15, true));
    return heading;
}

QLabel* MakePicture(QWidget* parent, const char* name, const QString& resource) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setPixmap(QPixmap(resource));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return picture;
}

QFrame* MakeBevel(QWidget* parent) {
    auto* bevel = new QFrame(parent);
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return bevel;
}

}  // namespace

THelpPage::THelpPage(QWidget* parent) : QScrollArea(parent) {
    setFrameStyle(QFrame::NoFrame);
    setBackgroundRole(QPalette::Base);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    verticalScrollBar()->setSingleStep(kScrollStep);
    horizontalScrollBar()->setSingleStep(kScrollStep);
}

void THelpPage::showEvent(QShowEvent* event) {
    if (!IsBuilt()) {
        BuildContent();
    }
    QScrollArea::showEvent(event);
}

void THelpPage::BuildContent() {
    InitUiResources();
    auto* content = new QWidget();
    content->setBackgroundRole(QPalette::Base);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(kMargin);
    column->addWidget(MakeHeading(content, "Image4Heading", QStringLiteral("Основное окно калькулятора")));
    column->addWidget(MakePicture(content, "Image4", QStringLiteral(":/help/main_window.png")));
    column->addWidget(MakeBevel(content));
    column->addWidget(MakeHeading(content, "Image3Heading", QStringLiteral("Меню настроек")));
    column->addWidget(MakePicture(content, "Image3", QStringLiteral(":/help/settings_menu.png")));
    column->addWidget(MakeBevel(content));
    column->addStretch(1);
    setWidget(content);
    setWidgetResizable(true);
}

}  // namespace orvanta
