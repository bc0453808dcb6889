#pragma once

// Every window of the program and its one instance.
#include "aids/tform24.h"
#include "aids/tform33.h"
#include "aids/tform39.h"
#include "aids/tform7.h"
#include "awards/tform16.h"
#include "awards/tform17.h"
#include "awards/tform18.h"
#include "awards/tform9.h"
#include "app/pendingforms.h"
#include "app/tform4.h"
#include "app/tform1.h"
#include "daynightmap/tform34.h"
#include "logpage/tform11.h"
#include "logpage/tform2.h"
#include "logpage/tform5.h"
#include "logpage/tform6.h"


// Creates all windows in the program's fixed order; the first becomes the main window.
void CreateAllForms();
// Forgets the instances once the application that owned them is gone.
void ForgetAllForms();
