#pragma once

#include <QImage>
#include <QSize>

// The splash window's picture, drawn once: the program's name on a dark band.
QImage SplashPicture();
// Its size, known without drawing it.
QSize SplashPictureSize();
