#include "ui/pictures/task_pictures.h"

#include "ui/pictures/ui_resources.h"

#include <array>

namespace orvanta {

namespace {

constexpr std::array<TTaskPicture, kTaskPictureCount> kPictures{{
    {":/pictures/task01.wmf", "task 1"},
    {":/pictures/task02.wmf", "task 2"},
    {":/pictures/task03.wmf", "task 3"},
    {":/pictures/task04.wmf", "task 4"},
    {":/pictures/task05.wmf", "task 5"},
    {":/pictures/task06.wmf", "task 6, landing"},
    {":/pictures/task07.wmf", "task 6, take-off"},
    {":/pictures/task08.wmf", "task 7, landing"},
    {":/pictures/task09.wmf", "task 7, take-off"},
    {":/pictures/task10.wmf", "task 8"},
    {":/pictures/task11.wmf", "task 9"},
    {":/pictures/task12.wmf", "task 10"},
    {":/pictures/task13.wmf", "task 10, crossing behind point 1"},
    {":/pictures/task14.wmf", "task 10, crossing behind point 2"},
}};

}  // namespace

const TTaskPicture* TaskPicture(int number) {
    if (number < 1 || number > kTaskPictureCount) return nullptr;
    return &kPictures[static_cast<std::size_t>(number - 1)];
}

bool LoadTaskPicture(TMetafile& metafile, int number) {
    const TTaskPicture* picture = TaskPicture(number);
    if (picture == nullptr) return false;
    InitUiResources();
    metafile.Clear();
    metafile.LoadFromFile(QString::fromLatin1(picture->resource));
    return !metafile.Empty();
}

}  // namespace orvanta
