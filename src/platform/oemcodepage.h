#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Code page 866, the OEM (DOS) code page of Russian systems, for the edits' OEM conversion.
namespace platform {

// Decodes bytes; every byte maps to one character.
QString fromCp866(QByteArrayView bytes);

// Encodes text; a character the code page cannot hold becomes "?".
QByteArray toCp866(QStringView text);

// Text through the OEM code page and back: what it cannot hold becomes "?", the rest is kept.
QString oemConvert(QStringView text);

} // namespace platform
