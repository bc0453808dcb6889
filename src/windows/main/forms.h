#pragma once

// Every window of the program and its one instance.
#include "windows/aids/tform10.h"
#include "windows/aids/tform12.h"
#include "windows/aids/tform13.h"
#include "windows/aids/tform14.h"
#include "windows/aids/tform21.h"
#include "windows/aids/tform23.h"
#include "windows/aids/tform24.h"
#include "windows/aids/tform33.h"
#include "windows/aids/tform35.h"
#include "windows/aids/tform38.h"
#include "windows/aids/tform39.h"
#include "windows/aids/tform7.h"
#include "windows/aids/tform8.h"
#include "windows/awards/tform16.h"
#include "windows/awards/tform3.h"
#include "windows/awards/tform17.h"
#include "windows/awards/tform18.h"
#include "windows/awards/tform19.h"
#include "windows/awards/tform22.h"
#include "windows/awards/tform9.h"
#include "windows/main/pendingforms.h"
#include "windows/main/tform4.h"
#include "windows/main/tform1.h"
#include "windows/daynightmap/tform34.h"
#include "windows/keyboards/tscreenkeyboard.h"
#include "windows/logpage/tform11.h"
#include "windows/logpage/tform15.h"
#include "windows/logpage/tform2.h"
#include "windows/logpage/tform20.h"
#include "windows/logpage/tform30.h"
#include "windows/logpage/tform36.h"
#include "windows/logpage/tform37.h"
#include "windows/logpage/tform5.h"
#include "windows/logpage/tform6.h"


// Creates all windows in the program's fixed order; the first becomes the main window.
void CreateAllForms();
// Forgets the instances once the application that owned them is gone.
void ForgetAllForms();
