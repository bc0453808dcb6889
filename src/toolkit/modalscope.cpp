#include "toolkit/modalscope.h"

#include "toolkit/tapplication.h"
#include "toolkit/tform.h"

namespace {

int g_depth = 0;

void StandAside(bool aside)
{
    if (!Application)
        return;
    for (TForm* form : Application->Forms())
        form->StandAsideForModal(aside);
}

} // namespace

ModalScope::ModalScope()
{
    if (g_depth++ == 0)
        StandAside(true);
}

bool ModalScope::Active()
{
    return g_depth > 0;
}

ModalScope::~ModalScope()
{
    if (--g_depth == 0)
        StandAside(false);
}
