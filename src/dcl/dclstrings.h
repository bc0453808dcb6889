#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <cstdint>

bool IsBlankString(const QString& S);
QString FillString(int N, QChar C);
QString IncludeTrailingSlash(const QString& Path);
QString ExcludeTrailingSlash(const QString& Path);

// Reversible byte scrambling with a 16-bit running key.
QByteArray ScrambleString(const QByteArray& S, std::uint16_t Key);
QByteArray UnscrambleString(const QByteArray& S, std::uint16_t Key);

// "<length>:" and four characters '0' + 6 bits per three bytes (spaces pad the last group).
QByteArray EncodeText6(const QByteArray& S);
// The reverse; a damaged text (no length, a short group, characters out of range) decodes as
// far as its whole groups go, never past them.
QByteArray DecodeText6(const QByteArray& T);
