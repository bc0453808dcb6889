/*
 * Declares the phrasebook window, a TReferenceWindow, and its global instance Form14.
 */
#pragma once

#include "windows/aids/referencewindow.h"

// The English-Russian phrasebook.
class TForm14 : public TReferenceWindow {
public:
    explicit TForm14(TComponent* owner);
};

extern FormInstance<TForm14> Form14;
