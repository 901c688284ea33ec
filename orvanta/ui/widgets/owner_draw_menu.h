#pragma once

#include <functional>

#include <QMenu>
#include <QProxyStyle>

namespace orvanta {

class TImageList;

// A popup menu whose items the window draws itself with DrawMenuItem: the
// task menu and the settings menu. Each action carries its image index in
// its data (none: -1). The measure function gives an item's size without the
// image column, which the menu adds as the platform's menus do.
class TOwnerDrawMenu : public QMenu {
public:
    using TMeasure = std::function<QSize(const QString& caption)>;

    TOwnerDrawMenu(const TImageList& images, TMeasure measure, QWidget* parent);

    const TImageList& Images() const { return images_; }
    // Size of an item with `caption`, the image column included.
    QSize ItemSize(const QString& caption) const;
    // Image index an action carries, -1 when none.
    static int ImageIndex(const QAction* action);
    static void SetImageIndex(QAction* action, int imageIndex);

private:
    const TImageList& images_;
    TMeasure measure_;
};

// Draws one item of an owner-drawn menu: its caption, image index and
// checked state with DrawMenuItem, highlighted while `selected`.
void MnZad5DrawItem(const TOwnerDrawMenu& menu, const QAction& item, QPainter& painter, const QRect& rect,
                    bool selected);

// The style that measures and draws the items of TOwnerDrawMenu menus;
// every other widget is drawn as the base style draws it.
class TOwnerDrawStyle : public QProxyStyle {
public:
    TOwnerDrawStyle();

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
};

}  // namespace orvanta
