#pragma once

#include "dcl/currencysettings.h"
#include "dcl/dateformat.h"
#include "dcl/editmask.h"
#include "dcl/edittext.h"
#include "toolkit/sysutils.h"

#include <QTime>
#include <cstdint>
#include <functional>
#include <optional>

enum TDclMaskDataType : std::uint8_t {
    mdSignedInteger, mdUnsignedInteger, mdFloat, mdFloatFixed, mdFloatNumber, mdCurrency, mdDate,
    mdTime, mdMask, mdNone
};

// Reading a field as a kind of value its data type does not hold.
class EDclWrongDataType : public Exception {
public:
    using Exception::Exception;
};

// The masked edit's typed-field rules without a window: which characters a data type takes,
// the read-outs and the value writer, the suffix, the range and the focus-loss rules. The
// control hands its text model in; typing, keys and focus loss go through here.
class TDclMaskFormat {
public:
    TDclMaskFormat();

    TDclMaskDataType DataType() const { return dataType_; }
    // Selects a type and gives the text the field shows for it.
    QString SetDataType(TDclMaskDataType value, const QString& text);
    int Radix() const { return radix_; }
    void SetRadix(int value);   // 2..36
    const QString& Mask() const { return mask_; }
    void SetMask(const QString& value);
    const TDclEditMask& ParsedMask() const { return parsedMask_; }

    bool RangeCheck = false;
    QChar GroupSeparator;
    QChar DecimalSeparator;
    QChar BlankChar = u'_';
    int Digits = 1;
    TDclDateFormat DateFormat;
    TDclCurrencySettings CurrencySettings;

    double MinValue() const { return minValue_; }
    double MaxValue() const { return maxValue_; }
    // Each keeps the pair ordered: a bound beyond the other pulls the other along.
    void SetMinValue(double value);
    void SetMaxValue(double value);

    std::function<void(double& value, double minValue, double maxValue)> OnRangeError;
    std::function<void()> OnValidationError;
    std::function<bool(int pos, QChar c)> OnCustomCheck;

    // The suffix stands behind the value text of the number types and the type without rules.
    const QString& Suffix() const { return suffix_; }
    bool HasSuffix() const;
    void SetSuffix(TDclEditText& edit, const QString& value);
    QString ValueText(const QString& text) const;
    // The 1-based position of the suffix's first character.
    int SuffixStart(const TDclEditText& edit) const;

    // Read-outs of a text (its suffix left aside). The wrong data type raises; a text that does
    // not convert fires OnValidationError and reads 0.
    int ReadInteger(const QString& text) const;
    double ReadFloat(const QString& text) const;
    double ReadDate(const QString& text) const;
    double ReadTime(const QString& text) const;
    double ReadCurrency(const QString& text) const;

    // The text, suffix included, of a value; none for the mask type and the type without rules.
    std::optional<QString> TextOf(double value) const;
    void WriteValue(TDclEditText& edit, double value) const;

    // Typing: the key filter first, then the edit's own insertion.
    void KeyPress(TDclEditText& edit, QChar ch) const;
    bool AcceptsChar(TDclEditText& edit, QChar ch) const;
    // Text inserted by paste or by the program, with the edit's selection showing what it replaces.
    void FilterInsert(const TDclEditText& edit, int at, QString& S) const;
    // A deletion ends where the suffix begins, by whatever route it comes.
    void LimitDeletion(const TDclEditText& edit, int& start, int& length) const;
    // Cut and paste leave a selection that reaches into the suffix alone.
    bool ClipboardEditAllowed(const TDclEditText& edit) const;
    void CutToClipboard(TDclEditText& edit) const;
    void PasteFromClipboard(TDclEditText& edit) const;
    // The mask type: whether the text fits the mask, a blank standing for a free position.
    bool FitsMask(const QString& text) const { return parsedMask_.Fits(text, BlankChar, OnCustomCheck); }
    // What takes the place of `length` characters of the text from `at` when they are deleted
    // in a mask field: the blank, or the literal's own character.
    QString BlanksFor(const QString& text, int at, int length) const;
    // A key after OnKeyDown; what this type leaves goes on to the edit.
    void KeyDown(TDclEditText& edit, int& key, TShiftState shift) const;
    // Applies the focus-loss rules; for the mask type, the required position that does not fit
    // (the field takes the focus back and selects it), else 0.
    int FocusLost(TDclEditText& edit) const;

    // After an edit: the text rewritten in its type's format when that differs from it (the fixed,
    // number and currency types keep a leading "-" and leave a number emptied, or a "-" alone,
    // as it is; a date takes its editing form).
    std::optional<QString> ChangedText(const QString& text) const;
    // Group separators before a caret, counted before a change and after it so that the caret
    // keeps its digit.
    int GroupSeparatorsBefore(const TDclEditText& edit) const;
    // The value that forms store for the field ("DateTime"), and its reading back.
    double DateTimeValue(const QString& text) const;
    void ApplyDateTimeValue(TDclEditText& edit, double value) const;

    // The date type steps the field under the caret (Up, Down and the wheel).
    void StepDateField(TDclEditText& edit, int delta) const;
    // The date type selects the field under the caret; false when there is none or it is
    // selected already.
    bool SelectDateField(TDclEditText& edit) const;
    // Gaining the focus: a date takes its editing form.
    void FocusGained(TDclEditText& edit) const;
    // Once a form is loaded: the mask type shows its blank text, the currency type the regional
    // formats (unless they are the user's own).
    void Loaded(TDclEditText& edit);

    // Radix conversions. Reading saturates at the 64-bit limits; radix 10 takes an optional
    // sign and digits only (ok false otherwise), other radixes read every character by its
    // place in "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", letters of either case.
    static std::int64_t TextToInt(const QString& text, int radix, bool* ok);
    static QString IntToText(std::int64_t value, int radix);
    bool IsRadixDigit(QChar c) const;

    // The float formats with the decimal and group separators.
    QString FloatGeneral(double value) const;
    QString FloatFixed(double value, int digits) const;
    QString FloatNumber(double value, int digits) const;

private:
    std::int64_t ReadInteger64(const QString& text) const;
    static std::optional<QTime> ParseTime(const QString& text);
    void ValidationError() const;
    bool FloatTypeAccepts(const TDclEditText& edit, QChar ch) const;
    // A decimal separator typed where the format holds one: the caret steps behind that one.
    bool StepsOverSeparator(TDclEditText& edit, QChar ch) const;

    TDclMaskDataType dataType_ = mdMask;
    int radix_ = 10;
    QString mask_;
    TDclEditMask parsedMask_;
    QString suffix_;
    double minValue_ = -1, maxValue_ = -1;
};

// A month or year step that lands on a day the new month lacks gives that month's last day.
QDate DclStepDate(const QDate& date, QChar field, int delta);
