#pragma once

#include <QImage>

// The splash window's picture, drawn once: the program's name on a dark band.
QImage SplashPicture();
