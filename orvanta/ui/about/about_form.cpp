#include "ui/about/about_form.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <array>
#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#endif

#include "orvanta_version.h"
#include "ui/about/about_artwork.h"
#include "ui/widgets/fonts.h"

namespace orvanta {

namespace {

// Client size of the window and of its parts (pixels).
constexpr int kClientWidth = 358;
constexpr int kClientHeight = 303;
constexpr int kPanelHeight = 269;
// Lowered inner bevel (1) and border (5) around the credits box.
constexpr int kPanelInset = 6;

const QColor kClNavy(0, 0, 128);
const QColor kClBlack(0, 0, 0);
const QColor kClWhite(255, 255, 255);
const QColor kClBlue(0, 0, 255);
const QColor kClRed(255, 0, 0);

// Name of the Internet Shortcut file the link writes into the temporary folder.
constexpr char kShortcutFileName[] = "tmp.url";

// Writes `content` as the file `path`, replacing whatever entry has that
// name without following it: a link placed there by someone else is
// replaced, not written through. The text goes first into a new file of a
// unique name beside it. False when anything fails; nothing is left behind.
bool ReplaceFileWith(const QString& path, const QByteArray& content) {
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open() || file.write(content) != content.size() || !file.flush()) return false;
    file.close();
#ifdef _WIN32
    // Replaces an existing file too (the C library's rename does not there),
    // by its UTF-16 name, and is on the disk when it returns.
    if (MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(file.fileName()).utf16()),
                    reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0)
        return false;
#else
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return false;
#endif
    file.setAutoRemove(false);
    return true;
}

}  // namespace

std::span<const TCreditLine> NormalCredits() {
    static const std::array<TCreditLine, 9> lines = {{
        {QStringLiteral("Орванта"), true, kClNavy, 12, 2},
        {QStringLiteral("версия %1 (2025–2026)").arg(QLatin1String(kOrvantaVersion)), true, kClNavy, 8, 2},
        {QStringLiteral("Linux"), true, kClNavy, 8, 10},
        {QStringLiteral("Алгоритмы:"), true, kClBlack, 8, 5},
        {QStringLiteral("Группа геодезических расчётов"), true, kClWhite, 10, 2},
        {QStringLiteral("Отдел геомагнитных моделей"), true, kClWhite, 10, 10},
        {QStringLiteral("Разработчик:"), true, kClBlack, 8, 5},
        {QStringLiteral("© Бризель, 2025–2026"), true, kClWhite, 10, 10},
        {QStringLiteral("info@example.com"), true, kClBlue, 8, 2},
    }};
    return lines;
}

std::span<const TCreditLine> AuthorCredits() {
    static const std::array<TCreditLine, 3> lines = {{
        {QStringLiteral("Т . Н . Р ."), true, kClBlue, 20, 5},
        {QStringLiteral("Ш т у р м а н"), true, kClRed, 14, 10},
        {QStringLiteral("2026"), true, kClNavy, 10, 0},
    }};
    return lines;
}

// The paint box of the credits: shows the window's off-screen picture.
class TCreditsBox : public QWidget {
public:
    TCreditsBox(TAboutFrm* form, QWidget* parent) : QWidget(parent), Form(form) {
        setFont(SansFont(13, true));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, Form->PaintCredits());
    }

private:
    TAboutFrm* Form;
};

TAboutFrm::TAboutFrm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      LogoImg(MakeLogoPicture()),
      NameImg(MakeNamePicture()),
      EmblemImg(MakeEmblemPicture()) {
    setWindowTitle(QStringLiteral("О программе"));
    setFixedSize(kClientWidth, kClientHeight);
    setFont(SansFont(11));
    setAutoFillBackground(true);

    Panel2 = new QFrame(this);
    Panel2->setGeometry(0, 0, kClientWidth, kPanelHeight);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setLineWidth(1);

    CreditsBox = new TCreditsBox(this, Panel2);
    CreditsBox->setGeometry(kPanelInset, kPanelInset, kClientWidth - 2 * kPanelInset, kPanelHeight - 2 * kPanelInset);

    Label1 = new QLabel(QString::fromLatin1(kMakerAddress), this);
    Label1->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->adjustSize();
    Label1->move(8, 276);

    BitBtn1 = new QPushButton(QStringLiteral(" "), this);
    BitBtn1->setGeometry(150, 272, 57, 25);
    const QIcon okGlyph = style()->standardIcon(QStyle::SP_DialogOkButton);
    if (okGlyph.isNull())
        BitBtn1->setText(QStringLiteral("OK"));
    else
        BitBtn1->setIcon(okGlyph);
    BitBtn1->setDefault(true);
    BitBtn1->setAutoDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    Timer1 = new QTimer(this);
    Timer1->setInterval(TCreditsAnimation::kTickMs);
    connect(Timer1, &QTimer::timeout, this, &TAboutFrm::Timer1Timer);

    // The window sees keys before its controls, and the link's clicks.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);

    State.Reset(CreditsBox->height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QSize TAboutFrm::CreditsBoxSize() const { return CreditsBox->size(); }

QSize TAboutFrm::LogoSize() const { return LogoImg.size(); }

QImage TAboutFrm::RenderCredits() const { return PaintCredits().toImage(); }

void TAboutFrm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TAboutFrm::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) Timer1->stop();
    QDialog::hideEvent(event);
}

