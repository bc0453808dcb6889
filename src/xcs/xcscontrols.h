#pragma once

// The controls unit's start-up: registers the library's control classes and the toolkit's panel
// and up-down classes by name. Runs once, however often it is called.
void xcsRegisterControlClasses();
