#pragma once

#include "daynightmap/picturedecode.h"

#include <QString>

// The map window reads its picture at creation, so a missing or damaged one is reported at
// start-up. The reading can start earlier, on a thread of its own, as soon as the settings tell
// which picture: the windows created meanwhile do not wait for the disk. The picture is only
// read and checked then; its pixels are converted when the map first shows.

// Starts reading the map picture that settings line 35 chooses, unless it is being read already.
void StartMapPictureRead(const QString& line35);

// The map picture that settings line 35 chooses, read and checked: the outcome of the reading
// started for it, or read now when none was started for that picture.
PendingLoad TakeUnconvertedMapPicture(const QString& line35);