void TAboutFrm::FormShow() {
    State.Reset(CreditsBox->height());
    Timer1->start();
}

void TAboutFrm::Timer1Timer() {
    State.Tick(LogoImg.width(), LogoImg.height(), CreditsBox->width(), CreditsBox->height());
    CreditsBox->repaint();
}

QPixmap TAboutFrm::PaintCredits() const {
    QPixmap bitmap(CreditsBox->size());
    QPainter painter(&bitmap);

    // The logo tiled from (-TileX, -TileY): the background drifts diagonally.
    for (int y = -State.TileY; y < bitmap.height(); y += LogoImg.height())
        for (int x = -State.TileX; x < bitmap.width(); x += LogoImg.width()) painter.drawPixmap(x, y, LogoImg);

    painter.setBackgroundMode(Qt::TransparentMode);
    const std::span<const TCreditLine> lines = State.AltCredits ? AuthorCredits() : NormalCredits();
    const QPixmap& heading = State.AltCredits ? EmblemImg : NameImg;

    int y = State.TextTop;
    painter.drawPixmap((bitmap.width() - heading.width()) / 2, y, heading);
    y += heading.height() + 10;

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TCreditLine& line = lines[i];
        QFont font = CreditsBox->font();
        font.setPointSize(line.SizePt);
        font.setBold(line.Bold);
        painter.setFont(font);
        painter.setPen(line.Colour);
        const QFontMetrics metrics(font);
        int x = (bitmap.width() - metrics.horizontalAdvance(line.Text)) / 2;
        x += i % 2 == 1 ? State.Spread : -State.Spread;
        painter.drawText(x, y + metrics.ascent(), line.Text);
        y += metrics.height() + line.GapPx;
    }
    return bitmap;
}

void TAboutFrm::FormKeyDown(QKeyEvent* event) {
    // Every key pressed counts, Ctrl itself included: the sequence is typed
    // with Ctrl held down, so pressing Ctrl again starts it over.
    if (State.KeyDown(event->key(), event->modifiers().testFlag(Qt::ControlModifier))) CreditsBox->repaint();
}

void TAboutFrm::keyPressEvent(QKeyEvent* event) {
    // A key a control left reaches the window after the event filter has
    // already counted it on its way to the control.
    const bool counted =
        event == FilteredKey && event->timestamp() == FilteredKeyTime && event->key() == FilteredKeyCode;
    FilteredKey = nullptr;
    if (!counted) FormKeyDown(event);
    QDialog::keyPressEvent(event);
}

bool TAboutFrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched != this) {
        auto* key = static_cast<QKeyEvent*>(event);
        FilteredKey = key;
        FilteredKeyTime = key->timestamp();
        FilteredKeyCode = key->key();
        FormKeyDown(key);
        // The dialog's own key handling (Enter, Escape) stays with the controls.
        return false;
    }
    if (watched == Label1 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && Label1->rect().contains(mouse->position().toPoint())) Label1Click();
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutFrm::Label1Click() {
    // The temporary folder, not the folder the program was started from.
    const QString path = QDir(QDir::tempPath()).filePath(QString::fromLatin1(kShortcutFileName));
    const QByteArray address = Label1->text().toLatin1();
    if (!ReplaceFileWith(path, "[InternetShortcut]\r\nURL=http://" + address + "\r\n")) return;
#ifdef _WIN32
    // Windows opens the Internet Shortcut itself (ShellExecute), in the
    // browser the user chose for such links.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#else
    QDesktopServices::openUrl(QUrl(QStringLiteral("http://") + Label1->text()));
#endif
}

void ShowAboutWindow(QWidget* owner) {
    TAboutFrm about(owner);
    about.exec();
}

}  // namespace orvanta
