#pragma once

#include <QImage>
#include <QSize>

// The splash window's picture: the program's name on a dark band.
QImage SplashPicture();
// Starts drawing the picture on a worker thread, so it is ready when the window shows.
void StartSplashPicture();
// The started picture once drawn; drawn here when none was started.
QImage TakeSplashPicture();
// Its size, known without drawing it.
QSize SplashPictureSize();
