// The «Помощь» page of the main window: built when first shown, it holds
// the two annotated pictures under their headings, top to bottom, with a
// bevel line between them, and shows them whole at the designed size.
#include <algorithm>

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include "ui/main_window/llform.h"

using namespace orvanta;

class THelpPageTest : public QObject {
    Q_OBJECT

private:
    static QLabel* Label(const QWidget& window, const char* name) {
        return window.findChild<QLabel*>(QString::fromLatin1(name));
    }

    // Shows the window and its «Помощь» page.
    static void ShowHelpPage(TLLFrm& window) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* pages = window.findChild<QTabWidget*>(QStringLiteral("EditPage"));
        QVERIFY(pages != nullptr);
        pages->setCurrentWidget(window.findChild<QWidget*>(QStringLiteral("HlpSheet")));
        QCoreApplication::processEvents();
    }

    // Where a picture of a menu shows separator lines: a row of one colour
    // over at least 150 pixels with a row of another colour under it (the
    // sunken line), between two rows of the menu's background. Each line
    // from its left to its right end.
    static QList<QLine> SeparatorLines(const QImage& picture) {
        constexpr int kMinLength = 150;
        QList<QLine> lines;
        for (int y = 1; y + 2 < picture.height(); ++y) {
            int runStart = 0;
            for (int x = 0; x <= picture.width(); ++x) {
                const bool inLine = x < picture.width() && picture.pixel(x, y) == picture.pixel(runStart, y) &&
                                    picture.pixel(x, y + 1) == picture.pixel(runStart, y + 1) &&
                                    picture.pixel(x, y - 1) == picture.pixel(runStart, y - 1) &&
                                    picture.pixel(x, y + 2) == picture.pixel(runStart, y - 1) &&
                                    picture.pixel(runStart, y) != picture.pixel(runStart, y + 1) &&
                                    picture.pixel(runStart, y) != picture.pixel(runStart, y - 1);
                if (inLine) continue;
                if (x - runStart >= kMinLength) {
                    lines.append(QLine(runStart, y, x - 1, y));
                    break;
                }
                runStart = x;
            }
        }
        return lines;
    }

private slots:
    void pictures_are_built_only_when_the_page_is_first_shown() {
        TLLFrm window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* helpBox = window.findChild<QScrollArea*>(QStringLiteral("HelpBox"));
        QVERIFY(helpBox != nullptr);
        QVERIFY(helpBox->widget() == nullptr);
        QVERIFY(Label(window, "Image4") == nullptr);

        ShowHelpPage(window);
        QVERIFY(helpBox->widget() != nullptr);
    }

    void page_holds_both_pictures_under_their_headings_in_order() {
        TLLFrm window;
        ShowHelpPage(window);

        QLabel* heading4 = Label(window, "Image4Heading");
        QLabel* image4 = Label(window, "Image4");
        QLabel* heading3 = Label(window, "Image3Heading");
        QLabel* image3 = Label(window, "Image3");
        QVERIFY(heading4 && image4 && heading3 && image3);
        QCOMPARE(heading4->text(), QStringLiteral("Основное окно калькулятора"));
        QCOMPARE(heading3->text(), QStringLiteral("Меню настроек"));
        for (const QLabel* image : {image4, image3}) {
            QVERIFY(!image->pixmap().isNull());
            QVERIFY(image->pixmap().height() > 200);
        }
        QVERIFY(heading4->geometry().bottom() <= image4->y());
        QVERIFY(image4->geometry().bottom() <= heading3->y());
        QVERIFY(heading3->geometry().bottom() <= image3->y());

        // A horizontal bevel line lies between the two pictures.
        const QList<QFrame*> frames = heading3->parentWidget()->findChildren<QFrame*>();
        const bool bevelBetween = std::any_of(frames.begin(), frames.end(), [&](const QFrame* frame) {
            return frame->frameShape() == QFrame::HLine && frame->y() >= image4->geometry().bottom() &&
                   frame->geometry().bottom() <= heading3->y();
        });
        QVERIFY(bevelBetween);
    }

    // The page tells of what the pictures cannot show: the field models and
    // their date, the declination near the magnetic poles, and the map files
    // of the save dialog and of orvanta-calc.
    void page_speaks_of_the_field_models_and_the_map_files() {
        TLLFrm window;
        ShowHelpPage(window);
        QLabel* heading = Label(window, "ModelHelpHeading");
        QLabel* text = Label(window, "ModelHelp");
        QVERIFY(heading && text);
        QCOMPARE(heading->text(), QStringLiteral("Магнитная модель, дата и файлы для карт"));
        QVERIFY(Label(window, "Image3")->geometry().bottom() <= heading->y());
        QVERIFY(heading->geometry().bottom() <= text->y());
        QVERIFY(text->wordWrap());
        const QString said = text->text();
        for (const char* phrase : {"«Магнитная модель»",
                                   "2005",
                                   "IGRF-14",
                                   "WMM2025",
                                   "«Из файла…»",
                                   "COF",
                                   "SHC",
                                   "«Дата",
                                   "ДД.ММ.ГГГГ",
                                   "ГГГГ-ММ-ДД",
                                   "сегодня",
                                   "изм/год",
                                   "скл не определено",
                                   "не опр.",
                                   "осторожно",
                                   "2000 нТл",
                                   "6000 нТл",
                                   "OpenAir",
                                   "GeoJSON",
                                   "KML",
                                   "WGS 84",
                                   "СК-42",
                                   "«Сохранить в файл»",
                                   "orvanta-calc",
                                   "--export",
                                   "--out",
                                   "--model",
                                   "--model-file",
                                   "--date"}) {
            QVERIFY2(said.contains(QString::fromUtf8(phrase)), phrase);
        }
    }

    // The settings menu's picture shows the whole menu, «Магнитная модель»
    // included: it is the last item, under the menu's second separator, so
    // the picture shows as many separator lines as the menu has and an item
    // under the last one. (The lines are found by their pixels, which do not
    // depend on how the fonts were drawn when the picture was taken.)
    void settings_picture_shows_the_magnetic_model_item() {
        TLLFrm window;
        ShowHelpPage(window);
        const QList<QAction*> items = window.SettingsMenu()->actions();
        QCOMPARE(items.last()->text(), QStringLiteral("Магнитная модель"));
        QVERIFY(items.at(items.size() - 2)->isSeparator());
        const auto separators = std::count_if(items.begin(), items.end(), [](QAction* a) { return a->isSeparator(); });

        const QImage picture = Label(window, "Image3")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        const QList<QLine> lines = SeparatorLines(picture);
        QCOMPARE(lines.size(), separators);
        // The menu goes on an item's height under the last line before the
        // white margin round the picture (seen near its right end, where the
        // item's caption and the callouts do not reach).
        const QPoint below = lines.last().p2() + QPoint(-25, 2);
        int height = 0;
        while (below.y() + height < picture.height() &&
               picture.pixel(below.x(), below.y() + height) != qRgb(255, 255, 255))
            ++height;
        QVERIFY2(height >= 25, qPrintable(QString::number(height)));
    }

    void pictures_fit_the_page_at_the_designed_window_size() {
        TLLFrm window;
        ShowHelpPage(window);
        auto* helpBox = window.findChild<QScrollArea*>(QStringLiteral("HelpBox"));
        QVERIFY(!helpBox->horizontalScrollBar()->isVisible());
        QVERIFY(helpBox->verticalScrollBar()->isVisible());
    }
};

QTEST_MAIN(THelpPageTest)
#include "help_page_test.moc"
