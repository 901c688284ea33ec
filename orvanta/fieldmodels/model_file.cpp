#include "fieldmodels/model_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fieldmodels/cof_reader.h"
#include "fieldmodels/shc_reader.h"

namespace orvanta::fieldmodels {

TModelLayout DetectLayout(std::string_view text) {
    for (const TTextLine& line : SplitLines(text)) {
        if (IsBlank(line.text)) continue;
        const std::vector<std::string_view> words = SplitWords(line.text);
        if (words.front().front() == '#') return TModelLayout::Shc;
        const bool secondIsWord = words.size() >= 2 && !ReadNumber(words[1]);
        return secondIsWord ? TModelLayout::Cof : TModelLayout::Shc;
    }
    return TModelLayout::Shc;
}

TModelReading ReadModelText(std::string_view text, const std::string& fileName) {
    if (DetectLayout(text) == TModelLayout::Cof) return ReadCofModel(text, fileName);
    const std::string baseName = std::filesystem::path(fileName).filename().string();
    return ReadShcModel(text, fileName, IsModelName(baseName) ? baseName : "SHC");
}

TModelReading ReadModelFile(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return ReadingError(path, 0, "это папка, а не файл");
    std::ifstream in(path, std::ios::binary);
    if (!in) return ReadingError(path, 0, "не удалось открыть файл");
    std::string text;
    char chunk[4096];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kLargestModelFile)
            return ReadingError(path, 0, "файл больше 1 МБ: это не модель поля до 13-й степени");
    }
    if (in.bad()) return ReadingError(path, 0, "не удалось прочитать файл");
    return ReadModelText(text, path);
}

}  // namespace orvanta::fieldmodels
