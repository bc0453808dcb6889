#pragma once

// Every window of the program and its one instance.
#include "aids/tform33.h"
#include "aids/tform39.h"
#include "aids/tform7.h"
#include "app/pendingforms.h"
#include "app/tform1.h"
#include "logpage/tform5.h"


// Creates all windows in the program's fixed order; the first becomes the main window.
void CreateAllForms();
// Forgets the instances once the application that owned them is gone.
void ForgetAllForms();
