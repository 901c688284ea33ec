#include "ui/widgets/fonts.h"

#include <QStringList>

namespace orvanta {

void InstallFontSubstitutions() {
#ifdef _WIN32
    // "MS Sans Serif" is a bitmap font of fixed sizes on Windows; its
    // outline successor of the same metrics comes with every Windows, and
    // Tahoma, of the same family, where it is missing. "Courier New" is
    // there itself; Liberation's fonts stand in where neither is installed.
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
#else
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
#endif
}

namespace {

// The substitute fonts hold every character the window shows (Latin,
// Cyrillic, digits, degree sign, ellipsis), so no fallback fonts are
// looked up for them: that search costs more start-up time than the
// whole window.
void WithoutFallbacks(QFont& font) { font.setStyleStrategy(QFont::NoFontMerging); }

// The font's family list: the installed substitutes of `family` first,
// then the name itself. A name that no installed font has would make the
// font database search its fallback fonts before it tries the
// substitutes; asking for the substitutes first spares that search.
void SetFamilyWithSubstitutes(QFont& font, const QString& family) {
    font.setFamilies(QFont::substitutes(family) << family);
}

}  // namespace

QFont SansFont(int pixels, bool bold) {
    QFont font;
    SetFamilyWithSubstitutes(font, QStringLiteral("MS Sans Serif"));
    WithoutFallbacks(font);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont MonoFont(int pixels) {
    QFont font;
    SetFamilyWithSubstitutes(font, QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    WithoutFallbacks(font);
    font.setPixelSize(pixels);
    return font;
}

}  // namespace orvanta
