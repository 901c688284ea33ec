#pragma once

#include <QScrollArea>

namespace orvanta {

// The scroll box of the «Помощь» page: two annotated pictures, the main
// window and the settings menu, each under its heading, then a text on the
// field models, their date and the map files, with bevel lines between them. Its content is built when the page is
// first shown, so that the start of the program does not pay for the pictures.
class THelpPage : public QScrollArea {
    Q_OBJECT

public:
    explicit THelpPage(QWidget* parent = nullptr);

    // Whether the pictures have been built (the page has been shown).
    bool IsBuilt() const { return widget() != nullptr; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildContent();
};

}  // namespace orvanta
