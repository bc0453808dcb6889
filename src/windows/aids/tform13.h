/*
 * Declares the help window, a TReferenceWindow, and its global instance Form13.
 */
#pragma once

#include "windows/aids/referencewindow.h"

// The help text.
class TForm13 : public TReferenceWindow {
public:
    explicit TForm13(TComponent* owner);
};

extern FormInstance<TForm13> Form13;
