#pragma once

// The setters shared by the parts of a paint style; not for their callers.

// Every setter stores only a different value and then tells its owner.
#define ST_SET(field, value) \
    do {                     \
        if ((field) == (value)) \
            return;          \
        (field) = (value);   \
        Changed();           \
    } while (0)
