#include "ui/help/help_page.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/pictures/ui_resources.h"
#include "ui/widgets/fonts.h"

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

// What the pictures cannot show: the field models and their date, the
// declination near the magnetic poles, and the map files of the save dialog
// and of orvanta-calc.
const char* const kModelHelpText = R"(<p><b>«Магнитная модель»</b> в меню настроек выбирает, по какой модели поля
считается склонение «скл». Пока не выбрано другое, это модель 2005 года, встроенная в программу: журнал
тот же, что всегда, с заголовком «* коэффициенты 2005 года». Для сегодняшнего склонения выберите
датированную модель: <b>IGRF-14</b> (1900–2030 годы), <b>WMM2025</b> (2025–2030) или <b>«Из файла…»</b> —
свой файл модели в виде COF или SHC, до 13-й степени. Имя выбранного файла стоит в этом пункте, полный
путь — в его подсказке.</p>
<p><b>«Дата…»</b> — день, на который считается модель: ДД.ММ.ГГГГ (например 15.03.2027) или
ГГГГ-ММ-ДД; пусто — сегодня. Заголовок журнала называет модель и дату («* модель IGRF-14 на
15.03.2027», модель из файла — и имя файла), а после склонения стоит его изменение за год («изм/год
+0.09», градусов в год, к востоку — плюс). Дата вне лет модели останавливает расчёт с сообщением.</p>
<p><b>У магнитных полюсов</b> стрелка компаса не устанавливается. Где горизонтальная составляющая поля
меньше 2000 нТл, журнал пишет «скл не определено», а магнитные азимуты от такой точки — «не опр.»;
где меньше 6000 нТл, добавляет строку «* осторожно: … склонение ненадёжно». Это делают датированные
модели; модель 2005 года пишет число и там.</p>
<p><b>Файлы для карт.</b> После задачи 5 или 9 (граница) «Сохранить в файл» предлагает ещё типы OpenAir,
GeoJSON и KML, после задачи 10 (точка пересечения) — GeoJSON и KML. Файлы всегда в WGS 84: фигура,
вычисленная на эллипсоиде Красовского, лежит в координатах СК-42 и переводится в WGS 84 преобразованием,
которое названо в файле; вне его области запись отказывается с сообщением. Задачи 5, 9 и 10 в списке
задач не показаны: окно открывается на них, когда номер задачи записан в файл настроек
(раздел [Data], Zadacha).</p>
<p><b>orvanta-calc</b>, программа для командной строки, делает то же в сценариях и для многих случаев
сразу; там это её параметры: модель — <code>--model igrf14</code> или <code>--model wmm2025</code>,
<code>--model-file ФАЙЛ</code>, <code>--date ГГГГ-ММ-ДД</code>; файл для карт — <code>--export
openair</code>, <code>geojson</code> или <code>kml</code> с <code>--out ФАЙЛ</code>, заголовок OpenAir —
<code>--openair-class</code>, <code>--openair-name</code>, <code>--openair-lower</code>,
<code>--openair-upper</code>. Все параметры: <code>orvanta-calc --help</code>.</p>)";

QLabel* MakeText(QWidget* parent, const char* name, const char* html) {
    auto* text = new QLabel(QString::fromUtf8(html), parent);
    text->setObjectName(QString::fromLatin1(name));
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setFont(SansFont(13));
    return text;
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
    column->addWidget(
        MakeHeading(content, "ModelHelpHeading", QStringLiteral("Магнитная модель, дата и файлы для карт")));
    column->addWidget(MakeText(content, "ModelHelp", kModelHelpText));
    column->addWidget(MakeBevel(content));
    column->addStretch(1);
    setWidget(content);
    setWidgetResizable(true);
}

}  // namespace orvanta
