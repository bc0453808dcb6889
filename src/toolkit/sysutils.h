#pragma once

#include <QString>
#include <stdexcept>

// The toolkit's exceptions and number helpers, with the classic run-time library's behaviour.

class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message);
    const QString& Message() const { return message_; }

private:
    QString message_;
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A registry key that cannot be opened or a value that cannot be written.
class ERegistryException : public Exception {
public:
    using Exception::Exception;
};

// Decimal (or "$" hexadecimal) whole number with optional leading blanks and sign;
// anything else raises EConvertError "'<text>' is not a valid integer value".
int StrToInt(const QString& text);
bool TryStrToInt(const QString& text, int& value);
QString IntToStr(long long value);

// a * b / c rounded half away from zero; -1 when c is 0.
int MulDiv(int a, int b, int c);

// Rounds half to even, as the classic Round does.
long long Round(double value);
