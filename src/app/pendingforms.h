#pragma once

#include "toolkit/tform.h"

// Windows whose own behaviour is not built yet: each stands with its caption, so the program's
// creation order, menus and exit already work with it. A window that gets its own class leaves
// this list (its alias and instance here, its caption and instance in pendingforms.cpp).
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

using TForm3 = TPendingForm<3>;
extern TForm3* Form3;
using TForm8 = TPendingForm<8>;
extern TForm8* Form8;
using TForm10 = TPendingForm<10>;
extern TForm10* Form10;
using TForm12 = TPendingForm<12>;
extern TForm12* Form12;
using TForm13 = TPendingForm<13>;
extern TForm13* Form13;
using TForm14 = TPendingForm<14>;
extern TForm14* Form14;
using TForm15 = TPendingForm<15>;
extern TForm15* Form15;
using TForm19 = TPendingForm<19>;
extern TForm19* Form19;
using TForm20 = TPendingForm<20>;
extern TForm20* Form20;
using TForm21 = TPendingForm<21>;
extern TForm21* Form21;
using TForm22 = TPendingForm<22>;
extern TForm22* Form22;
using TForm23 = TPendingForm<23>;
extern TForm23* Form23;
using TForm25 = TPendingForm<25>;
extern TForm25* Form25;
using TForm26 = TPendingForm<26>;
extern TForm26* Form26;
using TForm27 = TPendingForm<27>;
extern TForm27* Form27;
using TForm28 = TPendingForm<28>;
extern TForm28* Form28;
using TForm29 = TPendingForm<29>;
extern TForm29* Form29;
using TForm30 = TPendingForm<30>;
extern TForm30* Form30;
using TForm31 = TPendingForm<31>;
extern TForm31* Form31;
using TForm32 = TPendingForm<32>;
extern TForm32* Form32;
using TForm35 = TPendingForm<35>;
extern TForm35* Form35;
using TForm36 = TPendingForm<36>;
extern TForm36* Form36;
using TForm37 = TPendingForm<37>;
extern TForm37* Form37;
using TForm38 = TPendingForm<38>;
extern TForm38* Form38;
