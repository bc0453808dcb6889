#include "windows/main/pendingforms.h"

TForm25* Form25 = nullptr;
TForm26* Form26 = nullptr;
