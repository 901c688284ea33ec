#include "app/file_type_texts.h"

#include <cstring>

namespace orvanta {

QString TFileTypeTexts::translate(const char* context, const char* sourceText, const char*, int) const {
    if (context == nullptr || sourceText == nullptr || std::strcmp(context, "QAbstractFileIconProvider") != 0) {
        return {};
    }
    struct TText {
        const char* english;
        const char* russian;
    };
    static constexpr TText kTexts[] = {
        {"Folder", "Папка"},
        {"File", "Файл"},
        {"Drive", "Диск"},
        {"%1 File", "Файл %1"},
    };
    for (const TText& text : kTexts) {
        if (std::strcmp(sourceText, text.english) == 0) return QString::fromUtf8(text.russian);
    }
    return {};
}

}  // namespace orvanta
