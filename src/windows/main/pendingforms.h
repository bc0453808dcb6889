#pragma once

#include "toolkit/tform.h"

// Windows the program makes at start-up in their place in the creation order, and that nothing
// else asks for: no menu or command opens them, and they hold no control. Each is a plain form
// under its own name ("Form25"), centred on the screen, with no caption.
template <int N>
class TPendingForm : public TForm {
public:
    explicit TPendingForm(TComponent* owner);
};

template <int N>
TPendingForm<N>::TPendingForm(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form%1").arg(N));
    SetPosition(poScreenCenter);
}

using TForm25 = TPendingForm<25>;
extern FormInstance<TForm25> Form25;
using TForm26 = TPendingForm<26>;
extern FormInstance<TForm26> Form26;
