#pragma once

#include <QImage>

// The phonetic alphabet window's picture: the ICAO and the Russian alphabets side by side.
QImage PhoneticAlphabetPicture();
