#include "files/file_status.h"

namespace orvanta::files {

std::string_view RussianReason(TFileProblem problem) {
    switch (problem) {
        case TFileProblem::None: return "";
        case TFileProblem::Missing: return "нет такого файла или папки";
        case TFileProblem::Folder: return "это папка, а не файл";
        case TFileProblem::NotRegularFile: return "это не обычный файл, а канал или устройство";
        case TFileProblem::NoPermission: return "нет доступа";
        case TFileProblem::NoSpace: return "нет места на диске";
        case TFileProblem::TooLarge: return "файл слишком большой";
        case TFileProblem::Failed: break;
    }
    return "ошибка ввода-вывода";
}

std::string_view EnglishReason(TFileProblem problem) {
    switch (problem) {
        case TFileProblem::None: return "";
        case TFileProblem::Missing: return "no such file or folder";
        case TFileProblem::Folder: return "it is a folder, not a file";
        case TFileProblem::NotRegularFile: return "it is not a regular file but a pipe or a device";
        case TFileProblem::NoPermission: return "permission denied";
        case TFileProblem::NoSpace: return "no space left on the device";
        case TFileProblem::TooLarge: return "the file is too large";
        case TFileProblem::Failed: break;
    }
    return "input/output error";
}

}  // namespace orvanta::files
