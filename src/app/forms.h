#pragma once

// Every window of the program and its one instance.
#include "aids/tform10.h"
#include "aids/tform12.h"
#include "aids/tform13.h"
#include "aids/tform14.h"
#include "aids/tform21.h"
#include "aids/tform23.h"
#include "aids/tform24.h"
#include "aids/tform33.h"
#include "aids/tform35.h"
#include "aids/tform38.h"
#include "aids/tform39.h"
#include "aids/tform7.h"
#include "aids/tform8.h"
#include "awards/tform16.h"
#include "awards/tform3.h"
#include "awards/tform17.h"
#include "awards/tform18.h"
#include "awards/tform19.h"
#include "awards/tform22.h"
#include "awards/tform9.h"
#include "app/pendingforms.h"
#include "app/tform4.h"
#include "app/tform1.h"
#include "daynightmap/tform34.h"
#include "keyboards/tscreenkeyboard.h"
#include "logpage/tform11.h"
#include "logpage/tform15.h"
#include "logpage/tform2.h"
#include "logpage/tform20.h"
#include "logpage/tform30.h"
#include "logpage/tform36.h"
#include "logpage/tform37.h"
#include "logpage/tform5.h"
#include "logpage/tform6.h"


// Creates all windows in the program's fixed order; the first becomes the main window.
void CreateAllForms();
// Forgets the instances once the application that owned them is gone.
void ForgetAllForms();
