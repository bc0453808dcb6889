#pragma once

#include "toolkit/types.h"

#include <QString>

// Colour names ("clRed") and their values. Names registered by a component set are looked up
// before the toolkit's own.
bool IdentToColor(const QString& ident, TColor& color);
bool ColorToIdent(TColor color, QString& ident);
// A name, or a number ("$00FF8000" or decimal); EConvertError for anything else.
TColor StringToColor(const QString& text);
// The colour's name, else "$00BBGGRR".
QString ColorToString(TColor color);

void RegisterColorIdent(const QString& ident, TColor color);
void UnregisterColorIdent(const QString& ident);
