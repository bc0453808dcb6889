#pragma once

#include "toolkit/tform.h"

// Windows whose own behaviour is not built yet: each stands with its caption, so the program's
// creation order, menus and exit already work with it.
template <int N>
class TPendingForm : public TForm {
public:
    explicit TPendingForm(TComponent* owner);
};

QString PendingFormCaption(int number);

template <int N>
TPendingForm<N>::TPendingForm(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form%1").arg(N));
    SetCaption(PendingFormCaption(N));
    SetPosition(poScreenCenter);
}

using TForm2 = TPendingForm<2>;
using TForm3 = TPendingForm<3>;
using TForm4 = TPendingForm<4>;
using TForm6 = TPendingForm<6>;
using TForm8 = TPendingForm<8>;
using TForm9 = TPendingForm<9>;
using TForm10 = TPendingForm<10>;
using TForm11 = TPendingForm<11>;
using TForm12 = TPendingForm<12>;
using TForm13 = TPendingForm<13>;
using TForm14 = TPendingForm<14>;
using TForm15 = TPendingForm<15>;
using TForm16 = TPendingForm<16>;
using TForm17 = TPendingForm<17>;
using TForm18 = TPendingForm<18>;
using TForm19 = TPendingForm<19>;
using TForm20 = TPendingForm<20>;
using TForm21 = TPendingForm<21>;
using TForm22 = TPendingForm<22>;
using TForm23 = TPendingForm<23>;
using TForm24 = TPendingForm<24>;
using TForm25 = TPendingForm<25>;
using TForm26 = TPendingForm<26>;
using TForm27 = TPendingForm<27>;
using TForm28 = TPendingForm<28>;
using TForm29 = TPendingForm<29>;
using TForm30 = TPendingForm<30>;
using TForm31 = TPendingForm<31>;
using TForm32 = TPendingForm<32>;
using TForm34 = TPendingForm<34>;
using TForm35 = TPendingForm<35>;
using TForm36 = TPendingForm<36>;
using TForm37 = TPendingForm<37>;
using TForm38 = TPendingForm<38>;
