#pragma once

#include "toolkit/tform.h"

// Windows whose own behaviour is not built yet: each stands as an empty form, so the program's
// creation order, menus and exit already work with it. A window that gets its own class leaves
// this list (its alias and instance here, its instance in pendingforms.cpp).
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
extern TForm25* Form25;
using TForm26 = TPendingForm<26>;
extern TForm26* Form26;
