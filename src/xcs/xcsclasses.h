#pragma once

// Registers the library's component classes by name; names already registered are skipped.
void xcsRegisterComponentClasses();
