#pragma once

#include "ui/pictures/metafile.h"

namespace orvanta {

// The task pictures: placeable metafiles kept in the program's resources,
// numbered from 1 (see TaskPicture for what each shows).
constexpr int kTaskPictureCount = 14;

struct TTaskPicture {
    const char* resource;  // Qt resource path of the metafile
    const char* shownFor;  // the task and case that shows it
};

// The picture numbered 1..kTaskPictureCount; number outside gives nullptr.
const TTaskPicture* TaskPicture(int number);

// Loads picture `number` into `metafile`. Number 0 or above the count:
// false and the metafile is left unchanged. Otherwise the metafile is
// cleared and loaded; true when it is not empty afterwards.
bool LoadTaskPicture(TMetafile& metafile, int number);

}  // namespace orvanta
