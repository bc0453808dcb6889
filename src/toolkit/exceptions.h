#pragma once

#include "toolkit/sysutils.h"

// The toolkit's further exception classes that library code raises by kind.

class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};

class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};
