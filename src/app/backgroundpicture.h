#pragma once

#include <QString>

class TImage;

// Reads a picture file on a worker thread and gives it to `image` on the user-interface thread,
// so a large picture does not hold up the window that shows it. A file that cannot be read
// leaves the image as it is; an image gone by then is left alone.
void LoadPictureInBackground(TImage* image, const QString& hostPath);
