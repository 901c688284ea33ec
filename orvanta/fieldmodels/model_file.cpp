#include "fieldmodels/model_file.h"

#include "fieldmodels/cof_reader.h"
#include "fieldmodels/shc_reader.h"
#include "files/file_name.h"
#include "files/input_file.h"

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
    // A byte-order mark, as editors on Windows put before UTF-8, is no part
    // of the first line.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    if (DetectLayout(text) == TModelLayout::Cof) return ReadCofModel(text, fileName);
    const std::string baseName = files::FileNameOfPath(fileName);
    return ReadShcModel(text, fileName, IsModelName(baseName) ? baseName : "SHC");
}

TModelReading ReadModelFile(const std::string& path) {
    // Only a regular file is read: a FIFO or a device would never end (or
    // never open) and a folder is no model.
    std::string text;
    const files::TFileStatus status = files::ReadWholeFile(path, kLargestModelFile, text);
    switch (status.problem) {
        case files::TFileProblem::None: return ReadModelText(text, path);
        case files::TFileProblem::Folder:
        case files::TFileProblem::NotRegularFile: return ReadingError(path, 0, RussianReason(status.problem));
        case files::TFileProblem::TooLarge:
            return ReadingError(path, 0, "файл больше 1 МБ: это не модель поля до 13-й степени");
        case files::TFileProblem::Missing:
        case files::TFileProblem::NoPermission: return ReadingError(path, 0, "не удалось открыть файл");
        case files::TFileProblem::NoSpace:
        case files::TFileProblem::Failed: break;
    }
    return ReadingError(path, 0, "не удалось прочитать файл");
}

}  // namespace orvanta::fieldmodels
